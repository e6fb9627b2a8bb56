#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"

namespace drovo {

// The playing team's roster in a market of this kind (GET
// "v1/smartauction/action/roster/" + division + "/" + market). Included by .cpp files only.
using MarketsPlaySmartAuctionRosterService = MarketsPlayKindRosterService<MarketsType::smartAuction>;

} // namespace drovo
