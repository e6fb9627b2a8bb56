#pragma once
// The hub's card of the bought player.
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsPlayer;

struct CORE_EXPORT MarketsPlayTokenPlayerCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamName;
    // "Turno " and the matchday.
    std::string matchDayText;
    MarketsPlayTokenPlayerCellViewModel(const MarketsPlayer& player, std::int64_t matchDay, bool isVelandra);
};

} // namespace drovo
