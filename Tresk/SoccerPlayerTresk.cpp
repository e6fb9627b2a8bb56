/*
 * Computes the player's hash and text form from the identifier and the ordered role list.
 */
#include "Tresk/SoccerPlayerTresk.hpp"

#include "Tresk/HashCode.hpp"
#include "Tresk/TextForm.hpp"

namespace tresk {

std::int32_t SoccerPlayerTresk::hashCode() const {
    // For id 1 and roles {2} the list gives 31 * 1 + 2 = 33 and the result is 31 * 1 + 33 = 64.
    return detail::combine(id_, detail::listHash(roles_, [](std::int32_t v) { return v; }));
}

std::string SoccerPlayerTresk::toString() const {
    return "SoccerPlayerTresk(id=" + std::to_string(id_) + ", roles=" + detail::intListText(roles_) + ")";
}

} // namespace tresk
