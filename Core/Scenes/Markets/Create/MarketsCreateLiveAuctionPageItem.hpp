#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionPageItemTag.hpp"

namespace drovo {

using MarketsCreateLiveAuctionPageItem = MarketsCreateKindPageItem<MarketsCreateLiveAuctionPageItemTag>;

} // namespace drovo
