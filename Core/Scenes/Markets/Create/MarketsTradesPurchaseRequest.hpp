#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/MarketsTokenPurchase.hpp"

namespace drovo {

using MarketsTradesPurchaseRequest = MarketsTokenPurchase;

} // namespace drovo
