#pragma once
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionOwnerMovementsService.hpp"

namespace drovo {

using MarketsPlaySmartAuctionTeamMovementsService = MarketsPlaySmartAuctionOwnerMovementsService<MarketsPlayKindPageOwner::team>;

} // namespace drovo
