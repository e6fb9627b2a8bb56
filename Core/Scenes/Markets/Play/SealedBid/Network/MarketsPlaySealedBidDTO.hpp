#pragma once
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"

namespace drovo {

// An envelope of the running round.
struct MarketsPlaySealedBidDTO : MarketsNetworkResponse, MarketsPlayBidPromiseRecordDTO {};

} // namespace drovo
