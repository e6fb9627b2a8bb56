#pragma once
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"

namespace drovo {

// "mkt" of the item: the market as the play screens read it.
using MarketsPlaySealedBidMarketDTO = MarketsPlaySealedBidMarketOf<false>;

struct MarketsPlaySealedBidItemDTO : MarketsPlayKindRecordItem<MarketsPlaySealedBidMarketDTO> {};

} // namespace drovo
