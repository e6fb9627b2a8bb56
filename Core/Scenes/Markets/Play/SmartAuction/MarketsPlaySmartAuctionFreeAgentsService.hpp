#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListService.hpp"

namespace drovo {

using MarketsPlaySmartAuctionFreeAgentsService =
    MarketsPlayKindRecordGet<marketsPlaySmartAuctionPrefix, "action/freeagency/", std::vector<MarketsPlayerIdentifier>>;

} // namespace drovo
