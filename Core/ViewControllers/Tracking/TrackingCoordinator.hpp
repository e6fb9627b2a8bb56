#pragma once
// The tracking-authorisation flow on its owner's navigation controller, with
// no initial route: `main` presents the prompt (remembering its origin),
// `settings` the reminder, and `dismiss` tells the delegate that the prompt
// has ended (the owner dismisses it).
#include <memory>
#include <optional>

#include "Core/ViewControllers/Tracking/TrackingRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class TrackingCoordinatorDelegate;

class CORE_EXPORT TrackingCoordinator : public ui::OpenersStackCoordinator<TrackingRoute> {
public:
    using Origin = TrackingOrigin;

    explicit TrackingCoordinator(std::shared_ptr<ui::ViewController> root);
    ~TrackingCoordinator() override;

    ui::Transition prepareTransition(TrackingRoute route) override;

    std::weak_ptr<TrackingCoordinatorDelegate> trackingDelegate;
    std::optional<Origin> origin;
};

} // namespace drovo
