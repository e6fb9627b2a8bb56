/*
 * Registers clients and, at each start and hidden event, appends a copy of every client's labels
 * under one mutex, so labels changed later leave the earlier records as they were.
 */
#include "Platform/Services/RecordingAudienceMeasurement.hpp"

namespace services {

void RecordingAudienceMeasurement::addClient(std::shared_ptr<MeasurementPublisherConfiguration> configuration) {
    // Null is dropped here, which lets the loops below call through each client unchecked.
    if (!configuration) return;
    std::lock_guard lock(mutex_);
    clients_.push_back(std::move(configuration));
}

std::shared_ptr<MeasurementPublisherConfiguration> RecordingAudienceMeasurement::publisherConfiguration(
    const std::string& publisherId) const {
    std::lock_guard lock(mutex_);
    // With duplicate identifiers the first client added is found.
    for (const auto& client : clients_)
        if (client->publisherId() == publisherId) return client;
    return nullptr;
}

// The caller holds mutex_, and locking it again here would deadlock. Clients sharing an identifier
// collapse into one entry, with the labels of the last one added.
RecordingAudienceMeasurement::LabelSnapshot RecordingAudienceMeasurement::snapshotLocked() const {
    LabelSnapshot snapshot;
    for (const auto& client : clients_) snapshot[client->publisherId()] = client->persistentLabels();
    return snapshot;
}

void RecordingAudienceMeasurement::start() {
    std::lock_guard lock(mutex_);
    starts_.push_back(snapshotLocked());
}

void RecordingAudienceMeasurement::notifyHiddenEvent() {
    std::lock_guard lock(mutex_);
    hiddenEvents_.push_back(snapshotLocked());
}

std::vector<std::shared_ptr<MeasurementPublisherConfiguration>> RecordingAudienceMeasurement::clients() const {
    std::lock_guard lock(mutex_);
    return clients_;
}

std::size_t RecordingAudienceMeasurement::startCount() const {
    std::lock_guard lock(mutex_);
    return starts_.size();
}

std::vector<RecordingAudienceMeasurement::LabelSnapshot> RecordingAudienceMeasurement::startLabels() const {
    std::lock_guard lock(mutex_);
    return starts_;
}

std::vector<RecordingAudienceMeasurement::LabelSnapshot> RecordingAudienceMeasurement::hiddenEvents() const {
    std::lock_guard lock(mutex_);
    return hiddenEvents_;
}

} // namespace services
