#pragma once
// The program's crash reporting: nothing leaves the device; every call is
// written to the log file instead, so a developer can read what a report
// would have carried.
#include <memory>

#include "Platform/Services/CrashReporting.hpp"
#include "Platform/Services/LogFile.hpp"

namespace services {

class SERVICES_EXPORT LogFileCrashReporting : public CrashReporting {
public:
    explicit LogFileCrashReporting(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}

    void log(const std::string& line) override;
    void recordError(const fnd::Error& error) override;
    void setUserIdentifier(const std::string& identifier) override;
    void setCustomValue(const fnd::Value& value, const std::string& key) override;

private:
    std::shared_ptr<LogFile> file_;
};

} // namespace services
