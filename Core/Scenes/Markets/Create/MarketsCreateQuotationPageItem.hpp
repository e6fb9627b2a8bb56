#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/MarketsCreateKindPageItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationPageItemTag.hpp"

namespace drovo {

using MarketsCreateQuotationPageItem = MarketsCreateKindPageItem<MarketsCreateQuotationPageItemTag>;

} // namespace drovo
