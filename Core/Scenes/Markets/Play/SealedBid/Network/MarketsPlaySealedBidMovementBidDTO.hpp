#pragma once
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"

namespace drovo {

// One offer of an envelope's detail: a bid record with its promise.
using MarketsPlaySealedBidMovementBidDTO = MarketsPlayBidPromiseRecordDTO;

} // namespace drovo
