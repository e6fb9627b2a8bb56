/*
 * Keeps the registered client configurations in a list under a mutex and renders their current
 * labels whenever a start or hidden event is logged. The configurations are shared, not copied, so
 * a label changed through publisherConfiguration() shows in the next event line.
 */
#include "Platform/Services/LogFileAudienceMeasurement.hpp"

#include "Platform/Foundation/Value.hpp"

namespace services {

void LogFileAudienceMeasurement::addClient(std::shared_ptr<MeasurementPublisherConfiguration> configuration) {
    if (!configuration) return;
    file_->write("audience measurement: client " + configuration->publisherId());
    // Taken after the log line, which reads the configuration before it is moved into the list.
    std::lock_guard lock(mutex_);
    clients_.push_back(std::move(configuration));
}

std::shared_ptr<MeasurementPublisherConfiguration> LogFileAudienceMeasurement::publisherConfiguration(
    const std::string& publisherId) const {
    std::lock_guard lock(mutex_);
    // With a repeated publisher id the client added first is returned.
    for (const auto& client : clients_)
        if (client->publisherId() == publisherId) return client;
    return nullptr;
}

std::string LogFileAudienceMeasurement::labelsText() const {
    fnd::Value::Object all;
    std::lock_guard lock(mutex_);
    for (const auto& client : clients_) {
        fnd::Value::Object labels;
        for (const auto& [name, value] : client->persistentLabels()) labels[name] = value;
        // Keyed by publisher id, so for a repeated id the labels of the client added last remain.
        all[client->publisherId()] = labels;
    }
    return fnd::Value(all).dump();
}

void LogFileAudienceMeasurement::start() { file_->write("audience measurement: started, labels " + labelsText()); }

void LogFileAudienceMeasurement::notifyHiddenEvent() {
    file_->write("audience measurement: hidden event, labels " + labelsText());
}

} // namespace services
