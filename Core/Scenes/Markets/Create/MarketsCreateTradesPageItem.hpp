#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesPageItemTag.hpp"

namespace drovo {

using MarketsCreateTradesPageItem = MarketsCreateKindPageItem<MarketsCreateTradesPageItemTag>;

} // namespace drovo
