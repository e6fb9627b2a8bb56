/*
 * Thin entry points that wire the coordinator, the controllers and their view model together, and
 * hand them out as base or erased types, so that callers need none of the concrete classes.
 */
#include "Core/Scenes/OnBoarding/OnBoarding.hpp"

#include "Core/Scenes/OnBoarding/ChangePasswordController.hpp"
#include "Core/Scenes/OnBoarding/ChangePasswordViewModel.hpp"
#include "Core/Scenes/OnBoarding/ConditionsController.hpp"
#include "Core/Scenes/OnBoarding/ConfirmAccountController.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingCoordinator.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingRoute.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace drovo {

std::shared_ptr<void> startOnBoarding(const std::shared_ptr<ui::ViewController>& root,
                                      std::shared_ptr<ui::ViewController> screenToLoad, bool fade) {
    auto coordinator = std::make_shared<OnBoardingCoordinator>(root);
    coordinator->trigger(OnBoardingRoute::main(std::move(screenToLoad), fade));
    // The erased pointer still shares ownership: whoever holds it keeps the coordinator alive, and
    // the last release runs the coordinator's own destructor.
    return coordinator;
}

std::shared_ptr<ui::ViewController> makeChangePasswordScreen() {
    return std::make_shared<ChangePasswordController>(std::make_shared<ChangePasswordViewModel>(ChangePasswordType::change()));
}

ui::AttributedString unconfirmedAccountText() {
    // Nothing is cached here; the stored mail is asked for again on each call.
    return ConfirmAccountController::requestText(ConfirmAccountController::storedMail());
}

std::shared_ptr<ui::ViewController> makeConditionsScreen(bool asksAcceptance) {
    return std::make_shared<ConditionsController>(asksAcceptance);
}

} // namespace drovo
