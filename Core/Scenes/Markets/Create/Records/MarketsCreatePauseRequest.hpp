#pragma once
#include <concepts>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"

namespace drovo {

// "brks": the four pause flags, as a market record carries them.
using MarketsCreatePauseRequest = MarketsPauseDTO;

} // namespace drovo
