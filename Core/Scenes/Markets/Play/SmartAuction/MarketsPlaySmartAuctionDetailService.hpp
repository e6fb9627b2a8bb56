#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"

namespace drovo {

// One auction: division, market, auction.
using MarketsPlaySmartAuctionDetailService =
    MarketsPlayKindRecord<marketsPlaySmartAuctionPrefix, "action/open/detail/", MarketsPlaySmartAuctionDetailDTO>;

} // namespace drovo
