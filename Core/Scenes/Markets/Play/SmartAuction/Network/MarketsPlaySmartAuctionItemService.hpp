#pragma once
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"

namespace drovo {

// The item request of this kind ("v1/smartauction/action/" + division + "/" + market) and
// its record. Included by .cpp files only.
using MarketsPlaySmartAuctionItemService = MarketsPlayKindItemService<"v1/smartauction/action/", MarketsPlaySmartAuctionItemDTO>;

} // namespace drovo
