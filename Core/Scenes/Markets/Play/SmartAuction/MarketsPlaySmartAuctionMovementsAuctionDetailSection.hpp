/*
 * Groups rows of the auction detail under one section kind; the detail's view model exposes a
 * vector of these.
 */
#pragma once
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListSections.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailCellType.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailSectionType.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionMovementsAuctionDetailSection {
    using ItemType = MarketsPlaySmartAuctionMovementsAuctionDetailCellType;
    // A default-built section counts as bids, so a section for the released player must set its
    // type as well as its items.
    MarketsPlaySmartAuctionMovementsAuctionDetailSectionType type = MarketsPlaySmartAuctionMovementsAuctionDetailSectionType::bids;
    std::vector<ItemType> items;
};

} // namespace drovo
