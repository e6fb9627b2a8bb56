/*
 * Implements buying players at their quotation, from the list of free agents to the cart that
 * confirms the purchase. Both work on a selection of free agents held in a relay, next to the
 * relay with the current item. The cart's view model recomputes rows, summary and button state
 * whenever either relay changes; removing a row or completing a purchase only writes to the
 * relays, and the outputs follow. The static helpers of the cart compute totals, order and empty
 * state from their arguments alone.
 */
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/Cells/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindAmountCart.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartConfirm.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseRules.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

// Cells are reused, so every colour is set for both states; setting them only when selected would
// leave the highlight on the next player shown in the same cell.
void MarketsPlayQuotationPurchaseCell::configure(const MarketsPlayQuotationPurchaseCellViewModel& model) {
    MarketsPlayGenericPurchaseCell::configure(model.row);
    const bool selected = model.state == MarketsPlayQuotationPurchasePlayerState::selected;
    auto& content = *contentView();
    // The border keeps its width in both states and only its colour changes, to clear when the
    // player is not selected.
    content.layer().borderWidth = 1;
    content.layer().borderColor = selected ? assetColor("secondary") : ui::Color::clear();
    content.setBackgroundColor(assetColor(selected ? "secondaryContainer" : "surface"));
    thirdStatisticsLabel->textColor = assetColor(selected ? "onSecondary" : "primary");
}

// The checks run in order of precedence: a load error hides the market's state, and the state
// hides an empty search. A closed market with no rows therefore shows the closed text, not "no
// results". With a running market, rows and no error, the default model is returned.
MarketsPlayEmptyViewModel marketsPlayQuotationPurchaseEmptyViewModel(MarketsPlayGenericState state, bool isOtherDivision,
                                                                     bool noRows, const std::optional<fnd::Error>& loadError) {
    using S = MarketsPlayGenericState;
    if (loadError) return {marketsErrorMessage(*loadError), "markets_placeholder_error", false};
    if (state != S::running)
        return MarketsPlayEmptyViewModel::cart(state, isOtherDivision, localizedString("markets_play.empty.closed_purchase"));
    if (noRows) return {localizedString("markets.search.no_results"), "markets_placeholder_search", false};
    return {};
}

template class MarketsPlayKindCartPurchaseViewModel<MarketsPlayQuotationItem, MarketsPlayQuotationRepository,
                                                    MarketsPlayQuotationRoute, MarketsPlayQuotationSelection>;

// The list loads without the overlay: nothing to show or hide here.
MarketsPlayQuotationPurchaseController::MarketsPlayQuotationPurchaseController(
    std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> model)
    : MarketsPlayKindPurchaseController(
          {typeName, analyticsName<MarketsType::playerQuotation, MarketsScreen::freeAgency>(), true, false}, model),
      viewModel(std::move(model)) {}

// Copies what the row shows out of the player, so the cell does not depend on the selection
// staying unchanged. The relay is the view model's removal channel, shared by all rows; playerId
// tells them apart.
MarketsPlayQuotationPurchaseCartCellViewModel::MarketsPlayQuotationPurchaseCartCellViewModel(
    const MarketsPlayGenericFreeAgent& player, bool isVelandra, rx::PublishRelay<std::int64_t> removeRelay,
    std::optional<std::int64_t> underAgeLimit)
    : playerViewModel(player, isVelandra, assetColor("onSurface").withAlpha(0.05)),
      playerName(player.playerName),
      teamName(player.teamName),
      playerValue(player.currentQuotation),
      playerId(player.id),
      playerCellButtonTapped(std::move(removeRelay)),
      underViewModel(marketsPlayKindBidUnderBadge(underAgeLimit, player.age)) {}

MarketsPlayQuotationPurchaseCartCell::MarketsPlayQuotationPurchaseCartCell() {
    auto& content = *contentView();
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(content, typeName, "playerView");
    playerName = marketsPlayOutlet<TitleMedium>(content, typeName, "playerName");
    // Zero means no line limit, so a long name wraps instead of being cut.
    playerName->numberOfLines = 0;
    teamName = marketsPlayOutlet<LabelMedium>(content, typeName, "teamName");
    underView = marketsPlayOutlet<MarketsPlayUnderView>(content, typeName, "underView");
    playerValue = marketsPlayOutlet<LabelLarge>(content, typeName, "playerValue");
    playerValue->textAlignment = ui::TextAlignment::right;
    // The row's remove button.
    tappableButton = marketsPlayOutlet<ui::Button>(content, typeName, "tappableButton");
    tappableButton->setImage(ui::Image::systemNamed("xmark"));
    tappableButton->setTintColor(assetColor("error"));
    layout::fixSize(*tappableButton, 44, 40);
    // Hidden from the start, until configure decides from the row's under-age model whether the
    // badge is shown.
    underView->setHidden(true);
    markets_layout::placeRow(content, playerView, 56, {playerName, teamName, underView}, {playerValue, tappableButton});
}

void MarketsPlayQuotationPurchaseCartCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // The tap action carries the previous player's id; left in place, a tap on the reused row
    // could remove the wrong player.
    tappableButton->removeAllActions();
    playerView->playerImageView->prepareForReuse();
}

void MarketsPlayQuotationPurchaseCartCell::configure(const MarketsPlayQuotationPurchaseCartCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerName->setText(model.playerName);
    teamName->setText(model.teamName);
    playerValue->setText(std::to_string(model.playerValue));
    // Configure may run again on the same cell without a reuse in between. Actions add up, so
    // without this line one tap would send an id for each earlier configure as well.
    tappableButton->removeAllActions();
    auto relay = model.playerCellButtonTapped;
    const auto id = model.playerId;
    // Captures the relay and the id by value, because the model is only a reference and may be
    // gone when the button is tapped.
    tappableButton->addAction(ui::ControlEvent::touchUpInside, [relay, id](ui::Control&) { relay.accept(id); });
    marketsPlayKindBidShowUnder(*underView, model.underViewModel);
}

MarketsPlayQuotationPurchaseCartViewModel::MarketsPlayQuotationPurchaseCartViewModel(
    rx::BehaviorRelay<MarketsPlayQuotationItem> relay, bool velandra, rx::BehaviorRelay<MarketsPlayQuotationSelection> selection,
    std::shared_ptr<MarketsPlayQuotationPurchaseCartRepository> cartRepository,
    std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase)
    : MarketsPlayKindPurchaseCartModel(std::move(relay), velandra, std::move(selection), std::move(cartRepository),
                                       std::move(refreshTeamsUseCase)) {
    using Cart = MarketsPlayQuotationPurchaseCart;
    // The lambdas below capture these copies instead of this. The copied relays share their value
    // with the members, so accepting on a copy is seen by every subscriber of the member, and no
    // subscription held by the view model points back at it.
    auto outputs = outputs_;
    auto removals = removedPlayer;
    const bool isV = isVelandra;
    auto items = itemRelay;

    // Both relays replay their current value on subscription, so the outputs are filled from the
    // start; afterwards a change of either one recomputes all of them from the latest pair.
    rx::combineLatest(selectedPlayers.asObservable(), itemRelay.asObservable())
        .subscribe([outputs, removals, isV](const std::tuple<MarketsPlayQuotationSelection, MarketsPlayQuotationItem>& input) {
            const auto& [chosen, item] = input;
            Rows rows;
            const auto limit = Cart::underAgeLimit(item);
            for (const auto& player : Cart::cartOrder(chosen)) rows.emplace_back(player, isV, removals, limit);
            outputs->rows.accept(rows);
            outputs->empty.accept(Cart::emptyState(chosen.empty()));
            // The per-role counts use the selection as chosen, not the sorted copy made for the
            // rows, as order does not matter to a count.
            const auto live = Cart::liveSummary(Cart::rosterCounts(item), chosen,
                                                marketsPlayCartPerRole(chosen, isV, &marketsPlayFreeAgentRoles));
            MarketsPlaySummaryViewModel summary(item.remainingCredits, item.rosterOptions, isV, live.creditsSpent,
                                                live.playersInRoster, live.playersPerRole);
            const bool rolesOver = summary.rosterSummaryViewModel.hasPlayersError;
            outputs->summary.accept(summary);
            // All three conditions must hold: no request under way, at least one player, and no
            // player-count error in the roster summary. Checking isSending here keeps a relay
            // change during a request from enabling the button again.
            outputs->enabled.accept(!outputs->isSending && !chosen.empty() && !rolesOver);
        })
        .disposed(disposeBag_);

    auto selected = selectedPlayers;
    removedPlayer.asObservable()
        .subscribe([selected](std::int64_t id) {
            // Edits a copy and accepts it back, since the rows, the totals and the button are
            // refreshed by the accept. An id that is not in the selection leaves the list as it
            // was.
            auto chosen = selected.value();
            std::erase_if(chosen, [id](const MarketsPlayGenericFreeAgent& p) { return p.id == id; });
            selected.accept(chosen);
        })
        .disposed(disposeBag_);

    auto repo = repository;
    using Purchased = fnd::Result<MarketsPlayQuotationItem>;
    // The request lambda reads the selection and the item when it is called, not when it is bound,
    // so it sends the cart as it stands at confirmation.
    marketsPlayBindCartConfirm<Purchased>(
        purchaseButtonTapped, outputs,
        [repo, selected, items] {
            const auto item = items.value();
            return repo->purchase(selected.value(), item.division, item.id);
        },
        // The selection is unchanged: the button reads as the selection says again.
        [selected] { selected.accept(selected.value()); },
        [selected, items](const Purchased& result) {
            // The new item is accepted before the selection is cleared. Each accept reruns the
            // subscription above, so the last run sees the updated credits and roster with an
            // empty cart, which leaves the button disabled.
            items.accept(result.value());
            selected.accept(MarketsPlayQuotationSelection{});
        },
        refreshTeams_, disposeBag_);
}

MarketsPlayQuotationPurchaseCartViewModel::~MarketsPlayQuotationPurchaseCartViewModel() = default;

template class MarketsPlayKindCartControllerOf<MarketsPlayQuotationPurchaseCartViewModel, MarketsPlayQuotationPurchaseCartCell>;

// The model is copied into the base rather than moved: purchaseButtonTapped is read from it in the
// same argument list, whose evaluation order is not fixed, and a move could leave the pointer null
// before that read.
MarketsPlayQuotationPurchaseCartController::MarketsPlayQuotationPurchaseCartController(
    std::shared_ptr<MarketsPlayQuotationPurchaseCartViewModel> model)
    : MarketsPlayKindCartControllerOf({typeName,
                                       analyticsName<MarketsType::playerQuotation, MarketsScreen::cart>(),
                                       "purchaseButton",
                                       "Acquista",
                                       localizedString("markets_play.quotation.purchase_cart.title"),
                                       {12, 0, 80, 0},
                                       false,
                                       false,
                                       0,
                                       false,
                                       std::nullopt},
                                      model, model->purchaseButtonTapped) {}

// Shows the roster as it would be after the purchase. With 20 players in the roster and three
// selected at 12, 5 and 1, creditsSpent grows by 18 and playersInRoster is 23. An empty selection
// adds nothing to either. selectedPerRole must be counted from the same selection, or the role
// counts and the total disagree.
MarketsPlaySummaryLiveModel MarketsPlayQuotationPurchaseCart::liveSummary(
    const MarketsPlayRosterCounts& roster, const std::vector<MarketsPlayGenericFreeAgent>& selection,
    const std::vector<std::int64_t>& selectedPerRole) {
    MarketsPlaySummaryLiveModel summary;
    for (const auto& player : selection) summary.creditsSpent += player.currentQuotation;
    summary.playersInRoster = roster.playersInRoster + static_cast<std::int64_t>(selection.size());
    summary.playersPerRole = marketsRosterElementwise(roster.playersPerRole, selectedPerRole, 1);
    return summary;
}

std::vector<MarketsPlayGenericFreeAgent> MarketsPlayQuotationPurchaseCart::cartOrder(
    std::vector<MarketsPlayGenericFreeAgent> selection) {
    // Composed names, so a name typed decomposed sorts where it reads.
    std::stable_sort(selection.begin(), selection.end(), [](const auto& a, const auto& b) {
        // An accented letter may be stored as one character or as a letter plus a combining mark;
        // normalizing both sides makes the two forms compare equal.
        return fnd::normalizedNFC(a.playerName) < fnd::normalizedNFC(b.playerName);
    });
    return selection;
}

// Always returns a model, so a placeholder shown for an emptied cart is replaced once there are
// rows again; the last value is true exactly when the cart has rows.
MarketsPlayEmptyViewModel MarketsPlayQuotationPurchaseCart::emptyState(bool noRows) {
    if (noRows) return {"Il carrello è vuoto", "markets_placeholder_cart", false};
    return {"", "", true};
}

} // namespace drovo
