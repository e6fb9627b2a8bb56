#pragma once
// One match of a competition's matchday as match detail lists it: its
// identifiers, the two teams and its calendar day.
#include <cstdint>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Calendario_Incontri;
class RLM_Calendario_Incontri_Incontri;

struct CORE_EXPORT Match {
    // Unique across competitions and matchdays.
    std::string primaryIdentifier;
    std::int64_t id = 0;
    std::int64_t firstTeamId = 0;
    std::int64_t secondTeamId = 0;
    std::int64_t competitionId = 0;
    // The league and Serie A matchdays of its calendar day (1 without one).
    std::int64_t leagueDay = 1;
    std::int64_t championshipDay = 1;
    bool operator==(const Match&) const = default;

    // A stored match and the calendar day that holds it (none: days 1).
    static Match make(const RLM_Calendario_Incontri_Incontri& stored, const RLM_Calendario_Incontri* day);
};

} // namespace drovo
