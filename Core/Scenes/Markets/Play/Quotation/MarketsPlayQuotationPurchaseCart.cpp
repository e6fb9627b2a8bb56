/*
 * Computes what the quotation cart shows and does, through static functions that keep no state
 * between calls. One path merges the two roster sources, joins them with the latest selection and
 * yields the live summary. The other splits each purchase result into an item or an error, and the
 * toast and the relay updates are built on those two streams. Only `applyPurchases` writes
 * anything back. Each derived stream subscribes to `results` for itself, so a source that does its
 * work on subscription would repeat that work for each of them.
 */
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCart.hpp"

#include <algorithm>

#include "Core/Helper/LocalizedString.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"

namespace drovo {

// Entries past the shorter list are dropped, not treated as zero: {3, 8, 8, 6} and {1, 0} give {4,
// 8}, and an empty list on either side gives an empty sum.
std::vector<std::int64_t> MarketsPlayQuotationPurchaseCart::elementwiseSum(const std::vector<std::int64_t>& a,
                                                                           const std::vector<std::int64_t>& b) {
    std::vector<std::int64_t> sum;
    const auto size = std::min(a.size(), b.size());
    sum.reserve(size);
    for (std::size_t i = 0; i < size; ++i) sum.push_back(a[i] + b[i]);
    return sum;
}

std::int64_t MarketsPlayQuotationPurchaseCart::cost(const std::vector<MarketsPlayGenericFreeAgent>& selection) {
    std::int64_t total = 0;
    for (const auto& player : selection) total += player.currentQuotation;
    return total;
}

// With 20 players in the roster and two selected at quotations 12 and 5, the summary has 17
// credits spent and 22 players. The per-role list depends on both inputs having one entry per role
// in the same order.
MarketsPlaySummaryLiveModel MarketsPlayQuotationPurchaseCart::liveSummary(
    const MarketsPlayRosterCounts& roster, const std::vector<MarketsPlayGenericFreeAgent>& selection,
    const std::vector<std::int64_t>& selectedPerRole) {
    MarketsPlaySummaryLiveModel summary;
    summary.creditsSpent = cost(selection);
    summary.playersInRoster = roster.playersInRoster + static_cast<std::int64_t>(selection.size());
    summary.playersPerRole = elementwiseSum(roster.playersPerRole, selectedPerRole);
    return summary;
}

// An empty selection disables the purchase even when no flag is set; otherwise a single raised
// flag is enough.
bool MarketsPlayQuotationPurchaseCart::isPurchaseEnabled(bool selectionIsEmpty, const MarketsPlaySummaryFlags& flags) {
    return !selectionIsEmpty && !flags.hasCreditError && !flags.hasPlayersCountError && !flags.hasPlayersError;
}

rx::Observable<MarketsPlayRosterCounts>
MarketsPlayQuotationPurchaseCart::rosterCounts(const rx::Observable<MarketsPlayRosterCounts>& fromItem,
                                               const rx::Observable<MarketsPlayRosterCounts>& fromRoster) {
    // Neither source has priority: whichever emitted last sets the counts, so a later item
    // emission also replaces counts that came from the roster state.
    return rx::merge(fromItem, fromRoster);
}

rx::Observable<MarketsPlaySummaryLiveModel>
MarketsPlayQuotationPurchaseCart::liveSummary(const rx::Observable<MarketsPlayRosterCounts>& roster,
                                              const rx::Observable<Selection>& selection, PerRole selectedPerRole) {
    // Nothing is emitted until both the roster and the selection have given a value; after that, a
    // change in either one recomputes the whole summary.
    return rx::combineLatest(roster, selection)
        .map([selectedPerRole = std::move(selectedPerRole)](const std::tuple<MarketsPlayRosterCounts, Selection>& latest) {
            const auto& [counts, chosen] = latest;
            // A null `selectedPerRole` passes an empty list, which leaves the summary's per-role
            // counts empty as well, while the credits and the player total are still computed.
            return liveSummary(counts, chosen, selectedPerRole ? selectedPerRole(chosen) : std::vector<std::int64_t>{});
        });
}

std::vector<MarketsPlayGenericFreeAgent>
MarketsPlayQuotationPurchaseCart::cartOrder(std::vector<MarketsPlayGenericFreeAgent> selection) {
    // Composed names, so a name typed decomposed sorts where it reads.
    std::vector<std::pair<std::string, MarketsPlayGenericFreeAgent>> keyed;
    keyed.reserve(selection.size());
    // The key is computed before the agent is moved: `std::move` is only a cast here, and the name
    // leaves the agent when the pair is constructed inside `emplace_back`.
    for (auto& agent : selection) keyed.emplace_back(fnd::normalizedNFC(agent.playerName), std::move(agent));
    // Players with equal names keep their selection order because the sort is stable. Keys compare
    // byte by byte, with no locale or case folding, so "Zeta" comes before "alfa".
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The elements have been moved from by now, so they are discarded before the sorted agents are
    // put back into the same vector.
    selection.clear();
    for (auto& entry : keyed) selection.push_back(std::move(entry.second));
    return selection;
}

MarketsPlayEmptyViewModel MarketsPlayQuotationPurchaseCart::emptyState(bool noRows) {
    // The last value is the hidden flag: false shows the placeholder, true in the other branch
    // hides it.
    if (noRows) return {"Il carrello è vuoto", "markets_placeholder_cart", false};
    return {"", "", true};
}

MarketsPlayCartToast MarketsPlayQuotationPurchaseCart::successToast() {
    return {MarketsPlayCartToast::Kind::marketsSuccess, localizedString("markets.toast_success_message")};
}

MarketsPlayCartToast MarketsPlayQuotationPurchaseCart::errorToast(
    const fnd::Error& error, const std::function<std::string(const fnd::Error&)>& marketsText) {
    // Without a `marketsText` function the toast falls back to the error's own localized
    // description.
    return {MarketsPlayCartToast::Kind::marketsError, marketsText ? marketsText(error) : error.localizedDescription()};
}

MarketsPlayRosterCounts MarketsPlayQuotationPurchaseCart::rosterCounts(const MarketsPlayQuotationItem& item) {
    return {item.rosterOptions.playersInRoster, item.rosterOptions.playersPerRole};
}

std::optional<std::int64_t> MarketsPlayQuotationPurchaseCart::underAgeLimit(const MarketsPlayQuotationItem& item) {
    if (!item.rosterOptions.underOptions) return std::nullopt;
    return item.rosterOptions.underOptions->age;
}

rx::Observable<MarketsPlayQuotationItem>
MarketsPlayQuotationPurchaseCart::purchasedItems(const rx::Observable<PurchaseResult>& results) {
    // `compactMap` drops the empty optionals, so a failed purchase passes through here without
    // emitting or ending the stream.
    return results.compactMap([](const PurchaseResult& result) -> std::optional<MarketsPlayQuotationItem> {
        if (const auto* item = result.valueIf()) return *item;
        return std::nullopt;
    });
}

rx::Observable<fnd::Error> MarketsPlayQuotationPurchaseCart::purchaseErrors(const rx::Observable<PurchaseResult>& results) {
    return results.compactMap([](const PurchaseResult& result) -> std::optional<fnd::Error> {
        if (const auto* error = result.errorIf()) return *error;
        return std::nullopt;
    });
}

rx::Observable<bool> MarketsPlayQuotationPurchaseCart::showActivityIndicator(const rx::Observable<rx::Void>& purchaseTaps,
                                                                             const rx::Observable<PurchaseResult>& results) {
    // There is no initial value before the first tap and no count of pending requests: tap, tap,
    // result gives true, true, false. Failures hide the overlay just as successes do.
    return rx::merge(purchaseTaps.map([](const rx::Void&) { return true; }),
                     results.map([](const PurchaseResult&) { return false; }));
}

rx::Observable<MarketsPlayCartToast> MarketsPlayQuotationPurchaseCart::toastMessage(const rx::Observable<PurchaseResult>& results,
                                                                                    MarketsText marketsText) {
    // The two filtered streams don't overlap, so one result leads to one toast, from whichever
    // side matches it.
    return rx::merge(purchasedItems(results).map([](const MarketsPlayQuotationItem&) { return successToast(); }),
                     purchaseErrors(results).map([marketsText = std::move(marketsText)](const fnd::Error& error) {
                         return errorToast(error, marketsText);
                     }));
}

rx::Disposable MarketsPlayQuotationPurchaseCart::applyPurchases(const rx::Observable<PurchaseResult>& results,
                                                               const rx::BehaviorRelay<MarketsPlayQuotationItem>& itemRelay,
                                                               const rx::BehaviorRelay<Selection>& selectedPlayers,
                                                               std::function<void()> refreshTeams) {
    return purchasedItems(results).subscribe(
        [itemRelay, selectedPlayers, refreshTeams = std::move(refreshTeams)](const MarketsPlayQuotationItem& item) {
            // The item goes first, so whoever reacts to the emptied selection already finds the
            // new item; an observer of the item still finds the bought players selected at that
            // moment.
            itemRelay.accept(item);
            selectedPlayers.accept(Selection{});
            if (refreshTeams) refreshTeams();
        });
}

} // namespace drovo
