#pragma once
// A row of the players list, as the shared player row shows it.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"

namespace drovo {

struct PlayerCellViewModel {
    std::string averageFantavote;
    std::string currentQuotation;
    std::int64_t playerId = 0;
    std::string playerName;
    std::string imageURL;
    std::vector<PlayerRole> roles;
    std::string teamName;
};

} // namespace drovo
