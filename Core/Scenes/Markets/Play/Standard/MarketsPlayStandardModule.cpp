/*
 * Holds what sets the standard market's module apart from the shared cart container: its rules,
 * its release tab and its release cart. The tab receives the live relay and the router. A
 * releaseCart route brings the selection's relay to the coordinator, which has the container build
 * the cart around it.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRules.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"

#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleasablePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRelease.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// The one instantiation behind the header's extern declaration.
template class MarketsPlayKindCartContainer<MarketsPlayStandardCartKind>;

// Only stores a factory in the policy, bound to the relay and not to an item read here.
void MarketsPlayStandardCartKind::policy(MarketsPlayKindPolicy& policy, const rx::BehaviorRelay<Item>& relay) {
    policy.makeRules =
        marketsPlayKindRules<MarketsPlayStandardRulesGetSectionsUseCase, MarketsPlayStandardRulesRepository>(relay);
}

std::shared_ptr<ui::ViewController> MarketsPlayStandardDIContainer::makeReleaseCartController(
    rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers) const {
    // A snapshot: the cart keeps the division and market id held now, even if the relay later
    // takes another item. The release tab below is given the relay itself instead.
    const auto item = relay.value();
    return std::make_shared<MarketsPlayStandardReleaseCartController>(std::make_shared<MarketsPlayStandardReleaseCartViewModel>(
        leagueRepository, std::move(selectedPlayers), std::make_shared<MarketsPlayStandardReleaseNetworkRepository>(),
        item.division, item.id));
}

std::shared_ptr<ui::ViewController> MarketsPlayStandardDIContainer::makeReleaseTab(Router router) const {
    return std::make_shared<MarketsPlayStandardReleasablePlayersController>(
        std::make_shared<MarketsPlayStandardReleasablePlayersViewModel>(
            relay, leagueRepository, userRepository, std::move(router),
            MarketsPlayStandardReleasablePlayersUseCases{playersRepository,
                                                         std::make_shared<MarketsPlayStandardReleaseNetworkRepository>()}));
}

std::optional<ui::Transition> MarketsPlayStandardCoordinator::ownTransition(const MarketsPlayStandardRoute& route) {
    if (route.kind != MarketsPlayStandardRoute::Kind::releaseCart) return std::nullopt;
    // Without a relay there is no selection to show. The empty transition, unlike nullopt, still
    // claims the route as this kind's own.
    if (!route.releaseRelay) return ui::Transition::none();
    return adaptiveNavigationTransition(diContainer->makeReleaseCartController(*route.releaseRelay));
}

} // namespace drovo
