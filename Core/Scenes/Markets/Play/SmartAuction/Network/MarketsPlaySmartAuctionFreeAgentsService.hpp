#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionListService.hpp"

namespace drovo {

using MarketsPlaySmartAuctionFreeAgentsService =
    MarketsPlayKindRecordGet<marketsPlaySmartAuctionPrefix, "action/freeagency/", std::vector<MarketsPlayerIdentifier>>;

} // namespace drovo
