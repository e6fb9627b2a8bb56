#pragma once
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"

namespace drovo {

// The playing team's roster in a market of this kind (GET
// "v1/sealedbid/action/roster/" + division + "/" + market).
using MarketsPlaySealedBidRosterService = MarketsPlayKindRosterService<MarketsType::sealedBid>;

} // namespace drovo
