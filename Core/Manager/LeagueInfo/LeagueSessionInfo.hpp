#pragma once
// A value copy of the current league, competition and team, handed to the
// features that follow them (dashboard, calendar, team list).
#include <cstdint>

#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Model/League/LeagueType.hpp"

namespace drovo {

struct LeagueSessionInfo {
    std::int64_t competitionId = 0;
    CompetitionType competitionType = CompetitionType::none;
    std::int64_t leagueId = 0;
    LeagueType leagueType = LeagueType::classic;
    std::int64_t teamId = 0;

    bool operator==(const LeagueSessionInfo&) const = default;
};

} // namespace drovo
