/*
 * Carries a sealed-bid round's start and end as already formatted text, with its set of roles,
 * compared member by member.
 */
#pragma once
#include <set>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"

namespace drovo {

struct MarketsPlayRulesSealedBidRoundCellViewModel {
    std::string formattedStartDate;
    std::string formattedEndDate;
    std::set<MarketsPlayerRole> roles;
    bool operator==(const MarketsPlayRulesSealedBidRoundCellViewModel&) const = default;
};

} // namespace drovo
