#pragma once
// What the switch algorithms share: their log tag and the goalkeeper's role.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "Tresk/SoccerPlayerTresk.hpp"

namespace tresk {

inline constexpr std::string_view kTag = "Switch";
inline constexpr std::int32_t kGoalkeeperId = 6;

inline bool holdsRoleId(const SoccerPlayerTresk& player, std::int32_t roleId) {
    const auto& roles = player.roles();
    return std::find(roles.begin(), roles.end(), roleId) != roles.end();
}

inline bool isGoalkeeper(const SoccerPlayerTresk& player) { return holdsRoleId(player, kGoalkeeperId); }

} // namespace tresk
