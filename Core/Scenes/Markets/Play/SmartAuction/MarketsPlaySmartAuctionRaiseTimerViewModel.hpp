#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlaySmartAuctionRaiseTimerViewModel {
    std::string timer = "-";
    ui::Color containerColor;
    ui::Color contentColor;

    // The countdown box for the seconds left: "secondaryContainer" and
    // "secondary" above 60 seconds, "errorContainer" and "error" at 60 or
    // less; "-" in the normal colours when negative.
    static MarketsPlaySmartAuctionRaiseTimerViewModel make(double secondsLeft);
    bool operator==(const MarketsPlaySmartAuctionRaiseTimerViewModel&) const = default;
};

} // namespace drovo
