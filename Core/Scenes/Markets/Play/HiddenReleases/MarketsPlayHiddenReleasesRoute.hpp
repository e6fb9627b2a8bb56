#pragma once
// The transitions the hidden-releases screens ask for: a team's or a
// player's executed releases, a popup, the roster rules and the user's
// roster with the team's roster, the tab bar (main), leaving, the rules.

#include "Core/Scenes/Markets/Play/MarketsPlayRouteCases.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"

namespace drovo {

struct MarketsPlayHiddenReleasesRoute
    : MarketsPlayRouteCases<MarketsPlayHiddenReleasesRoute>,
      MarketsPlayMovementRouteCases<MarketsPlayHiddenReleasesRoute, std::optional<MarketsPlayMovementsResponse>,
                                    MarketsPlayMovementsListType> {
    enum class Kind { teamDetail, playerDetail, popup, rosterRules, myRoster, main, pop, rules };
    Kind kind = Kind::main;
};

} // namespace drovo
