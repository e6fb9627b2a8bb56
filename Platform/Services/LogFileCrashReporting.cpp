/*
 * Formats each report as one log line and writes it at once on the calling thread. Nothing is
 * masked here, so callers must keep secrets out of what they pass.
 */
#include "Platform/Services/LogFileCrashReporting.hpp"

namespace services {

// Written without a prefix, unlike the other calls.
void LogFileCrashReporting::log(const std::string& line) { file_->write(line); }

void LogFileCrashReporting::recordError(const fnd::Error& error) {
    file_->write("non-fatal error: domain " + error.domain() + ", code " + std::to_string(error.code()) + ", user info " +
                 fnd::Value(error.userInfo()).dump());
}

void LogFileCrashReporting::setUserIdentifier(const std::string& identifier) { file_->write("user identifier: " + identifier); }

void LogFileCrashReporting::setCustomValue(const fnd::Value& value, const std::string& key) {
    file_->write("custom value " + key + ": " + value.dump());
}

} // namespace services
