#pragma once
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"

namespace drovo {

// One released player: his identifier and his release value (the bid markets' player and cost record).
using MarketsPlaySealedBidPlayerRequestItem = MarketsPlaySmartAuctionCreatePlayerRequest;

} // namespace drovo
