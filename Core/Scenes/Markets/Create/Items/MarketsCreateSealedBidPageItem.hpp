#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateSealedBidPageItemTag.hpp"

namespace drovo {

using MarketsCreateSealedBidPageItem = MarketsCreateKindPageItem<MarketsCreateSealedBidPageItemTag>;

} // namespace drovo
