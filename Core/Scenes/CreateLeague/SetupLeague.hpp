#pragma once
// The set-up checklist a league's creator lands on: its routes, its four
// steps (participants, rules, market, competitions; no completion state) and
// the value one step view shows.
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

enum class SetupLeagueRoute { main, participants, rules, market, competitions, skip };

enum class SetupStep { participants, rules, market, competitions };
CORE_EXPORT const std::vector<SetupStep>& allSetupSteps();
CORE_EXPORT std::string caseName(SetupStep step);
// The localised "setup_<step>_description".
CORE_EXPORT std::string localizedDescription(SetupStep step);
// The route of the same name.
CORE_EXPORT SetupLeagueRoute routeOf(SetupStep step);

struct SetupStepViewModel {
    std::string title;
    std::string description;
    std::string imageName;
    SetupLeagueRoute route = SetupLeagueRoute::participants;
    // Where a tap on the step goes (shared by all steps).
    rx::PublishRelay<SetupLeagueRoute> tapRelay;

    static SetupStepViewModel make(SetupStep step, rx::PublishRelay<SetupLeagueRoute> tapRelay);
};

} // namespace drovo
