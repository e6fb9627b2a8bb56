/*
 * One row of the auction detail's table, held as two optional cell models, one for a released
 * player and one for a bid; a reader finds out which row it has by testing them.
 */
#pragma once
#include <optional>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionMovementsAuctionDetailCellType {
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel> releasedPlayer;
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel> bid;
};

} // namespace drovo
