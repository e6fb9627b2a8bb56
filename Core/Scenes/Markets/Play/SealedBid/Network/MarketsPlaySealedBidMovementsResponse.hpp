#pragma once
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"

namespace drovo {

// One page of closed envelopes.
struct MarketsPlaySealedBidMovementsResponse : MarketsPlayBidMovementsPage<MarketsPlaySealedBidMovementDTO> {};

} // namespace drovo
