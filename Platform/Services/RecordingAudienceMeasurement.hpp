#pragma once
// Keeps the clients, the starts and, for every hidden event, the labels of
// each client as they were sent. Safe from any thread.
#include <cstddef>

#include "Platform/Services/AudienceMeasurement.hpp"

namespace services {

class SERVICES_EXPORT RecordingAudienceMeasurement : public AudienceMeasurement {
public:
    // Publisher identifier → labels, at one hidden event.
    using LabelSnapshot = std::map<std::string, std::map<std::string, std::string>>;

    void addClient(std::shared_ptr<MeasurementPublisherConfiguration> configuration) override;
    std::shared_ptr<MeasurementPublisherConfiguration> publisherConfiguration(const std::string& publisherId) const override;
    void start() override;
    void notifyHiddenEvent() override;

    std::vector<std::shared_ptr<MeasurementPublisherConfiguration>> clients() const;
    std::size_t startCount() const;
    // The labels sent at start and at each hidden event, in order.
    std::vector<LabelSnapshot> startLabels() const;
    std::vector<LabelSnapshot> hiddenEvents() const;

private:
    LabelSnapshot snapshotLocked() const;

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<MeasurementPublisherConfiguration>> clients_;
    std::vector<LabelSnapshot> starts_, hiddenEvents_;
};

} // namespace services
