#pragma once
// The derived values of the quotation market's purchase cart: totals of the
// selection, the live summary, when purchasing is allowed, the cart's rows
// and its empty state, and what a purchase's result does (the loading
// overlay, the toast, the new item, the emptied selection, the teams'
// refresh). The cart's view model feeds them from its streams.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace rx {
struct Void;
}

namespace drovo {

// The roster before the cart: from the market item until the roster state is
// loaded, then from the roster state.
struct MarketsPlayRosterCounts {
    std::int64_t playersInRoster = 0;
    std::vector<std::int64_t> playersPerRole;
    bool operator==(const MarketsPlayRosterCounts&) const = default;
};

// The error flags of the latest summary.
struct MarketsPlaySummaryFlags {
    bool hasCreditError = false;
    bool hasPlayersCountError = false;
    bool hasPlayersError = false;
};

// The toast after a purchase.
struct MarketsPlayCartToast {
    enum class Kind { marketsSuccess, marketsError };
    Kind kind = Kind::marketsSuccess;
    std::string text;
    bool operator==(const MarketsPlayCartToast&) const = default;
};

class CORE_EXPORT MarketsPlayQuotationPurchaseCart {
public:
    MarketsPlayQuotationPurchaseCart() = delete;

    // Element by element, as long as the shorter list.
    static std::vector<std::int64_t> elementwiseSum(const std::vector<std::int64_t>& a,
                                                    const std::vector<std::int64_t>& b);
    // The credits the selection costs: the sum of the current quotations.
    static std::int64_t cost(const std::vector<MarketsPlayGenericFreeAgent>& selection);
    // `selectedPerRole` is the selection counted per role by the market's rule.
    static MarketsPlaySummaryLiveModel liveSummary(const MarketsPlayRosterCounts& roster,
                                                   const std::vector<MarketsPlayGenericFreeAgent>& selection,
                                                   const std::vector<std::int64_t>& selectedPerRole);
    static bool isPurchaseEnabled(bool selectionIsEmpty, const MarketsPlaySummaryFlags& flags);

    using Selection = std::vector<MarketsPlayGenericFreeAgent>;
    using PerRole = std::function<std::vector<std::int64_t>(const Selection&)>;
    // The roster before the cart: the market item's counts, then the roster
    // state's once it is loaded (the two merged).
    static rx::Observable<MarketsPlayRosterCounts> rosterCounts(const rx::Observable<MarketsPlayRosterCounts>& fromItem,
                                                                const rx::Observable<MarketsPlayRosterCounts>& fromRoster);
    // The live summary from the latest roster counts and selection.
    static rx::Observable<MarketsPlaySummaryLiveModel> liveSummary(const rx::Observable<MarketsPlayRosterCounts>& roster,
                                                                   const rx::Observable<Selection>& selection,
                                                                   PerRole selectedPerRole);
    // The selection in ascending order of name.
    static std::vector<MarketsPlayGenericFreeAgent> cartOrder(std::vector<MarketsPlayGenericFreeAgent> selection);
    // "Il carrello è vuoto" over "markets_placeholder_cart" for no rows, hidden otherwise.
    static MarketsPlayEmptyViewModel emptyState(bool noRows);
    // The success toast, or the error's markets text (given by the markets screens' rule).
    static MarketsPlayCartToast successToast();
    static MarketsPlayCartToast errorToast(const fnd::Error& error,
                                           const std::function<std::string(const fnd::Error&)>& marketsText);

    // The roster before the cart as the market item gives it.
    static MarketsPlayRosterCounts rosterCounts(const MarketsPlayQuotationItem& item);
    // The age limit of the rows' young-player badge; none without an under-age rule.
    static std::optional<std::int64_t> underAgeLimit(const MarketsPlayQuotationItem& item);

    // A purchase's result: the market item after it, or the failure.
    using PurchaseResult = fnd::Result<MarketsPlayQuotationItem>;
    using MarketsText = std::function<std::string(const fnd::Error&)>;
    // The two cases apart: each stream gives nothing for the other case.
    static rx::Observable<MarketsPlayQuotationItem> purchasedItems(const rx::Observable<PurchaseResult>& results);
    static rx::Observable<fnd::Error> purchaseErrors(const rx::Observable<PurchaseResult>& results);
    // The loading overlay: shown at every tap of the purchase button, hidden at every result.
    static rx::Observable<bool> showActivityIndicator(const rx::Observable<rx::Void>& purchaseTaps,
                                                      const rx::Observable<PurchaseResult>& results);
    // The success toast for a success, the markets error toast for a failure.
    static rx::Observable<MarketsPlayCartToast> toastMessage(const rx::Observable<PurchaseResult>& results,
                                                             MarketsText marketsText);
    // After each success, in this order: the new item into `itemRelay`, an
    // empty selection, the league's stored teams refreshed (a request whose
    // outcome nobody reads). A failure changes nothing. Dispose of the result
    // (the view model's dispose bag) to stop.
    static rx::Disposable applyPurchases(const rx::Observable<PurchaseResult>& results,
                                         const rx::BehaviorRelay<MarketsPlayQuotationItem>& itemRelay,
                                         const rx::BehaviorRelay<Selection>& selectedPlayers,
                                         std::function<void()> refreshTeams);
};

} // namespace drovo
