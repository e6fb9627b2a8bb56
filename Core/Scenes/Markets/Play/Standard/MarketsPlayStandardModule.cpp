#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRulesGetSectionsUseCase.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardCoordinator.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayAdaptiveNavigation.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsContainerController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterController.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHubLayoutProvider.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRoute.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesViewModel.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardHubController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardMovements.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRefreshFantaTeamsUseCase.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCartViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleasablePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleasablePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRelease.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleaseCartViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarBuilder.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabletContainerController.hpp"
#include "Core/View/Components/GenericStyleablePopupController.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

namespace {

bool marketsStandardModuleIsPhone() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone; }

rx::Observable<std::shared_ptr<const MarketsPlayItem>> marketsStandardItems(const rx::BehaviorRelay<MarketsPlayStandardItem>& relay) {
    return relay.asObservable().map([](const MarketsPlayStandardItem& item) -> std::shared_ptr<const MarketsPlayItem> {
        return std::make_shared<const MarketsPlayStandardItem>(item);
    });
}

std::shared_ptr<ui::ViewController> marketsPlayStandardRules(const MarketsPlayStandardItem& item,
                                                             std::shared_ptr<MarketsPlayStandardRulesGetSectionsUseCase> sections) {
    auto model = std::make_shared<MarketsPlayRulesViewModel<MarketsPlayStandardItem>>(
        item, std::make_shared<MarketsPlayRulesGetHeaderUseCase>(), std::move(sections));
    return std::make_shared<MarketsPlayRulesController>(model);
}

// The movements lists' team and player pages on the module's routes.
class MarketsStandardMovementsRouter : public MarketsPlayMovementsRouter {
public:
    explicit MarketsStandardMovementsRouter(ui::StrongRouter<MarketsPlayStandardRoute> router) : router_(std::move(router)) {}
    void teamDetail(const MarketsPlayMovementsResponse& response, const MarketsTeam& team,
                    MarketsPlayMovementsListType listType) override {
        router_.trigger(MarketsPlayStandardRoute::teamDetail(response, team, listType));
    }
    void playerDetail(const MarketsPlayMovementsResponse& response, const MarketsPlayer& player,
                      MarketsPlayMovementsListType listType) override {
        router_.trigger(MarketsPlayStandardRoute::playerDetail(response, player, listType));
    }

private:
    ui::StrongRouter<MarketsPlayStandardRoute> router_;
};

} // namespace

bool MarketsPlayStandardDIContainer::isVelandra() const {
    return leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
}

std::shared_ptr<MarketsPlayStandardHubViewModel> MarketsPlayStandardDIContainer::makeHubViewModel(Router router) const {
    return std::make_shared<MarketsPlayStandardHubViewModel>(relay, repository, rosterRepository, leagueRepository,
                                                             userRepository, sponsorUseCase, std::move(router));
}

std::shared_ptr<ui::ViewController> MarketsPlayStandardDIContainer::makeHubController(Router router) const {
    auto provider = std::make_shared<MarketsPlayQuotationHubLayoutProvider>();
    auto controller = std::make_shared<MarketsPlayStandardHubController>(makeHubViewModel(std::move(router)), provider);
    provider->delegate = controller;
    return controller;
}

std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> MarketsPlayStandardDIContainer::makeFreeAgentsFilterViewModel() const {
    using S = MarketsPlayFreeAgentsSortingCriteria;
    using F = MarketsPlayFreeAgentsFilterType;
    const bool velandra = isVelandra();
    return std::make_shared<MarketsPlayFreeAgentsFilterViewModel>(
        std::vector<S>{S::xevp, S::quotation, S::averageFantasyMark, S::gamesPlayed}, S::xevp,
        std::vector<F>{F::teams, velandra ? F::velandraRoles : F::classicRoles, F::age, F::range},
        std::make_shared<RealmMarketsPlayFreeAgentsFilterRepository>(), velandra, false);
}

std::shared_ptr<MarketsPlayStandardPurchaseViewModel> MarketsPlayStandardDIContainer::makePurchaseViewModel(Router router) const {
    auto filter = std::make_shared<MarketsPlayFreeAgentsFilter>(isVelandra() ? LeagueType::velandra : LeagueType::classic,
                                                                MarketsPlayFreeAgentsSortingCriteria::xevp);
    return std::make_shared<MarketsPlayStandardPurchaseViewModel>(relay, repository, leagueRepository, userRepository,
                                                                  std::move(filter), makeFreeAgentsFilterViewModel(),
                                                                  std::move(router));
}

std::shared_ptr<ui::ViewController> MarketsPlayStandardDIContainer::makePurchaseCartController(
    rx::BehaviorRelay<MarketsPlayStandardSelection> selectedPlayers) const {
    auto model = std::make_shared<MarketsPlayStandardPurchaseCartViewModel>(
        relay, isVelandra(), std::move(selectedPlayers), std::make_shared<DefaultMarketsPlayStandardPurchaseCartRepository>(),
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

std::shared_ptr<MarketsPlayMovementsListNetworkRepository>
MarketsPlayStandardDIContainer::makeMovementsRepository(MarketsPlayMovementsListType listType) const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayStandardMovementsNetworkRepository>(
        std::make_shared<MarketsPlayStandardMovementsService>(item.id, item.division, listType));
}

std::shared_ptr<MarketsPlayMovementsListViewModel> MarketsPlayStandardDIContainer::makeMovementsListViewModel(
    Router router, MarketsPlayMovementsListType listType) const {
    MarketsPlayMovementsListUseCases useCases{leagueRepository, userRepository, playersRepository,
                                              std::make_shared<MarketsStandardMovementsRouter>(std::move(router))};
    return std::make_shared<MarketsPlayMovementsListViewModel>(
        marketsStandardItems(relay), makeMovementsRepository(listType), leagueRepository, std::move(useCases),
        isVelandra() ? LeagueType::velandra : LeagueType::classic, listType);
}

std::shared_ptr<ui::ViewController> MarketsPlayStandardDIContainer::makeMovementsController(Router router) const {
    using T = MarketsPlayMovementsListType;
    return std::make_shared<MarketsPlayMovementsContainerController>(std::vector<std::shared_ptr<ui::ViewController>>{
        std::make_shared<MarketsPlayMovementsListController>(makeMovementsListViewModel(router, T::movements)),
        std::make_shared<MarketsPlayMovementsListController>(makeMovementsListViewModel(router, T::releasedPlayers))});
}

std::shared_ptr<MarketsPlayStandardMovementDetailNetworkRepository>
MarketsPlayStandardDIContainer::makeTeamMovementsRepository(std::int64_t teamId, MarketsPlayMovementsListType listType) const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayStandardMovementDetailNetworkRepository>(
        std::make_shared<MarketsPlayStandardTeamMovementsService>(item.id, item.division, teamId, listType));
}

std::shared_ptr<MarketsPlayMovementDetailViewModel> MarketsPlayStandardDIContainer::makeTeamDetailViewModel(
    const MarketsPlayMovementsResponse& response, const MarketsTeam& team, MarketsPlayMovementsListType listType) const {
    return std::make_shared<MarketsPlayMovementDetailViewModel>(
        response, MarketsPlayMovementDetailType(team), makeTeamMovementsRepository(team.id, listType), userRepository,
        MarketsPlayMovementDetailUseCases{leagueRepository, userRepository, playersRepository}, relay.value().type);
}

std::shared_ptr<MarketsPlayStandardMovementDetailNetworkRepository>
MarketsPlayStandardDIContainer::makePlayerMovementsRepository(std::int64_t playerId, MarketsPlayMovementsListType listType) const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayStandardMovementDetailNetworkRepository>(
        std::make_shared<MarketsPlayStandardPlayerMovementsService>(item.id, item.division, playerId, listType));
}

std::shared_ptr<MarketsPlayMovementDetailViewModel> MarketsPlayStandardDIContainer::makePlayerDetailViewModel(
    const MarketsPlayMovementsResponse& response, const MarketsPlayer& player, MarketsPlayMovementsListType listType) const {
    return std::make_shared<MarketsPlayMovementDetailViewModel>(
        response, MarketsPlayMovementDetailType(player), makePlayerMovementsRepository(player.id, listType), userRepository,
        MarketsPlayMovementDetailUseCases{leagueRepository, userRepository, playersRepository}, relay.value().type);
}

std::shared_ptr<MarketsPlayRosterRulesViewModel> MarketsPlayStandardDIContainer::makeRosterRulesViewModel(
    const MarketsPlayRosterInfo& rosterInfo, const MarketsPlayRosterOptions& rosterOptions) const {
    MarketsPlayRosterRulesUseCases useCases{std::make_shared<MarketsPlayRosterRulesGetSectionsUseCase>(leagueRepository)};
    return std::make_shared<MarketsPlayRosterRulesViewModel>(useCases, rosterInfo, rosterOptions, relay.value().type);
}

std::shared_ptr<ui::ViewController> MarketsPlayStandardDIContainer::makeRulesController() const {
    return marketsPlayStandardRules(relay.value(), std::make_shared<MarketsPlayStandardRulesGetSectionsUseCase>(
                                                       std::make_shared<MarketsPlayStandardRulesRepository>()));
}

std::shared_ptr<ui::ViewController> MarketsPlayStandardDIContainer::makeMainController(Router router) const {
    auto hub = makeHubController(router);
    auto purchase = std::make_shared<MarketsPlayStandardPurchaseController>(makePurchaseViewModel(router));
    auto release = std::make_shared<MarketsPlayStandardReleasablePlayersController>(makeReleasablePlayersViewModel(router));
    auto movements = makeMovementsController(router);
    auto tabs = MarketsPlayTabBarBuilder::build(hub, purchase, release, movements, sponsorUseCase,
                                                SectionSponsor::Section::standardMarket);
    if (!marketsStandardModuleIsPhone()) return std::make_shared<MarketsPlayTabletContainerController>(tabs);
    return tabs;
}

MarketsPlayStandardCoordinator::MarketsPlayStandardCoordinator(std::shared_ptr<ui::ViewController> root,
                                                               std::shared_ptr<MarketsPlayStandardDIContainer> container)
    : ui::Coordinator<MarketsPlayStandardRoute>(std::move(root)), diContainer(std::move(container)) {}

ui::Transition MarketsPlayStandardCoordinator::prepareTransition(MarketsPlayStandardRoute route) {
    using K = MarketsPlayStandardRoute::Kind;
    switch (route.kind) {
    case K::main: return ui::Transition::push(diContainer->makeMainController(strongRouter()));
    case K::cart:
        if (!route.cartRelay) break;
        return adaptiveNavigationTransition(diContainer->makePurchaseCartController(*route.cartRelay));
    case K::releaseCart:
        if (!route.releaseRelay) break;
        return adaptiveNavigationTransition(diContainer->makeReleaseCartController(*route.releaseRelay));
    case K::teamDetail:
        if (!route.movements || !route.team) break;
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayMovementDetailController>(
            diContainer->makeTeamDetailViewModel(*route.movements, *route.team, route.listType)));
    case K::playerDetail:
        if (!route.movements || !route.player) break;
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayMovementDetailController>(
            diContainer->makePlayerDetailViewModel(*route.movements, *route.player, route.listType)));
    case K::popup:
        if (!route.popupModel) break;
        return ui::Transition::present(std::make_shared<GenericStyleablePopupController>(route.popupModel));
    case K::rosterRules:
        if (!route.rosterInfo || !route.rosterOptions) break;
        return ui::Transition::present(std::make_shared<MarketsPlayRosterRulesController>(
            diContainer->makeRosterRulesViewModel(*route.rosterInfo, *route.rosterOptions)));
    case K::myRoster: {
        if (!route.rosterInfo) break;
        auto model = std::make_shared<MarketsPlayMyRosterViewModel>(MarketsType::standard, *route.rosterInfo,
                                                                    diContainer->playersRepository, diContainer->isVelandra(),
                                                                    route.underOptions);
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayMyRosterController>(model));
    }
    case K::rules: return adaptiveNavigationTransition(diContainer->makeRulesController());
    case K::pop: return ui::Transition::pop();
    }
    return ui::Transition::none();
}

} // namespace drovo
