#pragma once
// One match of a competition's matchday as match detail lists it: its
// identifiers and the two teams.
#include <cstdint>
#include <string>

namespace drovo {

struct Match {
    // Unique across competitions and matchdays.
    std::string primaryIdentifier;
    std::int64_t id = 0;
    std::int64_t firstTeamId = 0;
    std::int64_t secondTeamId = 0;
    bool operator==(const Match&) const = default;
};

} // namespace drovo
