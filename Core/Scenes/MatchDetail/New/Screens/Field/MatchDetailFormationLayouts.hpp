#pragma once
// The drawn pitch of every formation of both game modes: the goalkeeper's
// line, then one line per group of outfield players from defence to attack,
// each with its slots (eleven in all), its weight in the pitch's height, its
// side insets and per-slot offset multipliers. The home flag changes only
// slot offsets (the away side is drawn in reverse line order). Pure; a new
// value on every call.
#include <vector>

#include "Core/Model/Lineup/Formation.hpp"
#include "CoreExport.hpp"

namespace drovo {

CORE_EXPORT FormationLayout classicFormationLayouts(ClassicFormation formation, bool isHome);
CORE_EXPORT FormationLayout velandraFormationLayouts(VelandraFormation formation, bool isHome);

// The sum of the lines' weights, the goalkeeper's included: 4 to 6.
CORE_EXPORT double totalLineSpace(const std::vector<FormationLayout::FormationLineLayout>& lines);

} // namespace drovo
