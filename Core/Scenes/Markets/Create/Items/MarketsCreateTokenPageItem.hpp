#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateTokenPageItemTag.hpp"

namespace drovo {

using MarketsCreateTokenPageItem = MarketsCreateKindPageItem<MarketsCreateTokenPageItemTag>;

} // namespace drovo
