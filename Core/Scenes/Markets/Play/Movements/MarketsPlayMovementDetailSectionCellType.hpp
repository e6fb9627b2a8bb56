#pragma once
#include <variant>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailPlayerCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailTeamCellViewModel.hpp"

namespace drovo {

using MarketsPlayMovementDetailSectionCellType =
    std::variant<MarketsPlayMovementDetailTeamCellViewModel, MarketsPlayMovementDetailPlayerCellViewModel>;

} // namespace drovo
