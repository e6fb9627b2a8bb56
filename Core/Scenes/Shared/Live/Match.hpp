#pragma once
// One match of a competition's calendar as match detail shows it: its
// identifiers, the two sides, its calendar day, its result texts and points;
// and where a matchday stands next to the current one.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Core/Model/Lineup/MatchTeamState.hpp"
#include "Core/Scenes/Shared/Competitions/CalendarGroupPhase.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Calendario_Incontri;
class RLM_Calendario_Incontri_Incontri;

struct CORE_EXPORT Match {
    // Unique across competitions and matchdays.
    std::string primaryIdentifier{};
    std::int64_t id = 0;
    // -2 ghost, -1 resting, 0 absent side.
    std::int64_t firstTeamId = 0;
    std::int64_t secondTeamId = 0;
    std::int64_t competitionId = 0;
    // The league and Serie A matchdays of its calendar day (1 without one).
    std::int64_t leagueDay = 1;
    std::int64_t championshipDay = 1;
    CalendarGroupPhase phase = CalendarGroupPhase::standard;
    // (home, away).
    std::pair<MatchTeamState, MatchTeamState> teamsState{MatchTeamState::normal, MatchTeamState::normal};
    bool isCalculated = false;
    std::string group{};
    std::string result{};
    std::string result_SR{};
    double homePoints = 0;
    double awayPoints = 0;
    bool operator==(const Match&) const = default;

    // A stored match and the calendar day that holds it (none: days 1, not calculated).
    static Match make(const RLM_Calendario_Incontri_Incontri& stored, const RLM_Calendario_Incontri* day);
    // A stored match in its first calendar day (its inverse link).
    static Match make(const RLM_Calendario_Incontri_Incontri& stored);

    // The score line, and the extra-time, penalties or walkover line (none without one).
    std::pair<std::string, std::optional<std::string>> resultTexts() const;
};

// Where a matchday stands next to the current one.
enum class MatchDayStatus { next, precedent, current, first, last };

// The localised title ("dashboard.next_day" ...).
CORE_EXPORT std::string title(MatchDayStatus status);

} // namespace drovo
