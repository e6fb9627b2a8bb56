/*
 * Feeds the free-agent tab of a smart auction and leads from a tapped player to the create screen.
 * State requests the market's players, the use case keeps those called by a round that has not
 * ended, and a tap fetches the player's round before routing. State reads the current item from
 * the owner's itemRelay, so it has to be bound to its view model before any request, which the
 * constructor does. The release of players is a separate request that shares nothing with this
 * flow.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchaseController.hpp"

#include <set>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidRoutes.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTopPlayersRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPurchaseState.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// Takes raw ids and runs the same join that freeAgents applies to a server answer.
std::vector<MarketsPlayGenericFreeAgent> NetworkMarketsPlaySmartAuctionPurchaseRepository::storedFreeAgents(
    const std::vector<std::int64_t>& ids, bool isVelandra) {
    // Each id keeps its index, so ids {5, 3} become identifiers 5 and 3; order and duplicates
    // reach the join unchanged.
    std::vector<MarketsPlayerIdentifier> identifiers(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) identifiers[i].value = ids[i];
    return marketsPlayKindJoinFreeAgents(identifiers, isVelandra);
}

rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>>
NetworkMarketsPlaySmartAuctionPurchaseRepository::freeAgents(const std::string& division, const std::string& marketId,
                                                             bool isVelandra) const {
    MarketsPlaySmartAuctionFreeAgentsService service(division, marketId);
    return marketsPlayRequestAs<std::vector<MarketsPlayGenericFreeAgent>>(
        service, [isVelandra](const std::vector<MarketsPlayerIdentifier>& identifiers) {
            // isVelandra is captured by value because the answer comes after freeAgents has
            // returned.
            return marketsPlayKindJoinFreeAgents(identifiers, isVelandra);
        });
}

rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> NetworkMarketsPlaySmartAuctionPurchaseRepository::getRound(
    const std::string& division, const std::string& marketId, MarketsPlayerRole role) const {
    return marketsPlaySmartAuctionRoundRequest(division, marketId, role);
}

std::vector<MarketsPlayGenericFreeAgent> MarketsPlaySmartAuctionPurchaseUseCase::auctionableFreeAgents(
    const std::vector<MarketsPlayGenericFreeAgent>& freeAgents, const MarketsPlaySmartAuctionItem& item, bool isVelandra) {
    // Read once, so that all rounds are measured against the same instant; without a server time
    // the local clock stands in.
    const auto now = TimerManager::shared().serverNow().value_or(fnd::Date::now());
    std::set<MarketsPlayerRole> allowed;
    // Only the end is tested, and strictly: with the clock at 10:00, a round ending at 10:00 adds
    // nothing while one ending at 12:00 adds its roles. The set merges roles called by several
    // rounds.
    for (const auto& round : item.rounds)
        if (round.endDate > now) allowed.insert(round.roles.begin(), round.roles.end());
    std::vector<MarketsPlayGenericFreeAgent> out;
    // Walks the input in order, so the result keeps the order of the list it was given.
    for (const auto& agent : freeAgents)
        if (marketsPlayBidRoleAllowed(agent, isVelandra, allowed)) out.push_back(agent);
    return out;
}

rx::Observable<fnd::Result<MarketsPlayCreateBidRoundModel>> MarketsPlaySmartAuctionPurchaseUseCase::getRound(
    const std::string& division, const std::string& marketId, const MarketsPlayGenericFreeAgent& freeAgent,
    bool isVelandra) const {
    // The lambda holds the arguments and this by reference, so it is valid only until getRound
    // returns.
    return marketsPlaySmartAuctionPlayerRound(
        freeAgent, isVelandra, [&](MarketsPlayerRole role) { return repository->getRound(division, marketId, role); });
}

// Sends all the players in one POST: ids 7 and 9 with release values 12 and 3 give the items {7,
// 12} and {9, 3}. An empty list is not caught here and still makes a request, with an empty body.
rx::Observable<fnd::VoidResult> MarketsPlaySmartAuctionReleasePlayersRepository::releasePlayers(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::string& division, const std::string& marketId) const {
    std::vector<MarketsPlaySmartAuctionReleasePlayerRequestItem> body;
    body.reserve(players.size());
    for (const auto& player : players) body.push_back({player.playerModel.id, player.releaseValue});
    MarketsPlaySmartAuctionReleasePlayersService service(http::HTTPMethod::post, division, marketId, std::move(body));
    return marketsPlayDone(marketsPlayRequest(service));
}

MarketsPlayEmptyViewModel marketsPlaySmartAuctionPurchaseEmptyViewModel(MarketsPlaySmartAuctionState state, bool isOtherDivision,
                                                                        bool isListEmpty) {
    // The three texts cover a market with no round left, a closed one and a search without
    // results; the choice among them is left to the shared helper.
    return marketsPlayKindBidEmpty(state, {"Nessuna tornata in programma", "markets_placeholder_cart", false}, isOtherDivision,
                                   localizedString("markets_play.empty.closed_generic"), isListEmpty,
                                   {localizedString("markets.search.no_results"), "markets_placeholder_search", false});
}

// The working half of the view model, reached through owner. Its callbacks receive State as a
// parameter instead of capturing it, so a request need not hold it.
struct MarketsPlaySmartAuctionPurchaseViewModel::State
    : MarketsPlayBidPurchaseState<State, MarketsPlaySmartAuctionPurchaseViewModel, MarketsPlaySmartAuctionItem,
                                  MarketsPlaySmartAuctionState, ui::StrongRouter<MarketsPlaySmartAuctionRoute>,
                                  MarketsPlaySmartAuctionCreateResultRelay> {
    static constexpr bool waitsForScreen = true;
    static constexpr bool reloadsOnNewItem = false;

    static MarketsPlaySmartAuctionState stateOf(const MarketsPlaySmartAuctionItem& item) { return item.state(); }
    static MarketsPlayEmptyViewModel emptyViewModelOf(MarketsPlaySmartAuctionState state, bool isOtherDivision,
                                                      bool isListEmpty) {
        return marketsPlaySmartAuctionPurchaseEmptyViewModel(state, isOtherDivision, isListEmpty);
    }

    void loadList(const MarketsPlaySmartAuctionItem& item) {
        // Fixed before the request, so the join and the later role filter treat the league in the
        // same way.
        const bool velandra = isVelandra();
        request(listRequest, owner->useCase->repository->freeAgents(item.division, item.id, velandra),
                [velandra](State& self, const fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>& result) {
                    // nullopt marks a failed load and keeps it apart from a list that loaded
                    // empty; the error itself is dropped here.
                    if (!result) return self.listLoaded(std::nullopt);
                    // The item is read again from the relay, not taken from the request: rounds
                    // that changed or ended while the answer was on its way are judged as they are
                    // now.
                    self.listLoaded(MarketsPlaySmartAuctionPurchaseUseCase::auctionableFreeAgents(
                        result.value(), self.owner->itemRelay.value(), velandra));
                });
    }

    // Common end of a failed round request and a failed creation: the router is sent a dismiss,
    // then the error becomes a toast.
    void failed(const fnd::Error& error) {
        router.trigger(MarketsPlaySmartAuctionRoute::dismiss());
        toast.onNext(std::pair{ToastView::ToastType::marketsError, marketsErrorMessage(error)});
    }

    // Turns the indicator on before asking for the round; the answer turns it off before looking
    // at the result, so success and failure both clear it.
    void open(const MarketsPlayGenericPurchaseCellViewModel& row) {
        showActivityIndicator.onNext(true);
        const auto item = owner->itemRelay.value();
        // Copied because the callback needs the player after the row reference may have gone.
        const auto player = row.player;
        request(openRequest, owner->useCase->getRound(item.division, item.id, player, isVelandra()),
                [player](State& self, const fnd::Result<MarketsPlayCreateBidRoundModel>& round) {
                    self.showActivityIndicator.onNext(false);
                    if (!round) return self.failed(round.error());
                    // Pairs the round just received with an opening bid worked out from the
                    // credits held at this moment. createResultRelay travels along so that the
                    // create screen can report its outcome back.
                    MarketsPlaySmartAuctionCreatePayload payload{player, MarketsPlayCreateBidModel::opening(self.credits),
                                                                 round.value(), self.createResultRelay};
                    // Holds State weakly, so a pending route does not keep it alive, and copies
                    // the payload, which is local to the callback.
                    marketsPlayRouteOnMain(self.weak_from_this(),
                                           [payload](State&) { return MarketsPlaySmartAuctionRoute::createAuction(payload); });
                });
    }

    // A failure goes no further than failed(); only a success shows the popup and asks for fresh
    // data.
    void created(const fnd::Result<MarketsPlaySmartAuctionCreated>& result) {
        if (!result) return failed(result.error());
        marketsPlayRouteOnMain(weak_from_this(),
                               [value = result.value()](State&) { return MarketsPlaySmartAuctionRoute::createPopup(value); });
        refreshData.accept(rx::Void{});
    }
};

MarketsPlaySmartAuctionPurchaseViewModel::MarketsPlaySmartAuctionPurchaseViewModel(
    rx::BehaviorRelay<MarketsPlaySmartAuctionItem> relay, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<MarketsPlaySmartAuctionPurchaseUseCase> purchaseUseCase,
    std::shared_ptr<MarketsPlayFreeAgentsFilter> engine, std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> barModel,
    ui::StrongRouter<MarketsPlaySmartAuctionRoute> router)
    : MarketsPlayBidPurchaseModelOf(std::make_shared<State>(), std::move(relay), std::move(league), std::move(user),
                                    std::move(purchaseUseCase), std::move(engine), std::move(barModel)) {
    // The cast relies on the initializer above, which put a State into channels_. Binding waits
    // for the constructor body because the base must hold State before it is given this.
    std::static_pointer_cast<State>(channels_)->bind(this, std::move(router));
}

// ---- screen

MarketsPlaySmartAuctionPurchaseController::MarketsPlaySmartAuctionPurchaseController(
    std::shared_ptr<MarketsPlaySmartAuctionPurchaseViewModel> model)
    : MarketsPlayBidPurchaseController(typeName, model), viewModel(std::move(model)) {}

void MarketsPlaySmartAuctionPurchaseController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    // Reports that the tab is off screen, which loading depends on; an override that drops this
    // call would leave the model believing it is still visible.
    leftScreen();
}

} // namespace drovo
