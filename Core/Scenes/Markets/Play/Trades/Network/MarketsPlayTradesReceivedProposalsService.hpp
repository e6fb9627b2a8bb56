#pragma once
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesMarketListService.hpp"

namespace drovo {

using MarketsPlayTradesReceivedProposalsService = MarketsPlayTradesMarketListService<"received/">;

} // namespace drovo
