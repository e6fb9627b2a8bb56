#pragma once
// The program's audience measurement: clients are kept (the application
// reads its configuration back to change the consent label), nothing is
// measured; the start and each hidden event are written to the log file
// with the labels they would carry.
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Services/AudienceMeasurement.hpp"
#include "Platform/Services/LogFile.hpp"

namespace services {

class SERVICES_EXPORT LogFileAudienceMeasurement : public AudienceMeasurement {
public:
    explicit LogFileAudienceMeasurement(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}

    void addClient(std::shared_ptr<MeasurementPublisherConfiguration> configuration) override;
    std::shared_ptr<MeasurementPublisherConfiguration> publisherConfiguration(const std::string& publisherId) const override;
    void start() override;
    void notifyHiddenEvent() override;

private:
    std::string labelsText() const;

    std::shared_ptr<LogFile> file_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<MeasurementPublisherConfiguration>> clients_;
};

} // namespace services
