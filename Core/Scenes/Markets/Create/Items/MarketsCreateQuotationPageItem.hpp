#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateQuotationPageItemTag.hpp"

namespace drovo {

using MarketsCreateQuotationPageItem = MarketsCreateKindPageItem<MarketsCreateQuotationPageItemTag>;

} // namespace drovo
