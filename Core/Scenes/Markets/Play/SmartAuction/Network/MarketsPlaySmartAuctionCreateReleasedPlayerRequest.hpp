#pragma once
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionCreatePlayerRequest.hpp"

namespace drovo {

// "plyrf": the player promised for release and his release value, the same record.
using MarketsPlaySmartAuctionCreateReleasedPlayerRequest = MarketsPlaySmartAuctionCreatePlayerRequest;

} // namespace drovo
