#pragma once
#include <variant>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"

namespace drovo {

// What the movement detail shows: its subject (one player or one fantasy
// team), the header above the rows, and one row per movement naming the team
// (a player's detail) or the player (a team's detail). Colours are resolved
// for the light appearance.
using MarketsPlayMovementDetailType = std::variant<MarketsPlayer, MarketsTeam>;

} // namespace drovo
