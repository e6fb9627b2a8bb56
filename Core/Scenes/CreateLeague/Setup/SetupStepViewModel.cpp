/*
 * Builds what one step shows from its case name: rules gives the title key setup_rules_title, the
 * image setup_league_rules and the rules route.
 */
#include "Core/Scenes/CreateLeague/Setup/SetupStepViewModel.hpp"

#include <utility>

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

SetupStepViewModel SetupStepViewModel::make(SetupStep step, rx::PublishRelay<SetupLeagueRoute> tapRelay) {
    const auto name = caseName(step);
    return {localizedString("setup_" + name + "_title"), localizedDescription(step), "setup_league_" + name, routeOf(step),
            std::move(tapRelay)};
}

} // namespace drovo
