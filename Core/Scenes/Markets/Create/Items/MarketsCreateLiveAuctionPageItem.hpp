#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateLiveAuctionPageItemTag.hpp"

namespace drovo {

using MarketsCreateLiveAuctionPageItem = MarketsCreateKindPageItem<MarketsCreateLiveAuctionPageItemTag>;

} // namespace drovo
