#pragma once
#include "Core/Scenes/Markets/List/Records/MarketsCreateCodedOption.hpp"

namespace drovo {

// "frees" / "frews": what a released player gives back: 1 purchase price, 2
// quotation, 3 XEV value (percentages), 4 one, else zero.
using MarketsItemRecoveryDTO = MarketsCreateCodedOption<"fType">;

} // namespace drovo
