#pragma once
// One team's totals over a range of calculated league matchdays.
#include <cstdint>
#include <string>

namespace drovo {

struct RankingDayCalculusModel {
    std::int64_t teamId = 0;
    // Standings points.
    std::int64_t points = 0;
    // The sum of the team's fantasy totals.
    double matchPoints = 0;
    std::int64_t playedGames = 0;
    std::int64_t goals = 0;
    std::int64_t goalsReceived = 0;
    std::int64_t nullGames = 0;
    std::int64_t wonGames = 0;
    std::int64_t lostGames = 0;
    // The group of the team's first counted match, as stored.
    std::string group;
    bool operator==(const RankingDayCalculusModel&) const = default;
};

} // namespace drovo
