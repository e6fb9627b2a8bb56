#pragma once
// The program's advertising identifier: tracking is never authorised here,
// so every read gives the all-zero identifier and tracking off. Reads are
// written to the log file.
#include <memory>

#include "Platform/Services/AdvertisingIdentifier.hpp"
#include "Platform/Services/LogFile.hpp"

namespace services {

class SERVICES_EXPORT LogFileAdvertisingIdentifier : public AdvertisingIdentifier {
public:
    explicit LogFileAdvertisingIdentifier(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}

    fnd::UUID advertisingIdentifier() const override;
    bool isAdvertisingTrackingEnabled() const override;

private:
    std::shared_ptr<LogFile> file_;
};

} // namespace services
