#pragma once
// One row of the player lists of the line-up editor (chooser, roster, switch
// list): the player, whether he may be picked, whether he would play the
// slot with a malus, and the statistics tap that reports his identifier.
#include <cstdint>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT SetLineupChoosePlayerCellViewModel {
public:
    SetLineupChoosePlayerCellViewModel(FormationPlayer player, bool isSelectable, bool isMalus)
        : player(std::move(player)), isSelectable(isSelectable), isMalus(isMalus) {}

    FormationPlayer player;
    bool isSelectable = true;
    bool isMalus = false;
    rx::PublishRelay<std::int64_t> playerStatisticsSelected;
};

} // namespace drovo
