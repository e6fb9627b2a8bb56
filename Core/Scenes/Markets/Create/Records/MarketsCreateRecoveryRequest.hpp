#pragma once
#include <concepts>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"

namespace drovo {

// ---- option records

// "frees" / "frews": the chosen recovery option's code and its number.
using MarketsCreateRecoveryRequest = MarketsCreateCodedOption<"fType">;

} // namespace drovo
