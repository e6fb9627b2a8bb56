#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionOwnerMovementsService.hpp"

namespace drovo {

using MarketsPlaySmartAuctionTeamMovementsService = MarketsPlaySmartAuctionOwnerMovementsService<MarketsPlayKindPageOwner::team>;

} // namespace drovo
