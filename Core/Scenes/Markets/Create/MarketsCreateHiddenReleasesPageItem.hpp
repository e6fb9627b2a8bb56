#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesPageItemTag.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateKindPageItem.hpp"

namespace drovo {

using MarketsCreateHiddenReleasesPageItem = MarketsCreateKindPageItem<MarketsCreateHiddenReleasesPageItemTag>;

} // namespace drovo
