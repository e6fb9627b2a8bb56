#pragma once
// The roster rules of a market item, as far as the shared market rules read
// them: the roster's players per role and in all, and the under-age rule.
#include <cstdint>
#include <optional>
#include <vector>

namespace drovo {

struct MarketsPlayRosterUnderOptions {
    std::int64_t numberOfPlayers = 0;
    std::int64_t age = 0;
    bool operator==(const MarketsPlayRosterUnderOptions&) const = default;
};

struct MarketsPlayRosterOptions {
    // Counts per role, in role order.
    std::vector<std::int64_t> playersPerRole;
    std::int64_t playersInRoster = 0;
    // Absent when the market has no under-age rule.
    std::optional<MarketsPlayRosterUnderOptions> underOptions;
    bool operator==(const MarketsPlayRosterOptions&) const = default;
};

} // namespace drovo
