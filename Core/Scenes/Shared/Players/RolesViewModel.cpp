/*
 * Builds four parallel lists in one pass, so an index means the same slot in each: two roles in
 * the full form give availability true, true, false.
 */
#include "Core/Scenes/Shared/Players/RolesViewModel.hpp"

namespace drovo {

RolesViewModel::RolesViewModel(const std::vector<PlayerRole>& roles, bool isCompact) {
    const std::size_t slots = isCompact ? 1 : 3;
    for (std::size_t i = 0; i < slots; ++i) {
        const bool present = i < roles.size();
        availability.push_back(present);
        colors.push_back(present ? color(roles[i]) : ui::Color::white());
        // The compact form drops the code but keeps the accessible name below.
        descriptions.push_back(present && !isCompact ? toRaw(roles[i]) : "");
        accessibleDescriptions.push_back(present ? displayName(roles[i]).value_or("") : "");
    }
}

} // namespace drovo
