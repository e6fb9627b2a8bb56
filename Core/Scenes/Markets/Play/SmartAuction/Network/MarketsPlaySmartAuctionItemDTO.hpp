/*
 * Extends the item record the market kinds share with the team's latest auctions. The market is
 * the strict form, so "rnds" is required once "mkt" is there.
 */
#pragma once
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionMarketOf.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionOutcomeDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using MarketsPlaySmartAuctionMarketDTO = MarketsPlaySmartAuctionMarketOf<false>;

struct MarketsPlaySmartAuctionItemDTO : MarketsPlayKindRecordItem<MarketsPlaySmartAuctionMarketDTO> {
    // Absent reads as no outcomes; otherwise the item keeps them in the order received.
    std::optional<std::vector<MarketsPlaySmartAuctionOutcomeDTO>> auct;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySmartAuctionItemDTO, MarketsPlayKindRecordItem, optional("auct", &Self::auct))
};

} // namespace drovo
