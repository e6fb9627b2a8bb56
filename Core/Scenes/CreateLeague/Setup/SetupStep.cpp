/*
 * Turns a set-up step into its key, description and route with plain switches. The key from
 * caseName is built into string and image names, so changing a returned word also changes what
 * those lookups ask for.
 */
#include "Core/Scenes/CreateLeague/Setup/SetupStep.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

const std::vector<SetupStep>& allSetupSteps() {
    static const std::vector<SetupStep> all{SetupStep::participants, SetupStep::rules, SetupStep::market,
                                            SetupStep::competitions};
    return all;
}

std::string caseName(SetupStep step) {
    switch (step) {
    case SetupStep::participants: return "participants";
    case SetupStep::rules: return "rules";
    case SetupStep::market: return "market";
    case SetupStep::competitions: return "competitions";
    }
    // Reached when the value is none of the four enumerators, such as a cast integer; routeOf
    // falls back the same way.
    return "participants";
}

std::string localizedDescription(SetupStep step) { return localizedString("setup_" + caseName(step) + "_description"); }

SetupLeagueRoute routeOf(SetupStep step) {
    switch (step) {
    case SetupStep::participants: return SetupLeagueRoute::participants;
    case SetupStep::rules: return SetupLeagueRoute::rules;
    case SetupStep::market: return SetupLeagueRoute::market;
    case SetupStep::competitions: return SetupLeagueRoute::competitions;
    }
    return SetupLeagueRoute::participants;
}

} // namespace drovo
