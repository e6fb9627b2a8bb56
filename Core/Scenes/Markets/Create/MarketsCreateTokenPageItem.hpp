#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenPageItemTag.hpp"

namespace drovo {

using MarketsCreateTokenPageItem = MarketsCreateKindPageItem<MarketsCreateTokenPageItemTag>;

} // namespace drovo
