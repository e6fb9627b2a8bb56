#pragma once
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionBidRequest.hpp"

namespace drovo {

using MarketsPlaySmartAuctionRaiseRequest = MarketsPlaySmartAuctionBidRequest<"auid">;

} // namespace drovo
