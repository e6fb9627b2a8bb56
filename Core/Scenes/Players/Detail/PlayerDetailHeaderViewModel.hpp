#pragma once
// The top of the player card, built once from the stored player: age, the
// quotation of the league's role system, foot, height, photo, name
// (capitalised), club and the role badges (one classic role, or the finer
// roles in a Velandra league).
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;

struct CORE_EXPORT PlayerDetailHeaderViewModel {
    std::string age;
    std::string quotation;
    std::string foot;
    std::string height;
    std::string imageUrl;
    std::string name;
    std::string team;
    // Classic league: the first classic role, P without any; Velandra: none.
    std::optional<PlayerRole> classicRole;
    // Velandra league: the finer roles; classic: empty.
    std::vector<PlayerRole> velandraRoles;

    static PlayerDetailHeaderViewModel make(const RLM_Calciatori& player, LeagueType leagueType);
};

// First letter of every word upper case, the others lower case ("ROSSI MARIO" → "Rossi Mario").
CORE_EXPORT std::string capitalizedWords(const std::string& text);

} // namespace drovo
