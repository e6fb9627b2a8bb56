#pragma once
// A place of the line-up editor: a pitch slot of the current formation (its
// index 0-10, the roles it takes and, in Velandra leagues, the roles it takes
// with a malus) or a bench position.
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"

namespace drovo {

struct SetLineupPositionCellViewModel {
    std::string id;
    int index = 0;
    std::vector<PlayerRole> malusRoles;
    std::vector<PlayerRole> roles;
    // False makes the empty bench cell show the infinity marker.
    bool isInfinityHidden = true;

    bool operator==(const SetLineupPositionCellViewModel&) const = default;
};

} // namespace drovo
