/*
 * Turns a hub route into a screen transition, building the view model and controller it needs from
 * the module's repositories and the roster data carried by the route. Options and the rules screen
 * are asked of the module's functions when a route is taken, so they can follow changes to the
 * item. A route that cannot be served gives an empty transition, not an error.
 */
#include "Core/Scenes/Markets/Play/MarketsPlayHubCoordinator.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayAdaptiveNavigation.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterController.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesViewModel.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// The module becomes a const member, so its repositories and functions stay the same for the
// coordinator's life, though the functions may return new values.
MarketsPlayHubCoordinator::MarketsPlayHubCoordinator(std::shared_ptr<ui::ViewController> root, MarketsPlayHubModule m)
    : ui::Coordinator<MarketsPlayHubRoute>(std::move(root)), module(std::move(m)) {}

ui::Transition MarketsPlayHubCoordinator::prepareTransition(MarketsPlayHubRoute route) {
    using K = MarketsPlayHubRoute::Kind;
    switch (route.kind) {
    // The kind's own coordinator opens its first screen.
    case K::main: break;
    case K::rosterRules: {
        // Must come before `*route.rosterInfo` below; without a roster there is nothing to hold
        // against the rules.
        if (!route.rosterInfo) return ui::Transition::none();
        MarketsPlayRosterRulesUseCases useCases{
            std::make_shared<MarketsPlayRosterRulesGetSectionsUseCase>(module.leagueRepository)};
        auto model = std::make_shared<MarketsPlayRosterRulesViewModel>(useCases, *route.rosterInfo,
                                                                       module.rosterOptions(), module.type);
        return ui::Transition::present(std::make_shared<MarketsPlayRosterRulesController>(model));
    }
    case K::myRoster: {
        if (!route.rosterInfo) return ui::Transition::none();
        // A missing league repository counts as not velandra.
        const bool isVelandra = module.leagueRepository && module.leagueRepository->leagueType() == LeagueType::velandra;
        // Without an options function the roster screen simply gets no under options.
        auto under = module.rosterOptions ? module.rosterOptions().underOptions : std::nullopt;
        auto model = std::make_shared<MarketsPlayMyRosterViewModel>(
            module.type, *route.rosterInfo, module.playersRepository, isVelandra, under);
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayMyRosterController>(model));
    }
    // `makeRules` is called for each such route, so no earlier controller is kept here for reuse.
    case K::rules: return adaptiveNavigationTransition(module.makeRules());
    case K::pop: return ui::Transition::pop();
    }
    // Reached by `main`, the one case that breaks instead of returning.
    return ui::Transition::none();
}

} // namespace drovo
