/*
 * Holds one row of a player's detail: the badge base supplies closing time and price, and the team
 * adds its name and logo.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailRowBadge.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayMovementDetailTeamCellViewModel : MarketsPlayMovementDetailRowBadge {
    std::string teamName;
    std::string logoURL;

    // `isUserTeam` only picks the badge's colours.
    MarketsPlayMovementDetailTeamCellViewModel(const MarketsPlayMovement& movement, const MarketsTeam& team, bool isUserTeam);
};

} // namespace drovo
