#include "Core/Scenes/OnBoarding/ChangePasswordCoordinator.hpp"

#include "Core/Scenes/OnBoarding/ChangePasswordController.hpp"
#include "Core/Scenes/OnBoarding/ChangePasswordViewModel.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupCoordinator.hpp"

namespace drovo {

ChangePasswordCoordinator::ChangePasswordCoordinator(std::shared_ptr<ui::ViewController> root,
                                                     std::optional<ChangePasswordRoute> initialRoute)
    : ui::Coordinator<ChangePasswordRoute>(std::move(root), std::move(initialRoute)) {}

ui::Transition ChangePasswordCoordinator::prepareTransition(ChangePasswordRoute route) {
    switch (route.kind) {
    case ChangePasswordRoute::Kind::main: {
        auto model = std::make_shared<ChangePasswordViewModel>(std::move(route.type), strongRouter());
        return ui::Transition::push(std::make_shared<ChangePasswordController>(std::move(model)));
    }
    case ChangePasswordRoute::Kind::logout: {
        auto popup = std::make_shared<GenericConfirmPopupCoordinator>(rootViewController());
        popup->trigger(GenericConfirmPopupRoute::logout());
        return ui::Transition::none();
    }
    case ChangePasswordRoute::Kind::pop: return ui::Transition::pop(true);
    }
    return ui::Transition::none();
}

} // namespace drovo
