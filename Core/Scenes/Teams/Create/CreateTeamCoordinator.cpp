#include "Core/Scenes/Teams/Create/CreateTeamCoordinator.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ShellScreens.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamController.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamViewModel.hpp"
#include "Core/Scenes/Teams/Shirt/SponsorWarningController.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Popups/WarningControllerDelegate.hpp"
#include "Core/ViewControllers/ViewControllerHelpers.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

CreateTeamCoordinator::CreateTeamCoordinator(std::shared_ptr<ui::ViewController> root,
                                             std::optional<CreateTeamRoute> initialRoute)
    : ui::OpenersStackCoordinator<CreateTeamRoute>(root, std::move(initialRoute)) {}

bool CreateTeamCoordinator::isShirtWarningDue() {
    auto team = RLM_Fantasquadre::current();
    return team && team->maglia_sponsor().empty();
}

ui::Transition CreateTeamCoordinator::prepareTransition(CreateTeamRoute route) {
    switch (route.kind) {
    case CreateTeamRoute::Kind::main: {
        isModal = route.modal;
        auto model = std::make_shared<CreateTeamViewModel>(strongRouter());
        auto screen = std::make_shared<CreateTeamController>(model);
        return route.modal ? ui::Transition::present(screen) : ui::Transition::push(screen);
    }
    case CreateTeamRoute::Kind::errorAlert: {
        auto alert = std::make_shared<ui::AlertController>(route.title, route.message, ui::AlertController::Style::alert);
        alert->addAction(localizedString("cancel"), ui::AlertAction::Style::cancel);
        return ui::Transition::present(alert);
    }
    case CreateTeamRoute::Kind::dismiss: {
        // An error alert still open (a send told as timed out, then found made
        // on the server) says nothing true any more: it closes first.
        auto top = rootViewController();
        while (top && top->presentedViewController()) top = top->presentedViewController();
        if (std::dynamic_pointer_cast<ui::AlertController>(top)) {
            closeShownAlert(rootViewController(),
                            [router = strongRouter()]() mutable { router.trigger(CreateTeamRoute::dismiss()); });
            return ui::Transition::none();
        }
        const bool warningDue = isShirtWarningDue();
        auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(rootViewController());
        auto& shell = ShellScreens::installed();
        std::shared_ptr<ui::ViewController> tabBar;
        if (navigation && !navigation->viewControllers().empty() && navigation->viewControllers().front() && shell.isMainTabBar &&
            shell.isMainTabBar(*navigation->viewControllers().front()))
            tabBar = navigation->viewControllers().front();
        ui::Transition leave = ui::Transition::none();
        if (isModal) {
            leave = ui::Transition::dismiss();
        } else if (tabBar) {
            leave = ui::Transition::popToRoot();
        } else {
            if (auto root = rootViewController()) fadeTransition(*root->view(), 0.4);
            tabBar = shell.makeMainTabBar ? shell.makeMainTabBar() : nullptr;
            leave = ui::Transition::set({tabBar});
        }
        if (!warningDue) return leave;
        auto warning = std::make_shared<SponsorWarningController>();
        warning->team = RLM_Fantasquadre::current();
        warning->delegate = std::dynamic_pointer_cast<WarningControllerDelegate>(tabBar);
        warning->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
        warning->modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
        return ui::Transition::multiple({leave, ui::Transition::present(warning)});
    }
    }
    return ui::Transition::none();
}

} // namespace drovo
