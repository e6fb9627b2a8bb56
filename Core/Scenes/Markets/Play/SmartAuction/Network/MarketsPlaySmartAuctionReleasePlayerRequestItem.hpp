#pragma once
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionCreatePlayerRequest.hpp"

namespace drovo {

// One released player: his identifier and his release value (not his cost).
using MarketsPlaySmartAuctionReleasePlayerRequestItem = MarketsPlaySmartAuctionCreatePlayerRequest;

} // namespace drovo
