/*
 * Holds the arithmetic of a bid: the smallest amount allowed, the credits it may use, and the
 * verdict on an amount or a ceiling. The model's methods derive their figures from the step and
 * pass them to the free functions, which keep no state.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidModel.hpp"

#include <algorithm>
#include <cmath>

namespace drovo {

MarketsPlayCreateBidModel MarketsPlayCreateBidModel::opening(std::int64_t startingCredits) {
    MarketsPlayCreateBidModel model;
    model.startingCredits = startingCredits;
    return model;
}

std::int64_t MarketsPlayCreateBidModel::committedCredits() const {
    if (!step.isRaise() || !step.isRaiseOnSelf) return 0;
    // On the user's own bid of 30 with a ceiling of 50 this gives 50, without a ceiling 30. On
    // someone else's bid it is 0.
    return std::max(step.previousBid, autoBid.value_or(0));
}

std::int64_t MarketsPlayCreateBidModel::raiseMinimumBid() const {
    if (!step.isRaise()) return 0;
    // For a best bid of 30 the minimum is 30 when it is the user's and 31 otherwise.
    return step.isRaiseOnSelf ? step.previousBid : step.previousBid + 1;
}

std::int64_t MarketsPlayCreateBidModel::availableCredits(MarketsPromiseFreeAgency promiseKind,
                                                         std::int64_t selectedReleaseValue) const {
    return marketsPlayAvailableCredits(startingCredits, committedCredits(),
                                       promisedRelease ? promisedRelease->releaseValue : 0, selectedReleaseValue,
                                       promiseKind);
}

std::int64_t marketsPlayAvailableCredits(std::int64_t startingCredits, std::int64_t committedCredits,
                                         std::int64_t promisedReleaseValue, std::int64_t selectedReleaseValue,
                                         MarketsPromiseFreeAgency promiseKind) {
    if (promiseKind != MarketsPromiseFreeAgency::plus) return startingCredits + committedCredits;
    // With 100 starting, 50 committed, 20 promised and 15 selected, this gives 100 + 30 + 15 =
    // 145. The floor of 0 keeps a promise worth more than the commitment from lowering the
    // starting credits.
    return startingCredits + std::max<std::int64_t>(0, committedCredits - promisedReleaseValue) + selectedReleaseValue;
}

std::int64_t marketsPlayMinimumOpeningBid(const MarketsStartingBid& rule, std::int64_t currentQuotation,
                                          std::int64_t xevQuotation) {
    using Kind = MarketsStartingBid::Kind;
    if (rule.kind == Kind::free) return 1;
    const auto quotation = rule.kind == Kind::quotationPercentage ? currentQuotation : xevQuotation;
    const double x = (static_cast<double>(rule.percentage) / 100.0) * static_cast<double>(quotation);
    // 50% of 5 is 2.5, nudged just below the half, so it gives 2; 51% of 5 is 2.55 and gives 3. A
    // result of 0 is raised to 1 below.
    const auto rounded = static_cast<std::int64_t>(std::round(std::nextafter(x, 0.0)));
    return std::max<std::int64_t>(rounded, 1);
}

MarketsPlayBidError marketsPlayBidError(std::int64_t bid, std::int64_t minimumBid, std::int64_t availableCredits) {
    // Tested first, so an amount that breaks both limits counts as underMinimum.
    if (bid < minimumBid) return MarketsPlayBidError::underMinimum;
    return availableCredits >= bid ? MarketsPlayBidError::none : MarketsPlayBidError::overBudget;
}

MarketsPlayBidError marketsPlayAutoBidError(std::optional<std::int64_t> autoBid, std::int64_t currentBid,
                                            std::int64_t availableCredits) {
    if (!autoBid) return MarketsPlayBidError::noValue;
    // The ceiling must be strictly above the bid: over a bid of 20, 20 fails and 21 passes.
    if (*autoBid < currentBid + 1) return MarketsPlayBidError::underMinimum;
    return availableCredits >= *autoBid ? MarketsPlayBidError::none : MarketsPlayBidError::overBudget;
}

} // namespace drovo
