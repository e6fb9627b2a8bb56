#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionListService.hpp"

namespace drovo {

using MarketsPlaySmartAuctionReleasePlayersService =
    MarketsPlayKindRecordSend<marketsPlaySmartAuctionPrefix, "purchases/freeagency/",
                              std::vector<MarketsPlaySmartAuctionReleasePlayerRequestItem>,
                              MarketsPlaySmartAuctionReleasePlayersDTO>;

} // namespace drovo
