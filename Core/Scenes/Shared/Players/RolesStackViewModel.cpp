/*
 * Fills one badge model per role by position; isCompact is only stored, so a compact stack still
 * gets its second and third models.
 */
#include "Core/Scenes/Shared/Players/RolesStackViewModel.hpp"

namespace drovo {

RolesStackViewModel::RolesStackViewModel(const std::vector<PlayerRole>& roles, bool isCompact)
    : firstCircleViewViewModel(roles.empty() ? PlayerRole::P : roles.front()), isCompact(isCompact) {
    if (roles.size() > 1) secondCircleViewViewModel.emplace(roles[1]);
    if (roles.size() > 2) thirdCircleViewViewModel.emplace(roles[2]);
}

} // namespace drovo
