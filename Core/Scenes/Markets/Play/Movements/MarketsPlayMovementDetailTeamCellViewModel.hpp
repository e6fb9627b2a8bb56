#pragma once
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayMovementDetailTeamCellViewModel {
    std::string movementId;
    fnd::Date endDate;
    std::string teamName;
    std::string logoURL;
    std::string endingTimeText;
    ui::Color winningBidContainerColor;
    std::string winningBidValue;
    bool isCreditsiconHidden = false;
    ui::Color winningBidContentColor;

    // "dd/MM - HH:mm" in the device's zone; a cancelled movement reads "Annullata dall'admin".
    MarketsPlayMovementDetailTeamCellViewModel(const MarketsPlayMovement& movement, const MarketsTeam& team, bool isUserTeam);
};

} // namespace drovo
