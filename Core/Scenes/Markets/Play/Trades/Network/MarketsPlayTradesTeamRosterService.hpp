#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesRosterService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesTeamRosterItemDTO.hpp"

namespace drovo {

using MarketsPlayTradesTeamRosterService =
    MarketsPlayKindRecord<marketsPlayTradesPrefix, "action/players/", std::vector<MarketsPlayTradesTeamRosterItemDTO>>;

} // namespace drovo
