#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionPageItemTag.hpp"

namespace drovo {

using MarketsCreateSmartAuctionPageItem = MarketsCreateKindPageItem<MarketsCreateSmartAuctionPageItemTag>;

} // namespace drovo
