#pragma once
#include <concepts>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"

namespace drovo {

// The quotation kind's "plys": 1 all, 2 free, 3 limited.
using MarketsCreatePlayersAvailabilityRequest = MarketsCreateCodedOption<"lply">;

} // namespace drovo
