/*
 * Turns the checklist's routes into transitions on one root controller. The main route sets the
 * checklist as the stack and hands its view model strongRouter(); participants, rules and
 * competitions push a screen over it, and the market is run by a coordinator of its own. Skipping
 * leaves the checklist for the main tab bar, with a sponsor warning on top unless the team already
 * has a shirt sponsor.
 */
#include "Core/Scenes/CreateLeague/SetupLeagueCoordinator.hpp"

#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsController.hpp"
#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/CreateLeague/SetupLeagueController.hpp"
#include "Core/Scenes/CreateLeague/SetupLeagueViewModel.hpp"
#include "Core/Scenes/League/ParticipantsController.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/Scenes/Teams/Shirt/SponsorWarningController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"

namespace drovo {

SetupLeagueCoordinator::SetupLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                               std::optional<SetupLeagueRoute> initialRoute)
    : ui::Coordinator<SetupLeagueRoute>(std::move(root), std::move(initialRoute)) {}

ui::Transition SetupLeagueCoordinator::prepareTransition(SetupLeagueRoute route) {
    switch (route) {
    case SetupLeagueRoute::main: {
        auto model = std::make_shared<SetupLeagueViewModel>(strongRouter());
        return ui::Transition::set({std::make_shared<SetupLeagueController>(model)}, true);
    }
    case SetupLeagueRoute::participants: return ui::Transition::push(std::make_shared<ParticipantsController>());
    case SetupLeagueRoute::rules: {
        auto model = std::make_shared<WebViewViewModel>(WebViewContent::rules, "");
        return ui::Transition::push(std::make_shared<WebViewController>(model));
    }
    case SetupLeagueRoute::market: {
        auto markets = std::make_shared<MarketsCoordinator>(rootViewController());
        // The markets coordinator works on the same root and has been triggered here, so this one
        // has no transition of its own left to perform.
        markets->trigger(MarketsRoute::list());
        return ui::Transition::none();
    }
    case SetupLeagueRoute::competitions: return ui::Transition::push(std::make_shared<CompetitionsController>());
    case SetupLeagueRoute::skip: return enterMainTabBar();
    }
    return ui::Transition::none();
}

ui::Transition SetupLeagueCoordinator::enterMainTabBar() {
    auto tabBar = MainTabBarController::instantiate();
    if (!tabBar) {
        Logger::log("The scene \"TBC_Main\" of \"Main\" gave no main tab bar");
        return ui::Transition::none();
    }
    // Fades a view that is already loaded and does not load one just for this; the tab bar below
    // is set without an animation of its own.
    if (auto view = rootViewController()->viewIfLoaded()) fadeTransition(*view, 0.4);
    std::shared_ptr<RLM_Fantasquadre> team;
    // With no login, team stays null; the warning is then still shown, with a null team.
    if (auto login = RLM_Login::current()) team = RLM_Fantasquadre::find(login->id_squadra());
    auto showTabBar = ui::Transition::set({tabBar}, false);
    if (team && !team->maglia_sponsor().empty()) return showTabBar;
    auto warning = std::make_shared<SponsorWarningController>();
    // The warning works on a detached copy, not on the stored team itself.
    warning->team = team ? team->detachedCopy() : nullptr;
    warning->delegate = std::static_pointer_cast<WarningControllerDelegate>(tabBar);
    return ui::Transition::multiple({showTabBar, ui::Transition::present(warning, true)});
}

} // namespace drovo
