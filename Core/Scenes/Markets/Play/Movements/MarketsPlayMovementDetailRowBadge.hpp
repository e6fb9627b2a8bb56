#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// What both rows show of their movement: when it closed ("dd/MM - HH:mm" in the device's zone) and the price badge,
// the cancellation mark ("Annullata dall'admin") or the credits on the user's or another team's colours.
struct CORE_EXPORT MarketsPlayMovementDetailRowBadge {
    std::string movementId;
    fnd::Date endDate;
    std::string endingTimeText;
    ui::Color winningBidContainerColor;
    std::string winningBidValue;
    bool isCreditsiconHidden = false;
    ui::Color winningBidContentColor;

    MarketsPlayMovementDetailRowBadge(const MarketsPlayMovement& movement, bool isUserTeam);
};

} // namespace drovo
