#pragma once
// The program's analytics: events are written to the log file, never sent.
#include <memory>

#include "Platform/Services/Analytics.hpp"
#include "Platform/Services/LogFile.hpp"

namespace services {

class SERVICES_EXPORT LogFileAnalytics : public Analytics {
public:
    explicit LogFileAnalytics(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}

    void logEvent(const std::string& name, const std::optional<fnd::Value::Object>& parameters) override;

private:
    std::shared_ptr<LogFile> file_;
};

} // namespace services
