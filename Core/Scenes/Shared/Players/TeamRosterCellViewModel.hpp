#pragma once
// A stored player's row in a team's roster: name, club, picture, roles, the
// current quotation, the value scaled to the league budget and the price paid.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;
class RLM_Fantasquadre;

struct CORE_EXPORT TeamRosterCellViewModel {
    std::int64_t playerId = 0;
    std::string playerName;
    std::string teamName;
    std::string imageURL;
    // Current quotation of the league's game mode.
    std::string firstValue;
    // The value scaled to the league budget.
    std::string secondValue;
    // The price the team paid, "-" when unknown.
    std::string thirdValue;
    std::vector<PlayerRole> roles;

    TeamRosterCellViewModel() = default;
    TeamRosterCellViewModel(const RLM_Calciatori& player, const RLM_Fantasquadre* team);
    bool operator==(const TeamRosterCellViewModel&) const = default;
};

} // namespace drovo
