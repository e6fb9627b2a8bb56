#include "Core/Scenes/SetLineup/Model/FormationPositions.hpp"

#include <string>

#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/League/VelandraModule.hpp"

namespace drovo {

std::vector<SetLineupPositionCellViewModel> formationPositions(std::string_view code) {
    std::vector<SetLineupPositionCellViewModel> positions;
    if (LeagueInfo::shared().leagueType() == LeagueType::velandra) {
        const auto* module = velandraModule(code);
        if (!module) return positions;
        for (const auto& [slot, info] : module->info)
            positions.push_back({std::to_string(slot), slot, info.malus, info.playerRoles, true});
        return positions;
    }
    auto add = [&](PlayerRole role) {
        const int slot = static_cast<int>(positions.size());
        positions.push_back({std::to_string(slot), slot, {}, {role}, true});
    };
    add(PlayerRole::P);
    const PlayerRole lines[] = {PlayerRole::D, PlayerRole::C, PlayerRole::A};
    for (int line = 0; line < 3; ++line) {
        const int count = formationDigit(code, line).value_or(1);
        for (int k = 0; k < count; ++k) add(lines[line]);
    }
    return positions;
}

} // namespace drovo
