#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovements.hpp"

namespace drovo {

// ---- the movement lists: ended auctions ("purchases/closed/") or released
// players ("purchases/freeagency/"), one team's ("team/") or player's
// ("player/") after the list's words.

// A paged list of ended auctions or released players, as the shared detail
// pages it (the records as JSON objects): its owner rewrites the cursor between pages.
using MarketsPlaySmartAuctionMovementDetailService = MarketsPlayMovementDetailService;

} // namespace drovo
