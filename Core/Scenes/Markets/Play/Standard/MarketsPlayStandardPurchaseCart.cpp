/*
 * Runs the purchase cart from three relays: the item, the selection shared with the purchase tab,
 * and the typed prices. A change of selection or price leads to one redraw, which rebuilds the
 * rows, empty state, summary and button from the current values. A purchase sends the selection
 * with its prices; on success it asks for the team's roster and empties the selection. The roster
 * that arrives updates the item's credits and the counts the cart is added to. The controllers at
 * the end only pass their settings to shared bases.
 */
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindAmountCart.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartConfirm.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseRules.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// The name goes in as a static constant because the className() override is not yet reachable
// while the base is being constructed.
MarketsPlayStandardPurchaseCartCell::MarketsPlayStandardPurchaseCartCell() : MarketsPlayRosterPurchaseCartCell(typeName) {}

// g++ 12 at -O3 takes the move of the empty optional roster record into its relay for a read
// of uninitialised members: a false warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Held through a shared pointer so that the subscriptions can keep and change it without capturing
// the view model.
struct MarketsPlayStandardPurchaseCartViewModel::Roster {
    rx::BehaviorRelay<std::optional<MarketsPlayRosterInfo>> info{std::nullopt};
    // The roster before the cart: the item's counts, or the team's roster once one arrived.
    MarketsPlayRosterCounts base;
    // The roster with the cart, recomputed only when the selection changes.
    MarketsPlayRosterCounts live;
};
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The order of the body matters: prices and base counts are set first, then the subscriptions are
// made. The selection relay replays its value on subscription, and that replay draws the cart for
// the first time, so the base must already be filled by then.
MarketsPlayStandardPurchaseCartViewModel::MarketsPlayStandardPurchaseCartViewModel(
    rx::BehaviorRelay<MarketsPlayStandardItem> relay, bool velandra, rx::BehaviorRelay<MarketsPlayStandardSelection> selection,
    std::shared_ptr<MarketsPlayStandardPurchaseCartRepository> cartRepository,
    std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase)
    : MarketsPlayKindPurchaseCartModel(std::move(relay), velandra, std::move(selection), std::move(cartRepository),
                                       std::move(refreshTeamsUseCase)),
      playerActionsRelay(std::make_shared<rx::PublishRelay<MarketsPlayStandardPurchaseCartActions>>()),
      playersValue(MarketsPlayStandardValues{}),
      roster_(std::make_shared<Roster>()) {
    // The closures below capture these local handles and not this. A copied relay still shares its
    // value with the member it came from, so accepting on the copy reaches every holder.
    auto outputs = outputs_;
    auto roster = roster_;
    auto items = itemRelay;
    auto selected = selectedPlayers;
    auto values = playersValue;
    auto actions = playerActionsRelay;
    const bool isV = isVelandra;

    // One entry without price per player of the selection as it opens.
    MarketsPlayStandardValues start;
    // A player without a price keeps an empty entry, which is different from a price of 0.
    for (const auto& player : selectedPlayers.value()) start.emplace(player.id, std::nullopt);
    playersValue.accept(start);
    roster->base = MarketsPlayQuotationPurchaseCart::rosterCounts(itemRelay.value());

    // The roster with the cart: the base and the selection as they are now.
    auto relive = [roster, selected, isV] {
        // With 20 players in the base and 3 chosen, live counts 23. It is always rebuilt from the
        // base, never added to itself, so running it twice does not count the cart twice.
        const auto chosen = selected.value();
        roster->live = {roster->base.playersInRoster + static_cast<std::int64_t>(chosen.size()),
                        marketsRosterElementwise(roster->base.playersPerRole,
                                                 marketsPlayCartPerRole(chosen, isV, &marketsPlayFreeAgentRoles), 1)};
    };

    // Rows, empty view, credits, summary and button from the latest of everything.
    auto redraw = [outputs, roster, items, selected, values, actions, isV] {
        // Each relay is read once, so the rows, the total and the button of one redraw all rest on
        // the same values.
        const auto item = items.value();
        const auto chosen = selected.value();
        const auto prices = values.value();
        const auto limit = MarketsPlayQuotationPurchaseCart::underAgeLimit(item);
        std::vector<MarketsPlayGenericFreeAgent> ordered(chosen.begin(), chosen.end());
        // The selection's own order is not the display order. The stable sort keeps players of
        // equal name in the selection's order, so their rows do not swap between redraws.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.playerName < b.playerName; });
        Rows rows;
        std::int64_t spent = 0;
        bool allPriced = true;
        for (const auto& player : ordered) {
            // The test is for a price being present, not for its being above zero. Prices 10, 0
            // and none give a total of 10 with allPriced false; typing 5 for the third gives 15
            // and true.
            const auto price = marketsRosterValue(prices, player.id);
            if (price) spent += *price;
            else allPriced = false;
            rows.emplace_back(player, price, isV, actions, limit);
        }
        outputs->rows.accept(rows);
        outputs->empty.accept(MarketsPlayQuotationPurchaseCart::emptyState(chosen.empty()));
        MarketsPlaySummaryViewModel summary(item.remainingCredits, item.rosterOptions, isV, spent, roster->live.playersInRoster,
                                            roster->live.playersPerRole);
        // The role check comes from the summary itself, so the button and the coloured figures
        // cannot disagree.
        const bool rolesOver = summary.rosterSummaryViewModel.hasPlayersError;
        outputs->summary.accept(summary);
        // The empty check is needed on its own because allPriced stays true when the loop has no
        // players. Exceeding the credits does not disable the button.
        outputs->enabled.accept(!outputs->isSending && !chosen.empty() && allPriced && !rolesOver);
    };

    // A new roster base (the item's, then each roster that arrives) waits for the next selection change.
    itemRelay.asObservable()
        .skip(1)
        .subscribe([roster](const MarketsPlayStandardItem& item) {
            roster->base = MarketsPlayQuotationPurchaseCart::rosterCounts(item);
        })
        .disposed(disposeBag_);
    auto repo = repository;
    // A new refresh drops the answer of one still pending, so an older roster cannot overwrite a
    // newer one. The item is read when the refresh fires, not when the cart opens.
    auto rosters = refreshRosterInfo.asObservable()
                       .flatMapLatest([repo, items](const rx::Void&) {
                           const auto item = items.value();
                           return repo->rosterInfo(item.division, item.id);
                       })
                       .share();
    rosters
        .subscribe([state = roster, items, relive, redraw](const std::optional<MarketsPlayRosterInfo>& roster) {
            state->info.accept(roster);
            // A failed reload clears the published roster but leaves credits, base counts and rows
            // as they were.
            if (!roster) return;
            // The purchase's reply carries no credits: the roster's are what is left, for this cart and
            // for every screen of the market that shows the item (the hub, the next carts).
            auto item = items.value();
            // Emitting only on a real change spares the item's other observers a needless update.
            if (item.remainingCredits != roster->availableCredits) {
                item.remainingCredits = roster->availableCredits;
                // This also runs the item subscription above, which resets the base to the item's
                // counts. The roster's own counts are therefore written after it; the other way
                // round they would be lost.
                items.accept(item);
            }
            // The roster after a purchase stands beside the credits it left, not the one before it.
            state->base = {static_cast<std::int64_t>(roster->playersInRoster.size()), roster->playersInRole};
            relive();
            redraw();
        })
        .disposed(disposeBag_);

    // relive must come before redraw, since the summary reads the live counts.
    selectedPlayers.asObservable()
        .subscribe([relive, redraw](const MarketsPlayStandardSelection&) {
            relive();
            redraw();
        })
        .disposed(disposeBag_);
    // Prices do not alter the counts, so redraw alone is enough. The replayed first value is
    // skipped because the selection subscription has already drawn it.
    playersValue.asObservable().skip(1).subscribe([redraw](const MarketsPlayStandardValues&) { redraw(); }).disposed(disposeBag_);

    // The helper gets both relays, so what it changes in the selection or the prices comes back
    // through the two subscriptions above.
    marketsPlayKindBindAmountActions<MarketsPlayGenericFreeAgent>(
        playerActionsRelay, selected, values, [](const MarketsPlayGenericFreeAgent& p) { return p.id; }, disposeBag_);

    auto rosterReload = refreshRosterInfo;
    // The players of the latest purchase sent: a purchase whose reply never
    // came is done when the team's roster holds every one of them.
    auto bought = std::make_shared<std::vector<std::int64_t>>();
    marketsPlayBindCartConfirm<fnd::VoidResult>(
        purchaseButtonTapped, outputs,
        [repo, selected, values, items, bought] {
            const auto item = items.value();
            // Cleared at each send, so that a later check does not look for the players of an
            // earlier purchase.
            bought->clear();
            for (const auto& player : selected.value())
                if (marketsRosterValue(values.value(), player.id)) bought->push_back(player.id);
            return repo->purchase(selected.value(), values.value(), item.division, item.id);
        },
        redraw,
        [selected, rosterReload](const fnd::VoidResult&) {
            // Emptying the selection redraws at once over the counts from before the purchase; the
            // bought players enter the base when the reloaded roster arrives.
            rosterReload.accept(rx::Void{});
            selected.accept(MarketsPlayStandardSelection{});
        },
        refreshTeams_, disposeBag_, nullptr,
        [repo, items, bought] {
            const auto item = items.value();
            // The check works on its own copy, because a further send would clear and refill the
            // shared list.
            const auto players = *bought;
            return repo->rosterInfo(item.division, item.id)
                .map([players](const std::optional<MarketsPlayRosterInfo>& roster) -> fnd::Result<bool> {
                    // Without a roster nothing can be said about the purchase, so the answer is an
                    // error and not false, which would mean the players are missing.
                    if (!roster) return fnd::Error("Errore Generico", 1001);
                    return marketsPlayRosterHolds(*roster, players);
                });
        });
}

MarketsPlayStandardPurchaseCartViewModel::~MarketsPlayStandardPurchaseCartViewModel() = default;

// A late subscriber gets the latest value at once, which is none before the first reload.
rx::Observable<std::optional<MarketsPlayRosterInfo>> MarketsPlayStandardPurchaseCartViewModel::rosterInfo() const {
    return roster_->info.asObservable();
}

// Explicit instantiation places the template's members for these two types in this translation
// unit, where both are complete.
template class MarketsPlayKindCartControllerOf<MarketsPlayStandardPurchaseCartViewModel, MarketsPlayStandardPurchaseCartCell>;

// The settings are positional, so a change in their order changes their meaning. The model is
// copied into the base because its button relay is read in the same call.
MarketsPlayStandardPurchaseCartController::MarketsPlayStandardPurchaseCartController(
    std::shared_ptr<MarketsPlayStandardPurchaseCartViewModel> model)
    : MarketsPlayKindCartControllerOf({typeName,
                                       analyticsName<MarketsType::standard, MarketsScreen::cart>(),
                                       "purchaseButton",
                                       "Acquista",
                                       localizedString("markets_play.quotation.purchase_cart.title"),
                                       {4, 0, 80, 0},
                                       true,
                                       false,
                                       0,
                                       false,
                                       std::nullopt},
                                      model, model->purchaseButtonTapped) {}

template class MarketsPlayKindCartPurchaseViewModel<MarketsPlayStandardItem, MarketsPlayStandardRepository,
                                                    MarketsPlayStandardRoute, MarketsPlayStandardSelection>;

// The analytics name is picked at compile time from the market type and the screen, as it is for
// the cart above.
MarketsPlayStandardPurchaseController::MarketsPlayStandardPurchaseController(
    std::shared_ptr<MarketsPlayStandardPurchaseViewModel> model)
    : MarketsPlayKindPurchaseController({typeName, analyticsName<MarketsType::standard, MarketsScreen::freeAgency>(), true, true},
                                        model),
      viewModel(std::move(model)) {}

} // namespace drovo
