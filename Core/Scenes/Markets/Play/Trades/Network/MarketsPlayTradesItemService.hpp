#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesItemDTO.hpp"

namespace drovo {

// The item request of the trades market ("v1/trades/action/" + division + "/"
// + market) and its record.
using MarketsPlayTradesItemService = MarketsPlayKindItemService<"v1/trades/action/", MarketsPlayTradesItemDTO>;

} // namespace drovo
