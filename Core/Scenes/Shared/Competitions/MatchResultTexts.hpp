#pragma once
// A stored match's result as the calendar and the dashboard's team cards
// write it, by the current competition's format.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Calendario_Incontri_Incontri;
class RLM_Competizioni_BattleRoyale_Giornata_Squadra;

// Main text and optional note of a match by the competition's format. In a
// battle royale, unless skipped, the points of the current team (or of
// `teamId`) on the match's day; empty when missing.
CORE_EXPORT std::pair<std::string, std::optional<std::string>> matchResultTexts(const RLM_Calendario_Incontri_Incontri& match,
                                                                                bool skipBattleRoyale,
                                                                                std::optional<std::int64_t> teamId,
                                                                                bool useCurrentTeam);
// The calendar's form: `asMatch` skips the battle royale; the current team
// when no identifier is given.
CORE_EXPORT std::pair<std::string, std::optional<std::string>> calendarResultTexts(const RLM_Calendario_Incontri_Incontri& match,
                                                                                   bool asMatch,
                                                                                   std::optional<std::int64_t> teamId);

// The team's record on a league day of the current battle royale; none
// without the database, the competition, the day or the team.
CORE_EXPORT std::shared_ptr<const RLM_Competizioni_BattleRoyale_Giornata_Squadra> battleRoyaleTeamRow(std::int64_t leagueDay,
                                                                                                      std::int64_t teamId);

// Points as the calendar writes them: shortest decimal form with a fraction, "%.0f" when whole.
CORE_EXPORT std::string calendarPointsText(double points);

} // namespace drovo
