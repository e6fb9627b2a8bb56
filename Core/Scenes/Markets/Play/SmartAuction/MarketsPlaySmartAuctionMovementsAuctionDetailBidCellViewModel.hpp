#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Platform/Foundation/Date.hpp"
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

    // One offer of the summary: a winning one on the user's "D" or the
    // others' "primaryContainer", the rest on "surface2".
    static MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel offer(std::string teamName, fnd::Date date,
                                                                             std::int64_t value, bool isWinning, bool isUser);
};

} // namespace drovo
