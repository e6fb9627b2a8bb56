#pragma once
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionListService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"

namespace drovo {

using MarketsPlaySmartAuctionRaiseService =
    MarketsPlayKindRecordSend<marketsPlaySmartAuctionPrefix, "action/raise-bid/", MarketsPlaySmartAuctionRaiseRequest,
                              MarketsPlaySmartAuctionDetailDTO, "/">;

} // namespace drovo
