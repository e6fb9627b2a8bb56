#pragma once
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionBidRequest.hpp"

namespace drovo {

using MarketsPlaySmartAuctionCreateRequest = MarketsPlaySmartAuctionBidRequest<"rndid">;

} // namespace drovo
