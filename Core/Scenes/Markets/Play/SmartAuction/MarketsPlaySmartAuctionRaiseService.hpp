#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"

namespace drovo {

using MarketsPlaySmartAuctionRaiseService =
    MarketsPlayKindRecordSend<marketsPlaySmartAuctionPrefix, "action/raise-bid/", MarketsPlaySmartAuctionRaiseRequest,
                              MarketsPlaySmartAuctionDetailDTO, "/">;

} // namespace drovo
