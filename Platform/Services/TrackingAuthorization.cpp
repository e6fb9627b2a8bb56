/*
 * Routes shared and setShared through one holder with a factory for the recording implementation,
 * so callers depend on the interface alone.
 */
#include "Platform/Services/TrackingAuthorization.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingTrackingAuthorization.hpp"

namespace services {

namespace {
fnd::SharedInstance<TrackingAuthorization>& trackingAuthorizationInstance() {
    // Being local to the function, the holder is ready even for a caller that runs during static
    // initialisation.
    static fnd::SharedInstance<TrackingAuthorization> slot(
        []() -> std::shared_ptr<TrackingAuthorization> { return std::make_shared<RecordingTrackingAuthorization>(); });
    return slot;
}
} // namespace

TrackingAuthorization::~TrackingAuthorization() = default;

std::shared_ptr<TrackingAuthorization> TrackingAuthorization::shared() { return trackingAuthorizationInstance().get(); }

void TrackingAuthorization::setShared(std::shared_ptr<TrackingAuthorization> instance) {
    trackingAuthorizationInstance().set(std::move(instance));
}

} // namespace services
