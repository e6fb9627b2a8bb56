#pragma once
// The audience-measurement service: publisher configurations (a publisher
// identifier with persistent labels, such as the consent label) added as
// clients, the start of the service, and the hidden-event notification that
// sends the labels as they are now.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ServicesExport.hpp"

namespace services {

class SERVICES_EXPORT MeasurementPublisherConfiguration {
public:
    explicit MeasurementPublisherConfiguration(std::string publisherId) : publisherId_(std::move(publisherId)) {}

    const std::string& publisherId() const { return publisherId_; }
    void setPersistentLabel(const std::string& name, const std::string& value);
    std::optional<std::string> persistentLabel(const std::string& name) const;
    std::map<std::string, std::string> persistentLabels() const;

private:
    std::string publisherId_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> labels_;
};

class SERVICES_EXPORT AudienceMeasurement {
public:
    virtual ~AudienceMeasurement();

    virtual void addClient(std::shared_ptr<MeasurementPublisherConfiguration> configuration) = 0;
    // The client added with that publisher identifier, or none.
    virtual std::shared_ptr<MeasurementPublisherConfiguration> publisherConfiguration(const std::string& publisherId) const = 0;
    virtual void start() = 0;
    virtual void notifyHiddenEvent() = 0;

    // Safe from any thread.
    static std::shared_ptr<AudienceMeasurement> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<AudienceMeasurement> instance);
};

} // namespace services
