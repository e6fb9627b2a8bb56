#pragma once
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesMarketListService.hpp"

namespace drovo {

using MarketsPlayTradesMovementsService = MarketsPlayTradesMarketListService<"accepted/">;

} // namespace drovo
