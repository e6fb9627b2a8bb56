#pragma once
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"

namespace drovo {

// One page of closed envelopes.
struct MarketsPlaySealedBidMovementsResponse : MarketsPlayBidMovementsPage<MarketsPlaySealedBidMovementDTO> {};

} // namespace drovo
