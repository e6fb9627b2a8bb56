/*
 * Pairs a menu entry's kind with its title as a plain value, equal when both members are equal.
 */
#pragma once
#include <string>

#include "Core/Scenes/SetLineup/Editor/SetLineupMenuItem.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace drovo {

struct SetLineupMenuCellViewModel {
    SetLineupMenuItem item = SetLineupMenuItem::suggestedLineup;
    std::string title;
    bool operator==(const SetLineupMenuCellViewModel&) const = default;
};

} // namespace drovo
