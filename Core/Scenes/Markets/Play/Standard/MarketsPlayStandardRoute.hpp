#pragma once
// The destinations of the standard market's screens: the purchase cart over
// the purchase tab's very selection, the release cart over the release tab's,
// a team's or player's movements, a popup, the roster rules and the user's
// roster with the team's roster, the tab bar (main), the rules and leaving.
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRouteCases.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

// The purchase tab's selection: one record per player (taps toggle by id).
using MarketsPlayStandardSelection = std::unordered_set<MarketsPlayGenericFreeAgent>;
// The release tab's selection: one record per player (taps toggle by id).
using MarketsPlayStandardReleaseSelection = std::unordered_set<MarketsPlayReleasablePlayer>;
// The price or value typed for each player: an entry without value is a field left empty.
using MarketsPlayStandardValues = std::map<std::int64_t, std::optional<std::int64_t>>;

struct MarketsPlayStandardRoute
    : MarketsPlayRouteCases<MarketsPlayStandardRoute>,
      MarketsPlayMovementRouteCases<MarketsPlayStandardRoute, std::optional<MarketsPlayMovementsResponse>,
                                    MarketsPlayMovementsListType> {
    enum class Kind { cart, releaseCart, teamDetail, playerDetail, popup, rosterRules, myRoster, main, rules, pop };
    Kind kind = Kind::main;
    std::optional<rx::BehaviorRelay<MarketsPlayStandardSelection>> cartRelay;
    std::optional<rx::BehaviorRelay<MarketsPlayStandardReleaseSelection>> releaseRelay;

    static MarketsPlayStandardRoute cart(rx::BehaviorRelay<MarketsPlayStandardSelection> relay) {
        return with<Kind::cart, &MarketsPlayStandardRoute::cartRelay>(std::move(relay));
    }
    static MarketsPlayStandardRoute releaseCart(rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> relay) {
        return with<Kind::releaseCart, &MarketsPlayStandardRoute::releaseRelay>(std::move(relay));
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::cart, &MarketsPlayStandardRoute::cartRelay>,
                                 TaggedCase<Kind::releaseCart, &MarketsPlayStandardRoute::releaseRelay>>;
};

} // namespace drovo
