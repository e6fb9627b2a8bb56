/*
 * Prints log lines and errors to standard error, then hands the same call to the next reporter if
 * there is one. User identifiers and custom values are handed on without being printed.
 */
#pragma once
// Crash reporting that also echoes every log line to standard error (the
// program's --verbose), passing everything on to the installed one.
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "Platform/Services/CrashReporting.hpp"

namespace drovo::app {

class EchoingCrashReporting : public services::CrashReporting {
public:
    explicit EchoingCrashReporting(std::shared_ptr<services::CrashReporting> next) : next_(std::move(next)) {}

    void log(const std::string& line) override {
        {
            // The lock covers the printing alone and is released before the call is handed on, so
            // a slow next reporter does not hold up other threads' lines, and one that logs back
            // here does not deadlock.
            std::lock_guard lock(mutex_);
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        if (next_) next_->log(line);
    }
    void recordError(const fnd::Error& error) override {
        {
            std::lock_guard lock(mutex_);
            std::fprintf(stderr, "error: %s (%d)\n", error.domain().c_str(), static_cast<int>(error.code()));
        }
        if (next_) next_->recordError(error);
    }
    void setUserIdentifier(const std::string& identifier) override {
        if (next_) next_->setUserIdentifier(identifier);
    }
    void setCustomValue(const fnd::Value& value, const std::string& key) override {
        if (next_) next_->setCustomValue(value, key);
    }

private:
    std::shared_ptr<services::CrashReporting> next_;
    std::mutex mutex_;
};

} // namespace drovo::app
