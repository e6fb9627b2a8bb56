#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateHiddenReleasesPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"

namespace drovo {

using MarketsCreateHiddenReleasesPageItem = MarketsCreateKindPageItem<MarketsCreateHiddenReleasesPageItemTag>;

} // namespace drovo
