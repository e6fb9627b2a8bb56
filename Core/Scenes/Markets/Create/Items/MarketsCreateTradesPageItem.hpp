#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateTradesPageItemTag.hpp"

namespace drovo {

using MarketsCreateTradesPageItem = MarketsCreateKindPageItem<MarketsCreateTradesPageItemTag>;

} // namespace drovo
