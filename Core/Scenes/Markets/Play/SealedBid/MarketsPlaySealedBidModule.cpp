/*
 * Assembles the sealed-bid market's screens and moves between them. The container builds the tab
 * bar and the movements page of a team or player from its shared repositories and the item relay,
 * and the coordinator turns routes into transitions with the help of that same container. Screens
 * that are given the relay can follow reloads, whereas those given an id or an item copy stay with
 * the value read when they were built. The rules sections and the kit resources for these screens
 * are also prepared here.
 */
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCell.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRouters.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRules.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesRows.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDIContainer.hpp"

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHub.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHubController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidListController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOffer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOfferController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOfferPopupController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidPurchase.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidMarketTabBar.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPurchaseState.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"

namespace drovo {

namespace {

// The movements screens' navigation on the market's routes.
class MarketsSealedBidMovementsRouter
    : public MarketsPlayKindMovementsRouter<MarketsPlaySealedBidRoute, MarketsPlayKindMovementsPopups::routed> {
public:
    using MarketsPlayKindMovementsRouter::MarketsPlayKindMovementsRouter;
    // Passes the detail on inside a route, so the coordinator's movementDetail case can build the
    // screen without looking the envelope up again.
    void movementDetail(const MarketsPlaySealedBidMovementDetail& detail) override {
        router_.trigger(MarketsPlaySealedBidRoute::movementDetailOf(detail));
    }
};

} // namespace

MarketsPlaySealedBidDIContainer::~MarketsPlaySealedBidDIContainer() = default;

// Bundles the four shared repositories with the kind's policy, after setting the rules factory so
// that the rules screen gets this market's sections. A new value is built at each call, which is
// why makeTabs and the coordinator can call it inline and keep nothing.
MarketsPlayKindFlow MarketsPlaySealedBidDIContainer::flow() const {
    auto policy = marketsPlayKindPolicy(relay, MarketsType::sealedBid);
    policy.makeRules =
        marketsPlayKindRules<MarketsPlaySealedBidRulesGetSectionsUseCase, MarketsPlaySealedBidRulesRepository>(relay);
    return {{leagueRepository, userRepository, playersRepository, rosterRepository}, std::move(policy)};
}

// Builds the page that lists the movements of one team or one player. Precondition:
// route.movements is set, because it is dereferenced when the view model is made.
ui::Transition MarketsPlaySealedBidDIContainer::movementDetail(const MarketsPlaySealedBidRoute& route, WeakRouter router) const {
    // Read once, so the service and the envelope opener work on the same market and division even
    // if the relay changes later.
    const auto item = relay.value();
    auto [subject, id] = marketsPlayMovementSubject(route);
    // The subject's id alone does not tell teams from players: kind teamDetail marks it as a team
    // id, and other kinds pass false, so one service call serves both pages.
    const bool isTeam = route.kind == MarketsPlaySealedBidRoute::Kind::teamDetail;
    // Paged from the first page's cursor on: the next page is page two, appended to page one.
    auto repository = std::make_shared<DefaultMarketsPlayMovementDetailNetworkRepository>(
        makeMarketsPlaySealedBidSubjectMovementsService(item.id, item.division, id, isTeam, route.listType), "eDate");
    const MarketsPlayMovementDetailUseCases useCases{leagueRepository, userRepository, playersRepository};
    // Must be made before the view model below, which moves subject away; the opener would
    // otherwise receive a moved-from value.
    auto open = marketsPlaySealedBidEnvelopeOpener(subject, useCases, item, std::move(router));
    return adaptiveNavigationTransition(
        std::make_shared<MarketsPlaySealedBidMovementDetailsController>(std::make_shared<MarketsPlayKindOpeningDetailViewModel>(
            *route.movements, std::move(subject), std::move(repository), useCases, MarketsType::sealedBid, std::move(open))));
}

// Builds all the tabs at once against one router, then hands them to the tab bar with the sponsor
// use case. The relay must already hold the opened market, because the movements repositories take
// its id and division during this call.
std::shared_ptr<ui::TabBarController> MarketsPlaySealedBidDIContainer::makeTabs(Router router) const {
    MarketsPlayBidMarketTabs tabs;
    tabs.hub =
        marketsPlayKindBidHubScreen<MarketsPlaySealedBidHubController, MarketsPlaySealedBidHubLayoutProvider>(*this, router);
    tabs.purchase = marketsPlayBidPurchaseTab<MarketsPlaySealedBidPurchaseController>(
        *this,
        std::make_shared<MarketsPlaySealedBidPurchaseUseCase>(std::make_shared<NetworkMarketsPlaySealedBidPurchaseRepository>(),
                                                              rosterRepository, playersRepository),
        router);
    // The generic kind flow supplies the picker; the route type and the release repository are
    // what tie it to sealed bids.
    tabs.release = std::make_shared<MarketsPlayReleasePlayersController>(
        flow().makeReleasePicker(std::make_shared<MarketsPlayKindReleaseRouter<MarketsPlaySealedBidRoute>>(router),
                                 std::make_shared<MarketsPlaySealedBidReleasePlayersRepository>()));
    // Gets the relay itself instead of a snapshot, so the list can react when the item changes.
    tabs.list = std::make_shared<MarketsPlaySealedBidListController>(std::make_shared<MarketsPlaySealedBidListViewModel>(
        relay, router,
        std::make_shared<MarketsPlaySealedBidListUseCases>(std::make_shared<DefaultMarketsPlaySealedBidListNetworkRepository>(),
                                                           leagueRepository, userRepository, playersRepository,
                                                           rosterRepository)));
    // The closed envelopes first, the released players second.
    const auto item = relay.value();
    // The closed list and the released list each get their own movements router, but both wrap the
    // same router, so their routes end up in the same coordinator.
    auto movementsRouter = std::make_shared<MarketsSealedBidMovementsRouter>(router);
    // The view model receives the relay, but its repository is bound to the id and division read
    // above, so a changed relay value does not redirect its requests to another market.
    auto closed = std::make_shared<MarketsPlaySealedBidMovementsListViewModel>(
        relay, std::make_shared<MarketsPlaySealedBidMovementsNetworkRepository>(item.id, item.division), leagueRepository,
        std::make_shared<MarketsPlaySealedBidMovementsListUseCases>(leagueRepository, userRepository, playersRepository,
                                                                    movementsRouter),
        flow().isVelandra());
    tabs.movements = std::make_shared<MarketsPlayMovementsContainerController>(std::vector<std::shared_ptr<ui::ViewController>>{
        std::make_shared<MarketsPlaySealedBidMovementsListController>(std::move(closed)),
        std::make_shared<MarketsPlayMovementsListController>(flow().makeMovementsList(
            std::make_shared<MarketsPlaySealedBidMovementsReleasesNetworkRepository>(item.id, item.division),
            std::make_shared<MarketsSealedBidMovementsRouter>(router), MarketsPlayMovementsListType::releasedPlayers))});
    return makeSealedBidTabBar(tabs, sponsorUseCase);
}

// ---- coordinator

std::optional<ui::Transition> MarketsPlaySealedBidCoordinator::ownTransition(const MarketsPlaySealedBidRoute& route) {
    using K = MarketsPlaySealedBidRoute::Kind;
    // A reference, so screens opened by a route share the container's repositories with the tabs,
    // and relay.value() gives the item at the time of the route, not the one present when the
    // coordinator was made.
    const auto& c = *diContainer;
    // Two kinds of empty answer are kept apart: Transition::none() means the route is known but
    // lacks what it needs, while nullopt tells the caller that the kind is not handled here.
    switch (route.kind) {
    case K::offer:
        // Both optionals are dereferenced below, so a route without either one opens nothing.
        if (!route.offerModel || !route.resultRelay) return ui::Transition::none();
        // Over a copy of the item current now: later reloads do not reach an open offer.
        return adaptiveNavigationTransition(
            std::make_shared<MarketsPlaySealedBidOfferController>(std::make_shared<MarketsPlaySealedBidOfferViewModel>(
                *route.offerModel, c.flow().isVelandra(), c.relay.value(),
                MarketsPlaySealedBidOfferUseCases(std::make_shared<DefaultMarketsPlaySealedBidOfferRepository>(),
                                                  c.rosterRepository, c.playersRepository, c.leagueRepository),
                *route.resultRelay, strongRouter(),
                MarketsPlaySealedBidOfferViewModel::serverHeld(c.relay.value(), *route.offerModel))));
    // No repository is consulted for the choices: the candidates and the player already selected
    // come with the route, so whoever triggers it must fill them in.
    case K::addReleasePlayer:
        return marketsPlayKindPromisePicker(route.releasablePlayers, route.selectedPlayerToRelease, c.flow().isVelandra(),
                                            MarketsType::sealedBid);
    case K::movementDetail:
        // The detail is dereferenced below; the view model then makes its own copy, so the route
        // need not outlive this call.
        if (!route.movementDetail) return ui::Transition::none();
        return adaptiveNavigationTransition(std::make_shared<MarketsPlaySealedBidMovementDetailController>(
            std::make_shared<MarketsPlaySealedBidMovementDetailViewModel>(
                *route.movementDetail,
                MarketsPlaySealedBidMovementDetailUseCases{c.leagueRepository, c.userRepository, c.playersRepository})));
    case K::offerPopup: {
        if (!route.sent) return ui::Transition::none();
        // Created before the transitions run, from the player and bid stored in the route, so the
        // popup does not depend on the offer screen that is about to close.
        auto popup =
            std::make_shared<MarketsPlaySealedBidOfferPopupController>(std::make_shared<MarketsPlaySealedBidOfferPopupViewModel>(
                route.sent->freeAgent, route.sent->bid, c.flow().isVelandra(), c.leagueRepository->underLimit(),
                c.sponsorUseCase));
        // The offer screen goes first, as `offer` showed it, then the popup shows over the market.
        return ui::Transition::multiple(
            {!marketsPlayIsPhone() ? ui::Transition::dismiss() : ui::Transition::pop(), ui::Transition::present(popup)});
    }
    case K::pop:
        // A screen shown modally (the offer on a tablet) is dismissed; a pushed one popped.
        if (rootViewController()->presentedViewController()) return ui::Transition::dismiss();
        return ui::Transition::pop();
    default: return std::nullopt;
    }
}

// ---- rules

std::vector<MarketsPlayRulesSection> MarketsPlaySealedBidRulesGetSectionsUseCase::sections(
    const MarketsPlaySealedBidItem& item) const {
    // The common bid rows come first; the row on showing sealed bids is appended, so it is the
    // last of those handed to datesSection.
    auto rows = marketsPlayBidRulesRows(item);
    rows.push_back(marketsPlayBidRulesRow("markets.sealedBid_showPlayer.title", marketsPlayBidRulesYesNo(item.showSealedBid)));
    auto result = datesSection(item, {}, rows);
    MarketsPlayRulesSection rounds{MarketsPlayRulesSectionType::header(localizedString("markets.sealedBid.rounds_name")), {}};
    // Adds one row per round in the item's own order, with its formatted start and end and its
    // roles. Three rounds give three rows; an item without rounds still gets the section, with a
    // header and no rows.
    for (const auto& round : item.rounds)
        rounds.items.push_back(MarketsPlayRulesCellType::sealedBidRound(
            {marketsPlayRulesDate(round.startDate), marketsPlayRulesDate(round.endDate), round.roles}));
    // Appended after what datesSection returned, so the rounds close the rules screen's list of
    // sections.
    result.push_back(std::move(rounds));
    return result;
}

// ---- resources

void registerMarketsPlaySealedBidResources() {
    // The offer screen registers its own layout, while the images and the colour are registered by
    // name, so a name changed here must also change wherever it is looked up.
    MarketsPlaySealedBidOfferController::registerLayout();
    registerMarketsImages({"markets_play_sealed_bid_running_envelope", "markets_play_sealed_bid_scheduled_envelope",
                           "markets_play_add_offer_icon", "markets_play_delete"},
                          24, 24);
    // The scheduled rounds' indicator, when the probable line-ups have not registered it.
    registerMarketsColors({{"starterLow", 0x8A94A6, 0xA5AEBD}});
}

} // namespace drovo
