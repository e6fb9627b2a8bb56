#pragma once
// What one step of the set-up checklist shows, and where a tap on it goes.
#include <string>

#include "Core/Scenes/CreateLeague/Setup/SetupLeagueRoute.hpp"
#include "Core/Scenes/CreateLeague/Setup/SetupStep.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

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
