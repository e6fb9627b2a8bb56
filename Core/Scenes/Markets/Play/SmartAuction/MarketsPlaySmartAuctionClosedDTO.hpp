#pragma once
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionOutcomeDTO.hpp"

namespace drovo {

// One row of a movements page.
struct MarketsPlaySmartAuctionClosedDTO : MarketsNetworkResponse, MarketsPlaySmartAuctionOutcomeDTO {};

} // namespace drovo
