/*
 * Keeps the process-wide measurement client in one slot, with a recording default, and implements
 * the publisher configuration's persistent labels, a map whose every access here takes the same
 * mutex.
 */
#include "Platform/Services/AudienceMeasurement.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingAudienceMeasurement.hpp"

namespace services {

namespace {
fnd::SharedInstance<AudienceMeasurement>& audienceMeasurementInstance() {
    static fnd::SharedInstance<AudienceMeasurement> slot(
        []() -> std::shared_ptr<AudienceMeasurement> { return std::make_shared<RecordingAudienceMeasurement>(); });
    return slot;
}
} // namespace

void MeasurementPublisherConfiguration::setPersistentLabel(const std::string& name, const std::string& value) {
    std::lock_guard lock(mutex_);
    // Inserts or overwrites: setting one name to "a" and then "b" leaves "b".
    labels_[name] = value;
}

std::optional<std::string> MeasurementPublisherConfiguration::persistentLabel(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = labels_.find(name);
    // An unknown name gives nullopt, which stays distinct from a label set to an empty string.
    if (it == labels_.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, std::string> MeasurementPublisherConfiguration::persistentLabels() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can iterate it while labels change.
    return labels_;
}

AudienceMeasurement::~AudienceMeasurement() = default;

std::shared_ptr<AudienceMeasurement> AudienceMeasurement::shared() { return audienceMeasurementInstance().get(); }

void AudienceMeasurement::setShared(std::shared_ptr<AudienceMeasurement> instance) {
    audienceMeasurementInstance().set(std::move(instance));
}

} // namespace services
