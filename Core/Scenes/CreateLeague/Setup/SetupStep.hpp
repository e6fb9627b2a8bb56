#pragma once
// The four steps of the set-up checklist a league's creator lands on
// (participants, rules, market, competitions; no completion state).
#include <string>
#include <vector>

#include "Core/Scenes/CreateLeague/Setup/SetupLeagueRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

enum class SetupStep { participants, rules, market, competitions };
CORE_EXPORT const std::vector<SetupStep>& allSetupSteps();
CORE_EXPORT std::string caseName(SetupStep step);
// The localised "setup_<step>_description".
CORE_EXPORT std::string localizedDescription(SetupStep step);
// The route of the same name.
CORE_EXPORT SetupLeagueRoute routeOf(SetupStep step);

} // namespace drovo
