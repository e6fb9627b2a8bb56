/*
 * Forwards lines, errors and custom values to crash reporting, and events to analytics. Both log()
 * forms end in the one taking a file path, which settles the tag, drops excluded tags and writes
 * the line. Error information, custom values and event parameters first pass through
 * CredentialMask, which goes by entry name, so a value must travel with its key. The excluded tags
 * are the only state kept here.
 */
#include "Core/Manager/Logger.hpp"

#include <memory>
#include <mutex>

#include "Core/Helper/Text/CredentialMask.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Services/Analytics.hpp"
#include "Platform/Services/CrashReporting.hpp"

namespace drovo {

namespace {

std::mutex& excludedMutex() {
    static std::mutex m;
    return m;
}

// Hands out a reference to the shared pointer itself, so excludedMutex() must be held while it is
// read or replaced.
std::shared_ptr<const std::set<std::string>>& excludedStorage() {
    static std::shared_ptr<const std::set<std::string>> tags = std::make_shared<const std::set<std::string>>();
    return tags;
}

bool isExcluded(const std::string& tag) {
    std::shared_ptr<const std::set<std::string>> tags;
    {
        std::lock_guard lock(excludedMutex());
        // Only the pointer is copied under the lock. The set behind it is never modified, so the
        // search can run unlocked while setExcludedTags() installs another.
        tags = excludedStorage();
    }
    return tags->count(tag) != 0;
}

// Lines about the facade itself carry the facade's own tag.
void logOwn(std::string_view message) { Logger::log(message, __FILE__); }

std::string textualForm(const fnd::Value& value) {
    if (auto* text = value.asString()) return *text;
    return value.dump();
}

fnd::Value::Object masked(const fnd::Value::Object& parameters) {
    // Parameters are masked by the same names as error user information.
    return CredentialMask::userInfo(parameters);
}

} // namespace

void Logger::log(std::string_view message, std::source_location where) { log(message, where.file_name()); }

void Logger::log(std::string_view message, std::string_view file, std::optional<std::string_view> tag) {
    // A given tag wins over the file, and exclusion is tested on the result, so explicit tags can
    // be dropped too.
    std::string resolved = tag ? std::string(*tag) : tagForFile(file);
    if (isExcluded(resolved)) return;
    std::string line = "[" + resolved + "] ";
    line.append(message);
    services::CrashReporting::shared()->log(line);
}

std::string Logger::tagForFile(std::string_view file) {
    auto slash = file.rfind('/');
    std::string_view last = slash == std::string_view::npos ? file : file.substr(slash + 1);
    auto dot = last.find('.');
    // Cuts at the first dot, not the last: "Core/A/Foo.test.cpp" gives "Foo".
    return std::string(dot == std::string_view::npos ? last : last.substr(0, dot));
}

std::set<std::string> Logger::excludedTags() {
    std::lock_guard lock(excludedMutex());
    return *excludedStorage();
}

void Logger::setExcludedTags(std::set<std::string> tags) {
    // Built before locking, so that loggers wait only for the pointer swap.
    auto replacement = std::make_shared<const std::set<std::string>>(std::move(tags));
    std::lock_guard lock(excludedMutex());
    excludedStorage() = std::move(replacement);
}

void Logger::logError(const fnd::Error& error, const std::optional<fnd::Value::Object>& userInfo) {
    logOwn(errorDescription(error));
    fnd::Error recorded = error;
    if (userInfo && !userInfo->empty()) {
        fnd::Value::Object merged = error.userInfo();
        // Given entries win on equal keys. They are merged before recordError(), so the masking
        // there covers them as well.
        for (const auto& [key, value] : *userInfo) merged[key] = value;
        recorded = fnd::Error(error.domain(), error.code(), std::move(merged));
    }
    recordError(recorded);
}

void Logger::recordError(const fnd::Error& error) {
    // Masking works on a copy; the caller's error keeps its information.
    fnd::Error recorded = error;
    recorded.userInfo() = CredentialMask::userInfo(std::move(recorded.userInfo()));
    services::CrashReporting::shared()->recordError(recorded);
}

void Logger::setUserIdentifier(const std::string& identifier) {
    services::CrashReporting::shared()->setUserIdentifier(identifier);
    logOwn("Current User Identifier: " + identifier);
}

void Logger::setCustomValue(const fnd::Value& value, const std::string& key) {
    // Wrapped as a one-entry object because masking needs the name; the crash attribute and the
    // log line both use the masked result.
    fnd::Value shown = CredentialMask::userInfo({{key, value}}).at(key);
    services::CrashReporting::shared()->setCustomValue(shown, key);
    logOwn("Setted " + key + ": " + textualForm(shown));
}

void Logger::setFirebaseToken(const std::string& token) {
    (void)token;
    services::CrashReporting::shared()->setCustomValue(fnd::Value(CredentialMask::maskText), "firebase_token");
    logOwn(std::string("Firebase Messaging Token: ") + CredentialMask::maskText);
}

void Logger::logEvent(const std::string& name, const std::optional<fnd::Value::Object>& parameters) {
    // Absent parameters stay absent instead of becoming an empty object.
    std::optional<fnd::Value::Object> sent;
    if (parameters) sent = masked(*parameters);
    services::Analytics::shared()->logEvent(name, sent);
}

void Logger::logScreen(const std::optional<std::string>& name) {
    if (!name) return;
    services::Analytics::shared()->logEvent("screen_" + *name, std::nullopt);
}

void Logger::receiveFoundationLines() {
    // The explicit tag makes the empty file path irrelevant, and excluded tags silence these lines
    // too.
    fnd::LogSink::set([](const std::string& tag, const std::string& message) { Logger::log(message, "", tag); });
}

} // namespace drovo
