/*
 * Maps a route to a newly made confirm popup and returns its presentation as the transition, with
 * the route's action placed in the popup's completion block, so only accepting triggers it.
 */
#include "Core/ViewControllers/Popups/GenericConfirmPopupCoordinator.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Manager/ShellScreens.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"

namespace drovo {

GenericConfirmPopupCoordinator::GenericConfirmPopupCoordinator(std::shared_ptr<ui::ViewController> root,
                                                               std::optional<GenericConfirmPopupRoute> initialRoute)
    : ui::Coordinator<GenericConfirmPopupRoute>(std::move(root), std::move(initialRoute)) {}

ui::Transition GenericConfirmPopupCoordinator::prepareTransition(GenericConfirmPopupRoute route) {
    auto popup = GenericConfirmPopupController::instantiate();
    // Checked before the route is read: without a popup the route's action is dropped too, and a
    // logout never happens unconfirmed.
    if (!popup) return ui::Transition::none();
    switch (route.kind) {
    case GenericConfirmPopupRoute::Kind::logout:
        popup->configuration =
            ConfirmPopupConfiguration{std::nullopt, ui::AttributedString(localizedString("side_menu_logout_confirm")),
                                      ConfirmPopupConfiguration::DefaultButton::right, std::nullopt};
        // Captures nothing and calls a static method, so the logout works even when the
        // coordinator is gone by the time the user accepts.
        popup->completionBlock = [] { GenericConfirmPopupCoordinator::logout(); };
        break;
    case GenericConfirmPopupRoute::Kind::main:
        // The route was passed by value, so its contents can be moved out.
        popup->configuration = std::move(route.configuration);
        popup->completionBlock = std::move(route.completion);
        break;
    }
    return ui::Transition::present(popup, true);
}

void GenericConfirmPopupCoordinator::logout() {
    UserSessionManager::logout();
    auto& shell = ShellScreens::installed();
    // The session is ended first, so the onboarding starts after the logout. Without an installed
    // `startOnBoarding` only the logout takes place.
    if (shell.startOnBoarding) shell.startOnBoarding(std::make_shared<MainNavigationController>(), false);
}

} // namespace drovo
