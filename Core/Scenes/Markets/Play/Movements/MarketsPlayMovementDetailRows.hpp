#pragma once
// What the movement detail shows: its subject (one player or one fantasy
// team), the header above the rows, and one row per movement naming the team
// (a player's detail) or the player (a team's detail). Colours are resolved
// for the light appearance.
#include <variant>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailPlayerCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailTeamCellViewModel.hpp"

namespace drovo {

// The detail of one player (rows are teams) or of one team (rows are players).
using MarketsPlayMovementDetailType = std::variant<MarketsPlayer, MarketsTeam>;

enum class MarketsPlayMovementDetailSectionType { teams, players };

using MarketsPlayMovementDetailSectionCellType =
    std::variant<MarketsPlayMovementDetailTeamCellViewModel, MarketsPlayMovementDetailPlayerCellViewModel>;

struct MarketsPlayMovementDetailSection {
    using ItemType = MarketsPlayMovementDetailSectionCellType;
    MarketsPlayMovementDetailSectionType type = MarketsPlayMovementDetailSectionType::players;
    std::vector<MarketsPlayMovementDetailSectionCellType> items;
};

} // namespace drovo
