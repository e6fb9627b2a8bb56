#pragma once
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionOutcomeDTO.hpp"

namespace drovo {

// One row of a movements page.
struct MarketsPlaySmartAuctionClosedDTO : MarketsNetworkResponse, MarketsPlaySmartAuctionOutcomeDTO {};

} // namespace drovo
