#pragma once
// Told once the prompt flow has ended, with the origin its route carried;
// the owner dismisses the prompt and goes on.
#include <optional>

#include "Core/ViewControllers/Tracking/TrackingRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT TrackingCoordinatorDelegate {
public:
    virtual ~TrackingCoordinatorDelegate();
    virtual void trackingCoordinatorDidFinish(std::optional<TrackingOrigin> origin) = 0;
};

} // namespace drovo
