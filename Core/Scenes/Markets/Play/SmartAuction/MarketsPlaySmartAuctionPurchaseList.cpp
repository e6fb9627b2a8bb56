/*
 * Drives the free-agent purchase tab and decides which empty view covers it. Loading goes through
 * the repository and then the use case's role filter; opening a row goes through the use case's
 * round request to the router. Answers come back into State, which takes the current item from the
 * owner's relay and publishes through the channels it shares with the view model. The constructor
 * has to bind State before any of this can run.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchaseList.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidRoutes.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchaseViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPurchaseState.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// The market's state outranks the list: paused with an empty list gives the cart view, not "no
// results". Only a running market looks at isListEmpty.
MarketsPlayEmptyViewModel marketsPlaySmartAuctionPurchaseEmptyViewModel(MarketsPlaySmartAuctionState state,
                                                                        bool isOtherDivision, bool isListEmpty) {
    using S = MarketsPlaySmartAuctionState;
    switch (state) {
    // This text is the same for the user's own division and for another one, as isOtherDivision is
    // not consulted here.
    case S::noRemainingRounds: return {"Nessuna tornata in programma", "markets_placeholder_cart", false};
    case S::paused:
    case S::closed:
        // Translates the state into its generic counterpart; the closed text is handed over in
        // both cases, and the helper also learns whether the division is another one.
        return MarketsPlayEmptyViewModel::cart(state == S::paused ? MarketsPlayGenericState::paused : MarketsPlayGenericState::closed,
                                               isOtherDivision, localizedString("markets_play.empty.closed_generic"));
    // Leaves the switch so that the list decides below. There is no default, so a state added
    // later needs its own case or it will be treated as running.
    case S::running: break;
    }
    if (isListEmpty) return {localizedString("markets.search.no_results"), "markets_placeholder_search", false};
    // Running with players to show: the texts are blank and the last field, true only here, hides
    // the view.
    return {"", "", true};
}

// Supplies the steps specific to smart auctions, while the base template, given State itself as
// its first argument, holds the common ones such as request and listLoaded.
struct MarketsPlaySmartAuctionPurchaseViewModel::State
    : MarketsPlayBidPurchaseState<State, MarketsPlaySmartAuctionPurchaseViewModel, MarketsPlaySmartAuctionItem,
                                  MarketsPlaySmartAuctionState, ui::StrongRouter<MarketsPlaySmartAuctionRoute>,
                                  MarketsPlaySmartAuctionCreateResultRelay> {
    static constexpr bool waitsForScreen = true;
    static constexpr bool reloadsOnNewItem = false;

    static MarketsPlaySmartAuctionState stateOf(const MarketsPlaySmartAuctionItem& item) { return item.state(); }
    static MarketsPlayEmptyViewModel emptyViewModelOf(MarketsPlaySmartAuctionState state, bool isOtherDivision, bool isListEmpty) {
        return marketsPlaySmartAuctionPurchaseEmptyViewModel(state, isOtherDivision, isListEmpty);
    }
    rx::Observable<std::optional<MarketsPlayRosterInfo>> rosterInfoRequest() const { return owner->useCase->rosterInfo(); }

    // Requests the players for the item's division and market; the answer is filtered only after
    // it arrives, since the set of open rounds depends on the time.
    void loadList(const MarketsPlaySmartAuctionItem& item) {
        const bool velandra = isVelandra();
        request(listRequest, owner->repository->freeAgents(item.division, item.id, velandra),
                [velandra](State& self, const fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>& result) {
                    // A failure is passed on as "no list" rather than as an empty vector, so the
                    // two can be told apart.
                    if (!result) return self.listLoaded(std::nullopt);
                    // Uses the relay's latest item, which may be newer than the one the request
                    // was made for.
                    self.listLoaded(MarketsPlaySmartAuctionPurchaseUseCase::auctionableFreeAgents(
                        result.value(), self.owner->itemRelay.value(), velandra));
                });
    }

    void failed(const fnd::Error& error) {
        router.trigger(MarketsPlaySmartAuctionRoute::dismiss());
        toast.onNext(std::pair{ToastView::ToastType::marketsError, marketsErrorMessage(error)});
    }

    // The row only supplies the player; market and division come from the current item. Nothing is
    // routed until the round is known, because the create screen's payload needs it.
    void open(const MarketsPlayGenericPurchaseCellViewModel& row) {
        showActivityIndicator.onNext(true);
        const auto item = owner->itemRelay.value();
        const auto player = row.player;
        request(openRequest, owner->useCase->getRound(item.division, item.id, player, isVelandra()),
                [player](State& self, const fnd::Result<MarketsPlayCreateBidRoundModel>& round) {
                    // Must stay ahead of the error check, or a failed round would leave the
                    // indicator running.
                    self.showActivityIndicator.onNext(false);
                    if (!round) return self.failed(round.error());
                    // The credits are those held when the answer arrives, not those at the time of
                    // the tap.
                    MarketsPlaySmartAuctionCreatePayload payload{player, MarketsPlayCreateBidModel::opening(self.credits),
                                                                 round.value(), self.createResultRelay};
                    marketsPlayRouteOnMain(self.weak_from_this(),
                                           [payload](State&) { return MarketsPlaySmartAuctionRoute::createAuction(payload); });
                });
    }

    // Handles the outcome of the create screen. The popup needs the created auction, so its value
    // is copied into the closure that runs later.
    void created(const fnd::Result<MarketsPlaySmartAuctionCreated>& result) {
        if (!result) return failed(result.error());
        marketsPlayRouteOnMain(weak_from_this(),
                               [value = result.value()](State&) { return MarketsPlaySmartAuctionRoute::createPopup(value); });
        // Asks for a reload after a creation only; a failed one leaves the list as it was.
        refreshData.accept(rx::Void{});
    }
};

MarketsPlaySmartAuctionPurchaseViewModel::MarketsPlaySmartAuctionPurchaseViewModel(
    rx::BehaviorRelay<MarketsPlaySmartAuctionItem> relay, std::shared_ptr<MarketsPlaySmartAuctionPurchaseRepository> repo,
    std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsUserRepository> user,
    std::shared_ptr<MarketsPlaySmartAuctionPurchaseUseCase> purchaseUseCase, std::shared_ptr<MarketsPlayFreeAgentsFilter> engine,
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> barModel, ui::StrongRouter<MarketsPlaySmartAuctionRoute> router)
    : MarketsPlayBidPurchaseModelOf(std::make_shared<State>(), std::move(relay), std::move(repo), std::move(league),
                                    std::move(user), std::move(purchaseUseCase), std::move(engine), std::move(barModel)) {
    // State exists before the view model does, so it gets its owner and router here, once the base
    // has been built around it.
    std::static_pointer_cast<State>(channels_)->bind(this, std::move(router));
}

// ---- screen

MarketsPlaySmartAuctionPurchaseController::MarketsPlaySmartAuctionPurchaseController(std::shared_ptr<MarketsPlaySmartAuctionPurchaseViewModel> model)
    : MarketsPlayBidPurchaseController(typeName, model, model->filterViewModel), viewModel(std::move(model)) {}

// Lets the base finish its own work first, then marks the tab as left so that loading can take
// account of it.
void MarketsPlaySmartAuctionPurchaseController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    leftScreen();
}

} // namespace drovo
