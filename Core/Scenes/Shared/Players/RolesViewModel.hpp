#pragma once
// The role badges of a player prepared slot by slot: three slots, or one in
// the compact form; a slot past the roles is unavailable, white and empty.
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT RolesViewModel {
    std::vector<bool> availability;
    std::vector<ui::Color> colors;
    std::vector<std::string> descriptions;
    std::vector<std::string> accessibleDescriptions;

    RolesViewModel(const std::vector<PlayerRole>& roles, bool isCompact);
    bool operator==(const RolesViewModel&) const = default;
};

} // namespace drovo
