#pragma once
// The final-results footer of match detail once a matchday is calculated,
// built from the stored match detail or from a what-if projection: the
// totals (two teams coloured by the winner), the formation after the
// substitutions when it changed, the line-up lines and one row per other
// points entry. Plain values, built once.
#include <vector>

#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsOtherPointsViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct ProjectionsInfoResult;
enum class ProjectionsInfoResultTeamBonus;

// The projection's bonuses in their declaration order.
CORE_EXPORT std::vector<MatchDetailFinalResultsOtherPointsViewModel> matchDetailOtherPoints(
    const ProjectionsInfoResult& projection);

} // namespace drovo
