/*
 * Gives out the stored identifier only while tracking is authorised, and the zero one otherwise.
 * The status is read afresh on each call, so a change of authorisation shows at once.
 */
#include "Platform/Services/RecordingAdvertisingIdentifier.hpp"

namespace services {

RecordingAdvertisingIdentifier::RecordingAdvertisingIdentifier(std::shared_ptr<TrackingAuthorization> authorization,
                                                               fnd::UUID identifier)
    : authorization_(std::move(authorization)), identifier_(identifier) {}

bool RecordingAdvertisingIdentifier::authorized() const {
    // The shared instance is not cached, so replacing it takes effect on the next call.
    auto authorization = authorization_ ? authorization_ : TrackingAuthorization::shared();
    return authorization->status() == TrackingAuthorizationStatus::authorized;
}

fnd::UUID RecordingAdvertisingIdentifier::advertisingIdentifier() const {
    if (!authorized()) return zero();
    // Locked only after the authorisation check, so no foreign code runs under the mutex.
    std::lock_guard lock(mutex_);
    return identifier_;
}

bool RecordingAdvertisingIdentifier::isAdvertisingTrackingEnabled() const { return authorized(); }

void RecordingAdvertisingIdentifier::setIdentifier(const fnd::UUID& identifier) {
    std::lock_guard lock(mutex_);
    identifier_ = identifier;
}

} // namespace services
