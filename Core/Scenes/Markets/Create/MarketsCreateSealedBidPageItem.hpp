#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidPageItemTag.hpp"

namespace drovo {

using MarketsCreateSealedBidPageItem = MarketsCreateKindPageItem<MarketsCreateSealedBidPageItemTag>;

} // namespace drovo
