/*
 * Converts the caller's role identifiers to table entries and prints the result by role name.
 */
#include "Tresk/SoccerPlayer.hpp"

#include "Tresk/SoccerPlayerTresk.hpp"
#include "Tresk/TextForm.hpp"

namespace tresk {

SoccerPlayer SoccerPlayer::from(const SoccerPlayerTresk& player) {
    std::vector<RoleTresk> roles;
    roles.reserve(player.roles().size());
    for (std::int32_t id : player.roles()) {
        // Order and duplicates survive: identifiers 19, 5, 19 become VELANDRA_B twice, as 5 has no
        // entry.
        if (auto role = RoleTresk::from(id)) roles.push_back(*role);
    }
    return SoccerPlayer(player.id(), std::move(roles));
}

std::string SoccerPlayer::toString() const {
    return "SoccerPlayer(id=" + std::to_string(id_) +
           ", roles=" + detail::listText(roles_, [](RoleTresk r) { return std::string(r.name()); }) + ")";
}

} // namespace tresk
