/*
 * Turns tracking routes into presented screens. The main route opens the explanation with a model
 * that can trigger further routes through the router, the settings route opens the reminder, and
 * the dismiss route reports the end to the delegate.
 */
#include "Core/ViewControllers/Tracking/TrackingCoordinator.hpp"

#include "Core/ViewControllers/Tracking/TrackingController.hpp"
#include "Core/ViewControllers/Tracking/TrackingCoordinatorDelegate.hpp"
#include "Core/ViewControllers/Tracking/TrackingReminderController.hpp"
#include "Core/ViewControllers/Tracking/TrackingReminderViewModel.hpp"
#include "Core/ViewControllers/Tracking/TrackingViewModel.hpp"

namespace drovo {

TrackingCoordinatorDelegate::~TrackingCoordinatorDelegate() = default;

TrackingCoordinator::TrackingCoordinator(std::shared_ptr<ui::ViewController> root)
    : ui::OpenersStackCoordinator<TrackingRoute>(root) {}

TrackingCoordinator::~TrackingCoordinator() = default;

ui::Transition TrackingCoordinator::prepareTransition(TrackingRoute route) {
    switch (route.kind) {
    case TrackingRoute::Kind::main: {
        // Remembered here because the dismiss route reports this stored origin, not the one it
        // carries itself.
        origin = route.origin;
        auto viewModel = std::make_shared<TrackingViewModel>(strongRouter());
        viewModel->bind();
        return ui::Transition::present(std::make_shared<TrackingController>(viewModel), true);
    }
    case TrackingRoute::Kind::settings: {
        // Unlike the main model, this one is given no router.
        auto viewModel = std::make_shared<TrackingReminderViewModel>();
        viewModel->bind();
        return ui::Transition::present(std::make_shared<TrackingReminderController>(viewModel), true);
    }
    case TrackingRoute::Kind::dismiss:
        // The delegate is weak, so without one the finish goes unreported. The empty transition
        // means that this route closes no screen itself.
        if (auto delegate = trackingDelegate.lock()) delegate->trackingCoordinatorDidFinish(origin);
        return ui::Transition::none();
    }
    return ui::Transition::none();
}

} // namespace drovo
