#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRouters.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRules.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRelease.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"

namespace drovo {

MarketsPlayKindFlow MarketsPlayStandardDIContainer::flow() const {
    auto policy = marketsPlayKindPolicy(relay, MarketsType::standard, SectionSponsor::Section::standardMarket);
    policy.makeRules = marketsPlayKindRules<MarketsPlayStandardRulesGetSectionsUseCase, MarketsPlayStandardRulesRepository>(relay);
    return {{leagueRepository, userRepository, playersRepository, rosterRepository, sponsorUseCase}, std::move(policy)};
}

std::shared_ptr<ui::ViewController> MarketsPlayStandardDIContainer::makeHubController(Router router) const {
    return marketsPlayKindBidHubScreen<MarketsPlayStandardHubController, MarketsPlayQuotationHubLayoutProvider>(*this, std::move(router));
}

std::shared_ptr<MarketsPlayStandardPurchaseViewModel> MarketsPlayStandardDIContainer::makePurchaseViewModel(Router router) const {
    using S = MarketsPlayFreeAgentsSortingCriteria;
    return std::make_shared<MarketsPlayStandardPurchaseViewModel>(
        relay, repository, leagueRepository, userRepository,
        std::make_shared<MarketsPlayFreeAgentsFilter>(flow().leagueType(), S::xevp),
        marketsPlayKindCartFilterViewModel(flow().isVelandra(), {S::xevp, S::quotation, S::averageFantasyMark, S::gamesPlayed}), std::move(router));
}

std::shared_ptr<ui::ViewController> MarketsPlayStandardDIContainer::makePurchaseCartController(
    rx::BehaviorRelay<MarketsPlayStandardSelection> selectedPlayers) const {
    auto model = std::make_shared<MarketsPlayStandardPurchaseCartViewModel>(
        relay, flow().isVelandra(), std::move(selectedPlayers), std::make_shared<DefaultMarketsPlayStandardPurchaseCartRepository>(),
        std::make_shared<MarketsPlayRefreshFantaTeamsUseCase>());
    return std::make_shared<MarketsPlayStandardPurchaseCartController>(model);
}

std::shared_ptr<MarketsPlayStandardReleasablePlayersViewModel>
MarketsPlayStandardDIContainer::makeReleasablePlayersViewModel(Router router) const {
    auto useCases = std::make_shared<MarketsPlayStandardReleasablePlayersUseCases>(
        playersRepository, std::make_shared<MarketsPlayStandardReleaseNetworkRepository>());
    return std::make_shared<MarketsPlayStandardReleasablePlayersViewModel>(relay, leagueRepository, userRepository,
                                                                           std::move(router), std::move(useCases));
}

std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> MarketsPlayStandardDIContainer::makeReleaseCartViewModel(
    rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers) const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayStandardReleaseCartViewModel>(
        leagueRepository, std::move(selectedPlayers), std::make_shared<MarketsPlayStandardReleaseNetworkRepository>(),
        item.division, item.id);
}

std::shared_ptr<ui::ViewController> MarketsPlayStandardDIContainer::makeReleaseCartController(
    rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers) const {
    return std::make_shared<MarketsPlayStandardReleaseCartController>(makeReleaseCartViewModel(std::move(selectedPlayers)));
}

ui::Transition MarketsPlayStandardDIContainer::movementDetail(const MarketsPlayStandardRoute& route) const {
    return flow().movementDetailOf<MarketsPlayStandardTeamMovementsService, MarketsPlayStandardPlayerMovementsService,
                                   MarketsPlayStandardMovementDetailNetworkRepository>(route, relay.value());
}

std::shared_ptr<ui::TabBarController> MarketsPlayStandardDIContainer::makeTabs(Router router) const {
    auto movements =
        flow().makeMovementsTabOf<MarketsPlayStandardMovementsNetworkRepository, MarketsPlayStandardMovementsService>(
            relay.value(), std::make_shared<MarketsPlayKindMovementsRouter<MarketsPlayStandardRoute>>(router));
    auto purchase = std::make_shared<MarketsPlayStandardPurchaseController>(makePurchaseViewModel(router));
    auto release = std::make_shared<MarketsPlayStandardReleasablePlayersController>(makeReleasablePlayersViewModel(router));
    return MarketsPlayTabBarBuilder::build(makeHubController(router), purchase, release, movements, sponsorUseCase,
                                           SectionSponsor::Section::standardMarket);
}

std::optional<ui::Transition> MarketsPlayStandardCoordinator::ownTransition(const MarketsPlayStandardRoute& route) {
    if (route.kind != MarketsPlayStandardRoute::Kind::releaseCart) return std::nullopt;
    if (!route.releaseRelay) return ui::Transition::none();
    return adaptiveNavigationTransition(diContainer->makeReleaseCartController(*route.releaseRelay));
}

} // namespace drovo
