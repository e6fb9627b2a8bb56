#pragma once
// The running totals of a purchase cart: credits spent, players in the roster
// with the cart's and the players per role.
#include <cstdint>
#include <vector>

namespace drovo {

struct MarketsPlaySummaryLiveModel {
    std::int64_t creditsSpent = 0;
    std::int64_t playersInRoster = 0;
    std::vector<std::int64_t> playersPerRole;
    bool operator==(const MarketsPlaySummaryLiveModel&) const = default;
};

} // namespace drovo
