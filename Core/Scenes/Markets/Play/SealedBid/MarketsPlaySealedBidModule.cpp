#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRouters.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRules.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayAdaptiveNavigation.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRefreshFantaTeamsUseCase.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromiseListController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromiseListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHub.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidListController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailUseCases.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailsController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetailsViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovements.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferPopupController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferPopupViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidPurchase.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidPurchaseViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRules.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidMarketTabBar.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPurchaseState.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

bool sealedBidIsPad() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::pad; }

// The movements screens' navigation on the market's routes.
class MarketsSealedBidMovementsRouter
    : public MarketsPlayKindMovementsRouter<MarketsPlaySealedBidRoute, MarketsPlayKindMovementsPopups::routed> {
public:
    using MarketsPlayKindMovementsRouter::MarketsPlayKindMovementsRouter;
    void movementDetail(const MarketsPlaySealedBidMovementDetail& detail) override {
        router_.trigger(MarketsPlaySealedBidRoute::movementDetailOf(detail));
    }
};

} // namespace

MarketsPlaySealedBidDIContainer::~MarketsPlaySealedBidDIContainer() = default;

std::shared_ptr<MarketsPlaySealedBidOfferViewModel> MarketsPlaySealedBidDIContainer::makeOfferViewModel(
    const MarketsPlaySealedBidOffer& offer, MarketsPlaySealedBidOfferResultRelay resultRelay, Router router) const {
    MarketsPlaySealedBidOfferUseCases useCases(std::make_shared<DefaultMarketsPlaySealedBidOfferRepository>(), rosterRepository,
                                               playersRepository, leagueRepository);
    return std::make_shared<MarketsPlaySealedBidOfferViewModel>(offer, flow().isVelandra(), relay.value(),
                                                                std::move(useCases), std::move(resultRelay), std::move(router));
}

MarketsPlayKindFlow MarketsPlaySealedBidDIContainer::flow() const {
    auto policy = marketsPlayKindPolicy(relay, MarketsType::sealedBid, SectionSponsor::Section::sealedBidsMarket);
    policy.makeRules = marketsPlayKindRules<MarketsPlaySealedBidRulesGetSectionsUseCase, MarketsPlaySealedBidRulesRepository>(relay);
    return {{leagueRepository, userRepository, playersRepository, rosterRepository, sponsorUseCase}, std::move(policy)};
}

std::shared_ptr<MarketsPlaySealedBidListUseCases> MarketsPlaySealedBidDIContainer::makeListUseCases() const {
    return std::make_shared<MarketsPlaySealedBidListUseCases>(std::make_shared<DefaultMarketsPlaySealedBidListNetworkRepository>(),
                                                              leagueRepository, userRepository, playersRepository,
                                                              rosterRepository);
}

std::shared_ptr<MarketsPlaySealedBidMovementsListViewModel> MarketsPlaySealedBidDIContainer::makeMovementsListViewModel(
    Router router) const {
    const auto item = relay.value();
    auto useCases = std::make_shared<MarketsPlaySealedBidMovementsListUseCases>(
        leagueRepository, userRepository, playersRepository, std::make_shared<MarketsSealedBidMovementsRouter>(std::move(router)));
    return std::make_shared<MarketsPlaySealedBidMovementsListViewModel>(
        relay, std::make_shared<MarketsPlaySealedBidMovementsNetworkRepository>(item.id, item.division), leagueRepository,
        std::move(useCases), flow().isVelandra());
}

std::shared_ptr<MarketsPlayMovementsContainerController> MarketsPlaySealedBidDIContainer::makeMovementsController(
    Router router) const {
    return std::make_shared<MarketsPlayMovementsContainerController>(std::vector<std::shared_ptr<ui::ViewController>>{
        std::make_shared<MarketsPlaySealedBidMovementsListController>(makeMovementsListViewModel(router)),
        std::make_shared<MarketsPlayMovementsListController>(flow().makeMovementsList(
            std::make_shared<MarketsPlaySealedBidMovementsReleasesNetworkRepository>(relay.value().id, relay.value().division),
            std::make_shared<MarketsSealedBidMovementsRouter>(router), MarketsPlayMovementsListType::releasedPlayers))});
}

ui::Transition MarketsPlaySealedBidDIContainer::movementDetail(const MarketsPlaySealedBidRoute& route, WeakRouter router) const {
    const auto item = relay.value();
    auto [subject, id] = marketsPlayMovementSubject(route);
    const bool isTeam = route.kind == MarketsPlaySealedBidRoute::Kind::teamDetail;
    // Paged from the first page's cursor on: the next page is page two, appended to page one.
    auto repository = std::make_shared<DefaultMarketsPlayMovementDetailNetworkRepository>(
        makeMarketsPlaySealedBidSubjectMovementsService(item.id, item.division, id, isTeam, route.listType), "eDate");
    return adaptiveNavigationTransition(std::make_shared<MarketsPlaySealedBidMovementDetailsController>(
        std::make_shared<MarketsPlaySealedBidMovementDetailsViewModel>(
            *route.movements, std::move(subject), std::move(repository), userRepository,
            MarketsPlayMovementDetailUseCases{leagueRepository, userRepository, playersRepository}, item, std::move(router))));
}

std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel> MarketsPlaySealedBidDIContainer::makeMovementDetailViewModel(
    const MarketsPlaySealedBidMovementDetail& detail) const {
    return std::make_shared<MarketsPlaySealedBidMovementDetailViewModel>(
        detail, MarketsPlaySealedBidMovementDetailUseCases{leagueRepository, userRepository, playersRepository});
}

std::shared_ptr<MarketsPlaySealedBidMovementDetailController> MarketsPlaySealedBidDIContainer::makeMovementDetailController(
    const MarketsPlaySealedBidMovementDetail& detail) const {
    return std::make_shared<MarketsPlaySealedBidMovementDetailController>(makeMovementDetailViewModel(detail));
}

std::shared_ptr<ui::TabBarController> MarketsPlaySealedBidDIContainer::makeTabs(Router router) const {
    MarketsPlayBidMarketTabs tabs;
    tabs.hub = marketsPlayKindBidHubScreen<MarketsPlaySealedBidHubController, MarketsPlaySealedBidHubLayoutProvider>(*this, router);
    tabs.purchase = marketsPlayBidPurchaseTab<MarketsPlaySealedBidPurchaseController, NetworkMarketsPlaySealedBidPurchaseRepository>(
        *this, std::make_shared<MarketsPlaySealedBidPurchaseUseCase>(std::make_shared<NetworkMarketsPlaySealedBidPurchaseRepository>(), rosterRepository, playersRepository), router);
    tabs.release = std::make_shared<MarketsPlayReleasePlayersController>(
        flow().makeReleasePicker(std::make_shared<MarketsPlayKindReleaseRouter<MarketsPlaySealedBidRoute>>(router),
                                 std::make_shared<MarketsPlaySealedBidReleasePlayersRepository>()));
    tabs.list = std::make_shared<MarketsPlaySealedBidListController>(
        std::make_shared<MarketsPlaySealedBidListViewModel>(relay, leagueRepository, router, userRepository, makeListUseCases()));
    tabs.movements = makeMovementsController(router);
    return makeSealedBidTabBar(tabs, sponsorUseCase);
}

// ---- coordinator

std::optional<ui::Transition> MarketsPlaySealedBidCoordinator::ownTransition(const MarketsPlaySealedBidRoute& route) {
    using K = MarketsPlaySealedBidRoute::Kind;
    const auto& c = *diContainer;
    switch (route.kind) {
    case K::offer:
        if (!route.offerModel || !route.resultRelay) return ui::Transition::none();
        return adaptiveNavigationTransition(std::make_shared<MarketsPlaySealedBidOfferController>(
            c.makeOfferViewModel(*route.offerModel, *route.resultRelay, strongRouter())));
    case K::addReleasePlayer: {
        if (!route.selectedPlayerToRelease) return ui::Transition::none();
        auto model = std::make_shared<MarketsPlayReleasePromiseListViewModel>(
            route.releasablePlayers, *route.selectedPlayerToRelease, c.flow().isVelandra(),
            MarketsType::sealedBid);
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayReleasePromiseListController>(model));
    }
    case K::movementDetail:
        if (!route.movementDetail) return ui::Transition::none();
        return adaptiveNavigationTransition(c.makeMovementDetailController(*route.movementDetail));
    case K::offerPopup: {
        if (!route.sent) return ui::Transition::none();
        auto popup = std::make_shared<MarketsPlaySealedBidOfferPopupController>(std::make_shared<MarketsPlaySealedBidOfferPopupViewModel>(
            route.sent->freeAgent, route.sent->bid, c.flow().isVelandra(), c.leagueRepository->underLimit(),
            c.sponsorUseCase));
        // The offer screen goes first, as `offer` showed it, then the popup shows over the market.
        return ui::Transition::multiple(
            {sealedBidIsPad() ? ui::Transition::dismiss() : ui::Transition::pop(), ui::Transition::present(popup)});
    }
    case K::pop:
        // A screen shown modally (the offer on a tablet) is dismissed; a pushed one popped.
        if (rootViewController()->presentedViewController()) return ui::Transition::dismiss();
        return ui::Transition::pop();
    default: return std::nullopt;
    }
}

} // namespace drovo
