/*
 * Pairs a fixed-or-free flag with an optional number and a list of custom teams; title() looks
 * only at the flag to choose its text.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateQuotationPurchasesCustomTeam.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateQuotationPurchasesType {
    bool isFixed = false;
    std::optional<std::int64_t> count;
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> customTeams;

    static MarketsCreateQuotationPurchasesType fixed(std::optional<std::int64_t> n,
                                                     std::vector<MarketsCreateQuotationPurchasesCustomTeam> teams = {}) {
        // The braces fill the fields by position, so their order must stay flag, number, teams.
        return {true, n, std::move(teams)};
    }
    static MarketsCreateQuotationPurchasesType free() { return {}; }
    // "markets.quotation_fixed.title" / "markets.quotation_free.title".
    std::string title() const;
    // The team lists compare element by element, so the same teams in another order count as
    // different.
    bool operator==(const MarketsCreateQuotationPurchasesType&) const = default;
};

} // namespace drovo
