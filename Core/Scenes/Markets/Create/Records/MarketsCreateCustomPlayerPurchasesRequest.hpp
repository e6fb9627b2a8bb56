#pragma once
#include <concepts>

#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"

namespace drovo {

using MarketsCreateCustomPlayerPurchasesRequest = MarketsCreateTeamPurchases;

} // namespace drovo
