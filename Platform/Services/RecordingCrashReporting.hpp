/*
 * Declares an in-memory crash reporter whose overrides record and whose const readers hand back
 * snapshots, all over one mutex.
 */
#pragma once
// Crash reporting that keeps every call in memory, for tests to read.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/CrashReporting.hpp"

namespace services {

class SERVICES_EXPORT RecordingCrashReporting : public CrashReporting {
public:
    void log(const std::string& line) override;
    void recordError(const fnd::Error& error) override;
    void setUserIdentifier(const std::string& identifier) override;
    void setCustomValue(const fnd::Value& value, const std::string& key) override;

    // Each reader locks on its own, so two reads in a row may straddle a write from another
    // thread.
    std::vector<std::string> lines() const;
    std::vector<fnd::Error> errors() const;
    std::optional<std::string> userIdentifier() const;
    std::map<std::string, fnd::Value> customValues() const;
    void clear();

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<fnd::Error> errors_;
    // None until an identifier is set, and again after clear().
    std::optional<std::string> userIdentifier_;
    std::map<std::string, fnd::Value> customValues_;
};

} // namespace services
