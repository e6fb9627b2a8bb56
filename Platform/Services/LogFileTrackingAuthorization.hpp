#pragma once
// The program's tracking authorisation: tracking cannot be asked for here,
// so the status is restricted and a request answers it (off the main queue)
// without a prompt. Each request is written to the log file.
#include <memory>

#include "Platform/Services/LogFile.hpp"
#include "Platform/Services/TrackingAuthorization.hpp"

namespace services {

class SERVICES_EXPORT LogFileTrackingAuthorization : public TrackingAuthorization {
public:
    explicit LogFileTrackingAuthorization(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}

    TrackingAuthorizationStatus status() const override { return TrackingAuthorizationStatus::restricted; }
    void requestAuthorization(Completion completion) override;

private:
    std::shared_ptr<LogFile> file_;
};

} // namespace services
