/*
 * Pairs an identifier with a number of purchases, compared by both values together.
 */
#pragma once
#include <cstdint>

namespace drovo {

struct MarketsCreateQuotationPurchasesCustomTeam {
    std::int64_t id = 0;
    std::int64_t numberOfPurchases = 0;
    bool operator==(const MarketsCreateQuotationPurchasesCustomTeam&) const = default;
};

} // namespace drovo
