/*
 * Turns each onboarding route into a transition on the root view controller. The choice, login,
 * registration and recovery view models receive the strong router, so the routes they trigger come
 * back to prepareTransition(). Login and registration make a detour while the tracking status is
 * open: askTrackingConsent() starts the tracking flow with this object as its delegate, and
 * trackingCoordinatorDidFinish() triggers the wanted route again. Routes that hand over to another
 * flow do so directly and answer with an empty transition.
 */
#include "Core/Scenes/OnBoarding/OnBoardingCoordinator.hpp"

#include "Core/Scenes/League/League.hpp"
#include "Core/Scenes/OnBoarding/Login/LoginController.hpp"
#include "Core/Scenes/OnBoarding/Login/LoginViewModel.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceViewModel.hpp"
#include "Core/Scenes/OnBoarding/RecoverPassword/RecoverPasswordController.hpp"
#include "Core/Scenes/OnBoarding/RecoverPassword/RecoverPasswordViewModel.hpp"
#include "Core/Scenes/OnBoarding/Register/RegisterController.hpp"
#include "Core/Scenes/OnBoarding/Register/RegisterViewModel.hpp"
#include "Core/Scenes/Shared/Account/ConfirmationMailController.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/ViewControllers/Tracking/TrackingCoordinator.hpp"
#include "Core/ViewControllers/ViewControllerHelpers.hpp"
#include "Platform/Foundation/Device.hpp"
#include "Platform/Services/TrackingAuthorization.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

OnBoardingCoordinator::OnBoardingCoordinator(std::shared_ptr<ui::ViewController> root,
                                             std::optional<OnBoardingRoute> initialRoute)
    : ui::Coordinator<OnBoardingRoute>(std::move(root), std::move(initialRoute)) {}

OnBoardingCoordinator::~OnBoardingCoordinator() = default;

// Settled means decided, not granted: a refusal lets the user through just as a consent does. A
// missing tracking service counts as settled as well, so that login and registration are not held
// up by it.
bool OnBoardingCoordinator::isTrackingConsentSettled() {
    if (fnd::Device::current().isiOSAppOnMac()) return true;
    auto tracking = services::TrackingAuthorization::shared();
    return !tracking || tracking->status() != services::TrackingAuthorizationStatus::notDetermined;
}

ui::Transition OnBoardingCoordinator::askTrackingConsent(TrackingOrigin origin) {
    auto tracking = std::make_shared<TrackingCoordinator>(rootViewController());
    // shared_from_this() yields a pointer to a base class, hence the two casts down to this type.
    tracking->trackingDelegate = std::static_pointer_cast<OnBoardingCoordinator>(
        std::static_pointer_cast<ui::Coordinator<OnBoardingRoute>>(shared_from_this()));
    tracking->trigger(TrackingRoute::main(origin));
    // The requested screen is not pushed now; the origin remembers which one was wanted until the
    // tracking flow reports its end.
    return ui::Transition::none();
}

void OnBoardingCoordinator::trackingCoordinatorDidFinish(std::optional<TrackingOrigin> origin) {
    auto self = std::static_pointer_cast<OnBoardingCoordinator>(
        std::static_pointer_cast<ui::Coordinator<OnBoardingRoute>>(shared_from_this()));
    // The route is triggered in the completion, so that the push does not start while the prompt
    // is still being dismissed. It passes the consent check again on its way. The strong capture
    // keeps the coordinator alive until then. An origin that is empty, or is neither of the two,
    // only dismisses.
    rootViewController()->dismiss(true, [self, origin] {
        if (origin == TrackingOrigin::login) self->trigger(OnBoardingRoute::login());
        else if (origin == TrackingOrigin::register_) self->trigger(OnBoardingRoute::registration());
    });
}

ui::Transition OnBoardingCoordinator::prepareTransition(OnBoardingRoute route) {
    switch (route.kind) {
    case OnBoardingRoute::Kind::main: {
        auto first = std::make_shared<OnBoardingChoiceController>(std::make_shared<OnBoardingChoiceViewModel>(strongRouter()));
        first->loadedController = route.loadedController;
        std::vector<std::shared_ptr<ui::ViewController>> stack{first};
        // With a loaded screen the stack becomes choice, then loaded: the user sees the loaded
        // screen first, and going back leads to the choice.
        if (route.loadedController) stack.push_back(route.loadedController);
        std::vector<ui::Transition> steps{ui::Transition::set(stack, false)};
        auto root = rootViewController();
        auto window = ui::Application::shared().keyWindow();
        // viewIfLoaded() is used because asking for the view itself would load it merely to answer
        // the question.
        const bool onScreen = root->viewIfLoaded() && root->viewIfLoaded()->window();
        if (window && !onScreen) {
            // The fade goes on the window before its root is replaced, so that it covers that
            // change. A stack already on screen skips both, even when a fade was asked for.
            if (route.shouldFade) fadeTransition(*window, 0.3);
            steps.push_back(ui::Transition::setWindowRoot(window, root));
        }
        return ui::Transition::multiple(std::move(steps));
    }
    case OnBoardingRoute::Kind::login:
        if (!isTrackingConsentSettled()) return askTrackingConsent(TrackingOrigin::login);
        return ui::Transition::push(std::make_shared<LoginController>(std::make_shared<LoginViewModel>(strongRouter())));
    case OnBoardingRoute::Kind::register_:
        if (!isTrackingConsentSettled()) return askTrackingConsent(TrackingOrigin::register_);
        return ui::Transition::push(std::make_shared<RegisterController>(std::make_shared<RegisterViewModel>(strongRouter())));
    case OnBoardingRoute::Kind::recoverPassword:
        return ui::Transition::push(
            std::make_shared<RecoverPasswordController>(std::make_shared<RecoverPasswordViewModel>(strongRouter())));
    case OnBoardingRoute::Kind::confirmMail:
        return ui::Transition::present(
            std::make_shared<ConfirmationMailController>(ConfirmMailViewModel{confirmMailText(route.mailType, route.mail)}));
    case OnBoardingRoute::Kind::joinLeague: {
        startJoinLeague(rootViewController(), route.origin);
        return ui::Transition::none();
    }
    case OnBoardingRoute::Kind::dashboard: {
        // The tab bar is opened from the top screen of the stack. If the root is not a navigation
        // controller, or its stack is empty, the route does nothing.
        auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(rootViewController());
        auto top = navigation ? navigation->topViewController() : nullptr;
        if (top) showMainTabBar(*top, true);
        return ui::Transition::none();
    }
    }
    // Each case above returns, so this only answers for a value outside them.
    return ui::Transition::none();
}

} // namespace drovo
