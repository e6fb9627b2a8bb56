/*
 * Turns the optional coded records of a market into a recovery rule and a starting bid. A missing
 * record or an unlisted code is no error: it falls back to zero recovery or a free start.
 */
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"

namespace drovo {

MarketsReleasedPlayersRecoveryValue MarketsReleasedPlayersRecoveryValue::make(
    const std::optional<MarketsItemRecoveryDTO>& record) {
    using K = MarketsReleasedPlayersRecoveryValue::Kind;
    if (!record) return {K::zero, 0};
    // Used by codes 1 to 3 only: code 2 without a value gives 50 percent of the quotation, while
    // code 4 ignores any value sent.
    const std::int64_t percentage = record->value.value_or(50);
    switch (record->code) {
    case 1: return {K::purchasePercentage, percentage};
    case 2: return {K::quotationPercentage, percentage};
    case 3: return {K::xevPercentage, percentage};
    case 4: return {K::one, 0};
    default: return {K::zero, 0};
    }
}

MarketsStartingBid MarketsStartingBid::make(const std::optional<MarketsItemStartingBidDTO>& record) {
    using K = MarketsStartingBid::Kind;
    if (!record) return {K::free, 0};
    switch (record->code) {
    case 2: return {K::quotationPercentage, record->value.value_or(50)};
    case 3: return {K::xevPercentage, record->value.value_or(50)};
    default: return {K::free, 0};
    }
}

} // namespace drovo
