/*
 * Appends log lines and errors in call order, and keeps just the latest user identifier and the
 * latest value for each custom key. Writers and readers take the same mutex, and readers return
 * copies, so a result stays valid while other threads go on reporting.
 */
#include "Platform/Services/RecordingCrashReporting.hpp"

namespace services {

void RecordingCrashReporting::log(const std::string& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
}

void RecordingCrashReporting::recordError(const fnd::Error& error) {
    std::lock_guard lock(mutex_);
    errors_.push_back(error);
}

void RecordingCrashReporting::setUserIdentifier(const std::string& identifier) {
    std::lock_guard lock(mutex_);
    userIdentifier_ = identifier;
}

void RecordingCrashReporting::setCustomValue(const fnd::Value& value, const std::string& key) {
    std::lock_guard lock(mutex_);
    // Setting a key again replaces its value: 1 and then 2 under one key leaves a single entry of
    // 2.
    customValues_[key] = value;
}

std::vector<std::string> RecordingCrashReporting::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<fnd::Error> RecordingCrashReporting::errors() const {
    std::lock_guard lock(mutex_);
    return errors_;
}

std::optional<std::string> RecordingCrashReporting::userIdentifier() const {
    std::lock_guard lock(mutex_);
    return userIdentifier_;
}

std::map<std::string, fnd::Value> RecordingCrashReporting::customValues() const {
    std::lock_guard lock(mutex_);
    return customValues_;
}

// One lock covers all four resets, so no reader sees a half-cleared store between them.
void RecordingCrashReporting::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    errors_.clear();
    // Back to none, which differs from an identifier set to an empty string.
    userIdentifier_.reset();
    customValues_.clear();
}

} // namespace services
