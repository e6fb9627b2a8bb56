#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"

namespace drovo {

using MarketsPlaySmartAuctionCreateService =
    MarketsPlayKindRecordSend<marketsPlaySmartAuctionPrefix, "action/open/", MarketsPlaySmartAuctionCreateRequest,
                              MarketsPlaySmartAuctionDetailDTO, "/">;

} // namespace drovo
