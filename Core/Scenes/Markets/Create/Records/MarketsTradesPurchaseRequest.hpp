#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/Items/MarketsTokenPurchase.hpp"

namespace drovo {

using MarketsTradesPurchaseRequest = MarketsTokenPurchase;

} // namespace drovo
