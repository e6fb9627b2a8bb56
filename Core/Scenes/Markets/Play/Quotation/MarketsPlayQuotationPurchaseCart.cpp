#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCart.hpp"

#include <algorithm>

#include "Core/Helper/LocalizedString.hpp"
#include "Platform/Rx/Combine.hpp"

namespace drovo {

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

MarketsPlaySummaryLiveModel MarketsPlayQuotationPurchaseCart::liveSummary(
    const MarketsPlayRosterCounts& roster, const std::vector<MarketsPlayGenericFreeAgent>& selection,
    const std::vector<std::int64_t>& selectedPerRole) {
    MarketsPlaySummaryLiveModel summary;
    summary.creditsSpent = cost(selection);
    summary.playersInRoster = roster.playersInRoster + static_cast<std::int64_t>(selection.size());
    summary.playersPerRole = elementwiseSum(roster.playersPerRole, selectedPerRole);
    return summary;
}

bool MarketsPlayQuotationPurchaseCart::isPurchaseEnabled(bool selectionIsEmpty, const MarketsPlaySummaryFlags& flags) {
    return !selectionIsEmpty && !flags.hasCreditError && !flags.hasPlayersCountError && !flags.hasPlayersError;
}

rx::Observable<MarketsPlayRosterCounts>
MarketsPlayQuotationPurchaseCart::rosterCounts(const rx::Observable<MarketsPlayRosterCounts>& fromItem,
                                               const rx::Observable<MarketsPlayRosterCounts>& fromRoster) {
    return rx::merge(fromItem, fromRoster);
}

rx::Observable<MarketsPlaySummaryLiveModel>
MarketsPlayQuotationPurchaseCart::liveSummary(const rx::Observable<MarketsPlayRosterCounts>& roster,
                                              const rx::Observable<Selection>& selection, PerRole selectedPerRole) {
    return rx::combineLatest(roster, selection)
        .map([selectedPerRole = std::move(selectedPerRole)](const std::tuple<MarketsPlayRosterCounts, Selection>& latest) {
            const auto& [counts, chosen] = latest;
            return liveSummary(counts, chosen, selectedPerRole ? selectedPerRole(chosen) : std::vector<std::int64_t>{});
        });
}

std::vector<MarketsPlayGenericFreeAgent>
MarketsPlayQuotationPurchaseCart::cartOrder(std::vector<MarketsPlayGenericFreeAgent> selection) {
    std::stable_sort(selection.begin(), selection.end(),
                     [](const auto& a, const auto& b) { return a.playerName < b.playerName; });
    return selection;
}

MarketsPlayEmptyViewModel MarketsPlayQuotationPurchaseCart::emptyState(bool noRows) {
    if (noRows) return {"Il carrello è vuoto", "markets_placeholder_cart", false};
    return {"", "", true};
}

MarketsPlayCartToast MarketsPlayQuotationPurchaseCart::successToast() {
    return {MarketsPlayCartToast::Kind::marketsSuccess, localizedString("markets.toast_success_message")};
}

MarketsPlayCartToast MarketsPlayQuotationPurchaseCart::errorToast(
    const fnd::Error& error, const std::function<std::string(const fnd::Error&)>& marketsText) {
    return {MarketsPlayCartToast::Kind::marketsError, marketsText ? marketsText(error) : error.localizedDescription()};
}

} // namespace drovo
