#pragma once
// The advertising identifier a test sets (a random one by default), handed
// out only while the tracking authorisation reads authorized: the given
// authorisation, or the process-wide one at each call when none is given.
// Safe from any thread.
#include <mutex>

#include "Platform/Services/AdvertisingIdentifier.hpp"
#include "Platform/Services/TrackingAuthorization.hpp"

namespace services {

class SERVICES_EXPORT RecordingAdvertisingIdentifier : public AdvertisingIdentifier {
public:
    explicit RecordingAdvertisingIdentifier(std::shared_ptr<TrackingAuthorization> authorization = nullptr,
                                            fnd::UUID identifier = fnd::UUID());

    fnd::UUID advertisingIdentifier() const override;
    bool isAdvertisingTrackingEnabled() const override;

    void setIdentifier(const fnd::UUID& identifier);

private:
    bool authorized() const;

    std::shared_ptr<TrackingAuthorization> authorization_;
    mutable std::mutex mutex_;
    fnd::UUID identifier_;
};

} // namespace services
