#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateSmartAuctionPageItemTag.hpp"

namespace drovo {

using MarketsCreateSmartAuctionPageItem = MarketsCreateKindPageItem<MarketsCreateSmartAuctionPageItemTag>;

} // namespace drovo
