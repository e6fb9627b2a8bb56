#pragma once
// The derived values of the quotation market's purchase cart: totals of the
// selection, the live summary, when purchasing is allowed, the cart's rows
// and its empty state, and the toast of a purchase's result. The cart's view
// model feeds them from its streams.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryLiveModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"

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
};

} // namespace drovo
