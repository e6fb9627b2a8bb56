#pragma once
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel {
    std::string teamName;
    // "dd/MM/yyyy - HH:mm:ss" in the device's zone.
    std::string date;
    std::string bidValue;
    ui::Color bidContainerColor;
    ui::Color bidContentColor;
    bool isUserTeamIconHidden = true;
    bool isTeamIndicatorHidden = false;
};

} // namespace drovo
