#pragma once
// A stored player's price in two steps, so that a caller pricing many players
// reads the league's roster credits once: the budget, then each price.
#include <cstdint>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;

// The league's roster credits the prices scale by (1000 without options).
CORE_EXPORT double storedPlayerPriceBudget();
// The player's price for that budget (what RLM_Calciatori::price gives).
CORE_EXPORT std::int64_t storedPlayerPrice(const RLM_Calciatori& player, bool velandra, double budget);

} // namespace drovo
