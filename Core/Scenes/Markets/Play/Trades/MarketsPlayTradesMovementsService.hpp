#pragma once
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMarketListService.hpp"

namespace drovo {

using MarketsPlayTradesMovementsService = MarketsPlayTradesMarketListService<"accepted/">;

} // namespace drovo
