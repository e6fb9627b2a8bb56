/*
 * Carries a smart-auction round's one date as already formatted text, with its set of roles,
 * compared member by member.
 */
#pragma once
#include <set>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"

namespace drovo {

struct MarketsPlayRulesSmartAuctionRoundCellViewModel {
    std::string formattedDate;
    std::set<MarketsPlayerRole> roles;
    bool operator==(const MarketsPlayRulesSmartAuctionRoundCellViewModel&) const = default;
};

} // namespace drovo
