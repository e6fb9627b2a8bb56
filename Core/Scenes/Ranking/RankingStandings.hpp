#pragma once
// The standings of a competition, built on the device from the object
// database: the rows stored with the competition, or the rows recomputed from
// the calendar's calculated matchdays of a range. Group formats give one
// section per group; every row carries its colours (highest and lowest sum).
// Each call reads the database afresh, on the caller's thread.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Core/Scenes/Ranking/RankingCellViewModel.hpp"
#include "Core/Scenes/Ranking/RankingDayCalculusModel.hpp"
#include "Core/Scenes/Ranking/RankingSection.hpp"
#include "Core/Scenes/Shared/Ranking/RankingSectionViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Calendario_Incontri;
class RLM_Competizioni;

// Team identifier to its totals.
using RankingStandingsTable = std::map<std::int64_t, RankingDayCalculusModel>;

// The stored rows, stably sorted by `gr`, each in the section of its group.
CORE_EXPORT std::vector<RankingSection> storedStandingSections(const RLM_Competizioni& competition,
                                                               const rx::BehaviorRelay<RankingSortModel>& sortingRelay);
// Every stored team's row with its totals over the league matchdays
// [fromDay, toDay] (zeros and no rank without a counted match), ranked in its
// group by points, then sum, then goal difference; equal teams keep the
// stored order.
CORE_EXPORT std::vector<RankingSection> computedStandingSections(const RLM_Competizioni& competition, std::int64_t fromDay,
                                                                 std::int64_t toDay,
                                                                 const rx::BehaviorRelay<RankingSortModel>& sortingRelay);
// The totals of the calculated matchdays of the range, with the season's
// bonus minus penalty applied once to each team that has totals.
CORE_EXPORT RankingStandingsTable accumulateStandings(const RLM_Competizioni& competition, std::int64_t fromDay,
                                                      std::int64_t toDay);
// Adds one matchday: nothing when not calculated; rests and knock-out matches count nothing.
CORE_EXPORT void accumulateMatchday(const RLM_Calendario_Incontri& matchday, RankingStandingsTable& table);

// The league matchday of the competition's latest calculated day (the one with
// the highest Serie A matchday) in the stored login's league; 0 stands for the
// login's competition. None without a calculated day.
CORE_EXPORT std::optional<std::int64_t> rankingLastCalculatedLeagueDay(std::int64_t competitionId);

} // namespace drovo
