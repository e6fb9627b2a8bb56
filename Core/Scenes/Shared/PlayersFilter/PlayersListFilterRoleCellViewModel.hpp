#pragma once
// A role chip of the players list's filter.
#include <string>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct PlayersListFilterRoleCellViewModel {
    PlayerRole role = PlayerRole::P;
    ui::Color containerBackgroundColor;
    ui::Color containerBorderColor;
    double containerAlpha = 1;
    ui::Color roleTextColor;
    std::string roleText;
    bool operator==(const PlayersListFilterRoleCellViewModel&) const = default;
};

} // namespace drovo
