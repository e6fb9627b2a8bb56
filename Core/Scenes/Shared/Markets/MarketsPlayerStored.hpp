#pragma once
// A stored player as the markets read him, priced with credits read once by
// the caller (storedPlayerPriceBudget()) instead of once per player.
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;

CORE_EXPORT MarketsPlayer marketsPlayerFromStored(const RLM_Calciatori& player, double priceBudget);

} // namespace drovo
