#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidHeaderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// The opening's header (its figures not shown) and the best offer.
struct CORE_EXPORT MarketsPlaySmartAuctionRaiseHeaderViewModel : MarketsPlayCreateBidHeaderViewModel {
    // The best-offer box: "D" on "onPrimary" when the user's, else
    // "primaryContainer" with "onPrimaryContainer".
    ui::Color containerColor;
    ui::Color contentColor;
    bool isWinningTeamNameHidden = true;
    std::optional<std::string> winningTeamName;
    std::string winningBid;

    MarketsPlaySmartAuctionRaiseHeaderViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra,
                                                std::optional<std::string> winningTeamName, bool isMine,
                                                std::int64_t winningBid);
    bool operator==(const MarketsPlaySmartAuctionRaiseHeaderViewModel&) const = default;
};

} // namespace drovo
