/*
 * Builds the screens of a smart auction market and moves between them. The market container holds
 * the repositories and the item relay and creates the tabs, while the market coordinator turns
 * routes into transitions. Creating or raising an auction starts a second coordinator with its own
 * navigation controller and its own container, which shares the repositories but works on a
 * snapshot of the item. Results travel back through the relays carried in the route payloads, so
 * the two coordinators need no direct link.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionModule.hpp"

#include <algorithm>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRouters.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRules.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidMarketTabBar.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPopupController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPurchaseState.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlaySmartAuctionRaiseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionList.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListRefresher.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHub.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHubController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRules.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsContainerController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

// The roster service is bound to the item's division and identifier here, so one container serves
// one market. item is passed by const reference and not moved, which makes the evaluation order of
// the two arguments that read it irrelevant.
MarketsPlaySmartAuctionDIContainer::MarketsPlaySmartAuctionDIContainer(
    std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsUserRepository> user,
    std::shared_ptr<MarketsPlayRepository> players, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor,
    const MarketsPlaySmartAuctionItem& item)
    : MarketsPlayKindDIContainer(std::move(league), std::move(user), std::make_shared<NetworkMarketsPlaySmartAuctionRepository>(),
                                 std::move(players),
                                 std::make_shared<MarketsPlayRosterRepository>(
                                     std::make_shared<const MarketsPlaySmartAuctionRosterService>(item.division, item.id)),
                                 std::move(sponsor), item) {}

MarketsPlaySmartAuctionDIContainer::~MarketsPlaySmartAuctionDIContainer() = default;

// Each call gives a new container over the same repositories. relay.value() freezes the item: a
// bid flow keeps the market data it was opened with, even if the relay receives a newer item
// meanwhile.
std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> MarketsPlaySmartAuctionDIContainer::makeBidContainer() const {
    return std::make_shared<MarketsPlaySmartAuctionBidDIContainer>(repository, leagueRepository, playersRepository,
                                                                   rosterRepository, relay.value(), userRepository);
}

// Assembled anew on each call from the shared repositories. The policy is filled in completely,
// rules included, before it is moved into the result.
MarketsPlayKindFlow MarketsPlaySmartAuctionDIContainer::flow() const {
    auto policy = marketsPlayKindPolicy(relay, MarketsType::smartAuction);
    // The rules factory gets the relay and not a copied item.
    policy.makeRules =
        marketsPlayKindRules<MarketsPlaySmartAuctionRulesGetSectionsUseCase, MarketsPlaySmartAuctionRulesRepository>(relay);
    return {{leagueRepository, userRepository, playersRepository, rosterRepository}, std::move(policy)};
}

// Opens the movements of one team or one player. The route must carry its movements: they are
// dereferenced without a check, and supply the first page the detail starts from.
ui::Transition MarketsPlaySmartAuctionDIContainer::movementDetail(const MarketsPlaySmartAuctionRoute& route,
                                                                  WeakRouter router) const {
    const auto item = relay.value();
    // subject is what the detail is about and is moved into the view model below; id is what the
    // service asks for.
    auto [subject, id] = marketsPlayMovementSubject(route);
    const auto listType = marketsPlaySmartAuctionMovementsListType(route.listType);
    std::shared_ptr<MarketsPlaySmartAuctionMovementDetailService> service;
    // Every kind other than teamDetail takes the player service, so a new kind routed here would
    // be treated as a player's.
    if (route.kind == MarketsPlaySmartAuctionRoute::Kind::teamDetail)
        service = std::make_shared<MarketsPlaySmartAuctionTeamMovementsService>(item.id, item.division, id, listType);
    else service = std::make_shared<MarketsPlaySmartAuctionPlayerMovementsService>(item.id, item.division, id, listType);
    // Paged from the first page's cursor on: the next page is page two, appended to page one.
    auto repository =
        std::make_shared<DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository>(std::move(service), "eDate");
    // The opener receives the router, so a closed auction tapped in the detail can be shown by the
    // same coordinator.
    return adaptiveNavigationTransition(
        std::make_shared<MarketsPlaySmartAuctionMovementDetailController>(std::make_shared<MarketsPlayKindOpeningDetailViewModel>(
            *route.movements, std::move(subject), std::move(repository),
            MarketsPlayMovementDetailUseCases{leagueRepository, userRepository, playersRepository}, MarketsType::smartAuction,
            marketsPlaySmartAuctionClosedAuctionOpener(item, std::move(router)))));
}

// Creates all the tabs at once. They share this container's repositories, so purchase, list and
// raise work with the same roster repository.
std::shared_ptr<ui::TabBarController> MarketsPlaySmartAuctionDIContainer::makeTabs(Router router) const {
    MarketsPlayBidMarketTabs tabs;
    tabs.hub = marketsPlayKindBidHubScreen<MarketsPlaySmartAuctionHubController, MarketsPlaySmartAuctionHubLayoutProvider>(
        *this, router);
    // The use case pairs the purchase repository, created just for this tab, with the shared
    // roster.
    tabs.purchase = marketsPlayBidPurchaseTab<MarketsPlaySmartAuctionPurchaseController>(
        *this,
        std::make_shared<MarketsPlaySmartAuctionPurchaseUseCase>(
            std::make_shared<NetworkMarketsPlaySmartAuctionPurchaseRepository>(), rosterRepository),
        router);
    tabs.release = std::make_shared<MarketsPlayReleasePlayersController>(
        flow().makeReleasePicker(std::make_shared<MarketsPlayKindReleaseRouter<MarketsPlaySmartAuctionRoute>>(router),
                                 std::make_shared<MarketsPlaySmartAuctionReleasePlayersRepository>()));
    // The list gets the relay itself, not the item's current value, so a market that is paused or
    // closed later updates its message, clock and refresh control. The refresher is created here
    // and belongs to this one view model.
    tabs.list = std::make_shared<MarketsPlaySmartAuctionListController>(std::make_shared<MarketsPlaySmartAuctionListViewModel>(
        relay, std::make_shared<MarketsPlaySmartAuctionListRefresher>(), router,
        std::make_shared<MarketsPlaySmartAuctionListUseCases>(
            std::make_shared<DefaultMarketsPlaySmartAuctionListNetworkRepository>(),
            std::make_shared<RealmMarketsPlaySmartAuctionListPersistanceRepository>(), leagueRepository, userRepository,
            playersRepository, rosterRepository)));
    // The closed auctions first, the released players second.
    const auto item = relay.value();
    // The type selects what the service requests, how the repository treats it and which kind of
    // list is shown, so the three cannot disagree. Capturing by reference is fine because the
    // lambda is called before makeTabs returns.
    const auto list = [&](MarketsPlaySmartAuctionMovementsListType type) {
        auto repository = std::make_shared<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository>(
            std::make_shared<MarketsPlaySmartAuctionMovementsService>(item.id, item.division, type), type);
        return std::make_shared<MarketsPlaySmartAuctionMovementsListController>(flow().makeMovementsList(
            std::move(repository), makeMarketsPlaySmartAuctionMovementsRouter(router), marketsPlayMovementsListType(type)));
    };
    // The same controller class serves both pages; the order of this vector is the order of the
    // pages.
    tabs.movements = std::make_shared<MarketsPlaySmartAuctionMovementsContainerController>(
        std::vector<std::shared_ptr<ui::ViewController>>{list(MarketsPlaySmartAuctionMovementsListType::auctions),
                                                         list(MarketsPlaySmartAuctionMovementsListType::releasedPlayers)});
    return makeSmartAuctionTabBar(tabs, sponsorUseCase);
}

// ---- coordinator

MarketsPlaySmartAuctionCoordinator::~MarketsPlaySmartAuctionCoordinator() = default;

// Handles the routes specific to smart auctions. nullopt means that the route is not one of these,
// whereas Transition::none() means that it was recognised but has nothing to show, as with a
// createAuction route that carries no payload.
std::optional<ui::Transition> MarketsPlaySmartAuctionCoordinator::ownTransition(const MarketsPlaySmartAuctionRoute& route) {
    using K = MarketsPlaySmartAuctionRoute::Kind;
    const auto& c = *diContainer;
    switch (route.kind) {
    case K::createAuction: {
        if (!route.create) return ui::Transition::none();
        // The coordinator is stored in bidFlow_ because the transition takes just its root
        // controller and the flow's view models get a weak router. As a local it would lose its
        // owner at the end of this case, and later routes of the flow would have no one to run
        // them. A new flow replaces the earlier one.
        bidFlow_ = MarketsPlaySmartAuctionBidCoordinator::create(*route.create, c.makeBidContainer());
        return ui::Transition::present(bidFlow_->rootViewController());
    }
    // The payload comes from the list's view model: the auction's detail, the roster when it could
    // be read, and the relay that reports the end of the raise.
    case K::raise: {
        if (!route.raising) return ui::Transition::none();
        bidFlow_ = MarketsPlaySmartAuctionBidCoordinator::raise(*route.raising, c.makeBidContainer());
        return ui::Transition::present(bidFlow_->rootViewController());
    }
    // A single controller without further steps, so it is presented directly and needs no
    // coordinator of its own.
    case K::auctionDetail:
        if (!route.closedDetail) return ui::Transition::none();
        return ui::Transition::present(std::make_shared<MarketsPlaySmartAuctionMovementsAuctionDetailController>(
            makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel(*route.closedDetail, c.leagueRepository, c.userRepository,
                                                                       c.playersRepository)));
    // Follows a successful opening. The popup is built before any transition runs, from the player
    // and bid in the payload.
    case K::createPopup: {
        if (!route.created) return ui::Transition::none();
        auto popup = std::make_shared<MarketsPlaySmartAuctionCreatePopupController>(
            std::make_shared<MarketsPlaySmartAuctionCreatePopupViewModel>(route.created->freeAgent,
                                                                          c.leagueRepository->underLimit(), route.created->bid,
                                                                          c.flow().isVelandra(), c.sponsorUseCase));
        // The bid flow goes first, then the popup shows over the market.
        return ui::Transition::multiple({ui::Transition::dismiss(), ui::Transition::present(popup)});
    }
    // With nothing presented (a round lookup can fail before any flow shows) this does nothing.
    case K::dismiss: return ui::Transition::dismiss();
    default: return std::nullopt;
    }
}

// Without a league repository the league counts as not velandra.
bool MarketsPlaySmartAuctionBidDIContainer::isVelandra() const {
    return leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
}

// Joins the payload of the create route with the container's repositories. The view model also
// receives a check, held, for finding out whether an opening went through.
std::shared_ptr<MarketsPlayCreateBidViewModel> MarketsPlaySmartAuctionBidDIContainer::makeCreateBidViewModel(
    const MarketsPlaySmartAuctionCreatePayload& payload, MarketsPlaySmartAuctionBidRouter router) const {
    MarketsPlayCreateBidUseCases useCases(std::make_shared<DefaultMarketsPlayCreateBidRepository>(), rosterRepository,
                                          playersRepository, leagueRepository);
    // An opening whose reply never came: the market's running auctions read
    // again say whether one on this player is the team's.
    MarketsPlayCreateBidViewModel::Held held;
    // Without a user repository there is no team to compare with, so held stays empty and the view
    // model is built without the check.
    if (userRepository)
        held = [division = item.division, marketId = item.id, playerId = payload.freeAgent.id, user = userRepository] {
            return DefaultMarketsPlaySmartAuctionListNetworkRepository()
                .auctions(division, marketId)
                .map([playerId, teamId = user->teamId()](
                         const fnd::Result<std::vector<MarketsPlaySmartAuction>>& running) -> fnd::Result<bool> {
                    // A failed read is passed on as a failure. Turning it into false would claim
                    // that the opening did not happen, when in truth it is unknown.
                    if (running.isFailure()) return running.error();
                    // Player and team must match in the same auction. With player 7 and team 5,
                    // the running auctions (player 7, team 3) and (player 9, team 5) give false,
                    // while (player 7, team 5) gives true. An empty list gives false.
                    return std::any_of(running.value().begin(), running.value().end(), [&](const MarketsPlaySmartAuction& a) {
                        return a.playerId == playerId && a.teamId == teamId;
                    });
                });
        };
    // payload.resultRelay takes the outcome back to whoever opened the flow.
    return std::make_shared<MarketsPlayCreateBidViewModel>(payload.freeAgent, isVelandra(), payload.bidModel, payload.roundModel,
                                                           item, std::move(useCases), payload.resultRelay, std::move(router),
                                                           std::move(held));
}

// The raise counterpart of makeCreateBidViewModel. It also uses the market's own repository, and
// passes the roster on as it came, possibly empty.
std::shared_ptr<MarketsPlaySmartAuctionRaiseViewModel> MarketsPlaySmartAuctionBidDIContainer::makeRaiseViewModel(
    const MarketsPlaySmartAuctionRaisePayload& payload, MarketsPlaySmartAuctionBidRouter router) const {
    MarketsPlaySmartAuctionRaiseUseCases useCases(std::make_shared<NetworkMarketsPlaySmartAuctionRaiseRepository>(),
                                                  leagueRepository, repository, rosterRepository);
    // For a raise opened from the auctions list, completionRelay is that list's completeRelay, so
    // reporting here leads to its toast and reload.
    return std::make_shared<MarketsPlaySmartAuctionRaiseViewModel>(
        payload.auction, isVelandra(), payload.rosterInfo, item, std::move(useCases), payload.completionRelay, std::move(router));
}

// The navigation controller is made inside the initialiser because the base class needs it before
// any member exists. diContainer is set after the base, so nothing that runs in the base
// constructor may rely on it.
MarketsPlaySmartAuctionBidCoordinator::MarketsPlaySmartAuctionBidCoordinator(
    MarketsPlaySmartAuctionBidRoute initial, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container)
    : ui::Coordinator<MarketsPlaySmartAuctionBidRoute>(
          [] {
              auto navigation = std::make_shared<ui::NavigationController>();
              // Presented over the full screen, so the market stays in place beneath the flow.
              navigation->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
              return navigation;
          }(),
          std::move(initial)),
      diContainer(std::move(container)) {}

// Creates a coordinator and runs its initial route. start() is separate from the constructor
// because the first route needs diContainer, and has to come when the object is complete and
// already owned by a shared_ptr.
std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> MarketsPlaySmartAuctionBidCoordinator::started(
    MarketsPlaySmartAuctionBidRoute initial, std::shared_ptr<MarketsPlaySmartAuctionBidDIContainer> container) {
    std::shared_ptr<MarketsPlaySmartAuctionBidCoordinator> coordinator(
        new MarketsPlaySmartAuctionBidCoordinator(std::move(initial), std::move(container)));
    coordinator->start();
    return coordinator;
}

// The route is taken by value so that its list of players can be moved out below. The create and
// raise cases dereference their payloads, so such a route must be built with one.
ui::Transition MarketsPlaySmartAuctionBidCoordinator::prepareTransition(MarketsPlaySmartAuctionBidRoute route) {
    using K = MarketsPlaySmartAuctionBidRoute::Kind;
    switch (route.kind) {
    case K::create: {
        // The view model gets a weak router: a strong one would tie the coordinator, its
        // navigation controller and this screen into a cycle that is never freed.
        auto model = diContainer->makeCreateBidViewModel(*route.create, weakRouter());
        // set replaces the navigation stack, making this screen the root of the flow.
        return ui::Transition::set({std::make_shared<MarketsPlayCreateBidController>(std::move(model))});
    }
    case K::raise: {
        auto model = diContainer->makeRaiseViewModel(*route.raising, weakRouter());
        return ui::Transition::set({std::make_shared<MarketsPlaySmartAuctionRaiseController>(std::move(model))});
    }
    // Shows the picker for the player to release on top of the bid. The choice goes back through
    // selectedPlayerToRelease, and the players are moved since the route is not used again.
    case K::addReleasePlayer:
        return marketsPlayKindPromisePicker(std::move(route.releasablePlayers), route.selectedPlayerToRelease,
                                            diContainer->isVelandra(), MarketsType::smartAuction);
    case K::dismiss:
        // The whole flow, picker included: its presenter ends the presentation.
        if (auto presenter = rootViewController()->presentingViewController()) presenter->dismiss(true);
        // The dismissal has been requested from the presenter directly, so no transition is left
        // for the flow's own navigation controller. When nothing presents the flow, the route has
        // no effect.
        return ui::Transition::none();
    }
    // Reached just by a kind that the switch does not list.
    return ui::Transition::none();
}

} // namespace drovo
