/*
 * Turns checklist routes into transitions and builds the target screens at the moment they are
 * asked for. The checklist's view model receives this coordinator's router, so its taps come back
 * as further routes. Leaving for the main tab bar takes more steps and has its own method.
 */
#include "Core/Scenes/CreateLeague/Setup/SetupLeagueCoordinator.hpp"

#include "Core/Manager/Logger.hpp"
#include "Core/Manager/ShellScreens.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Calendar/Calendar.hpp"
#include "Core/Scenes/CreateLeague/Setup/SetupLeagueController.hpp"
#include "Core/Scenes/CreateLeague/Setup/SetupLeagueViewModel.hpp"
#include "Core/Scenes/League/League.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Teams/Teams.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Popups/WarningControllerDelegate.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"

namespace drovo {

SetupLeagueCoordinator::SetupLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                               std::optional<SetupLeagueRoute> initialRoute)
    : ui::OpenersStackCoordinator<SetupLeagueRoute>(root, std::move(initialRoute)) {}

ui::Transition SetupLeagueCoordinator::prepareTransition(SetupLeagueRoute route) {
    switch (route) {
    case SetupLeagueRoute::main: {
        auto model = std::make_shared<SetupLeagueViewModel>(strongRouter());
        return ui::Transition::set({std::make_shared<SetupLeagueController>(model)}, true);
    }
    case SetupLeagueRoute::participants: return ui::Transition::push(makeParticipantsScreen());
    case SetupLeagueRoute::rules: {
        auto model = std::make_shared<WebViewViewModel>(WebViewContent::rules, "");
        return ui::Transition::push(std::make_shared<WebViewController>(model));
    }
    case SetupLeagueRoute::market: {
        openMarkets(rootViewController());
        // The market list is opened from the root controller by the call above, so this stack has
        // nothing to change.
        return ui::Transition::none();
    }
    case SetupLeagueRoute::competitions: return ui::Transition::push(makeCompetitionsScreen());
    case SetupLeagueRoute::skip: return enterMainTabBar();
    }
    return ui::Transition::none();
}

ui::Transition SetupLeagueCoordinator::enterMainTabBar() {
    auto& shell = ShellScreens::installed();
    // The factory may be unset or may return nothing. Either way the user stays on the checklist
    // and a line is logged.
    auto tabBar = shell.makeMainTabBar ? shell.makeMainTabBar() : nullptr;
    if (!tabBar) {
        Logger::log("The scene \"TBC_Main\" of \"Main\" gave no main tab bar");
        return ui::Transition::none();
    }
    // The fade is put on the container before the stack is replaced, and the replacement itself is
    // not animated, so only the fade is seen.
    if (auto view = rootViewController()->viewIfLoaded()) fadeTransition(*view, 0.4);
    std::shared_ptr<RLM_Fantasquadre> team;
    // Without a login or a stored team the pointer stays null, which leads to the notice just as a
    // team without a sponsor shirt does.
    if (auto login = RLM_Login::current()) team = RLM_Fantasquadre::find(login->id_squadra());
    auto showTabBar = ui::Transition::set({tabBar}, false);
    if (team && !team->maglia_sponsor().empty()) return showTabBar;
    // The notice gets a detached copy of the team, or null. The cast also gives null when the tab
    // bar is not a WarningControllerDelegate.
    auto warning = makeSponsorWarningScreen(team ? team->detachedCopy() : nullptr,
                                            std::dynamic_pointer_cast<WarningControllerDelegate>(tabBar));
    // The order matters: the tab bar becomes the stack's content first, and the notice is then
    // presented over it.
    return ui::Transition::multiple({showTabBar, ui::Transition::present(warning, true)});
}

} // namespace drovo
