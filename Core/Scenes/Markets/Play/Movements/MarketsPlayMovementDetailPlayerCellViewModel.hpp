/*
 * Holds one row of a team's detail: the badge base supplies closing time and price, and the
 * constructor fills the rest from the winner's player.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailRowBadge.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayMovementDetailPlayerCellViewModel : MarketsPlayMovementDetailRowBadge {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    // Worked out from the league's limit and the player's age, by the same helper as a player's
    // header.
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsPlayMovementDetailPlayerCellViewModel(const MarketsPlayMovement& movement, const MarketsPlayMovementWinner& winner,
                                                 bool isUserTeam, std::optional<std::int64_t> underLimit);
};

} // namespace drovo
