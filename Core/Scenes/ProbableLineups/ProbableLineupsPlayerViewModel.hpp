/*
 * Holds what one side of a line-up row shows about a player; a default-built value is the hidden,
 * empty side.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"

namespace drovo {

class RLM_Calciatori;

struct CORE_EXPORT ProbableLineupsPlayerViewModel {
    std::string name;
    std::int64_t playerId = 0;
    PlayerRole role = PlayerRole::P;
    std::string percentage;
    // A fraction, not a percentage: 0.65 here stands for 65%.
    float percentageValue = 0;
    ui::Color percentageColor = ui::Color::clear();
    bool isHidden = true;

    ProbableLineupsPlayerViewModel() = default;
    // Without a player: the empty, hidden side.
    ProbableLineupsPlayerViewModel(const RLM_Calciatori* player, std::int64_t percentage, bool isBench);
};

} // namespace drovo
