#pragma once
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"

namespace drovo {

// One round: all five keys required.
using MarketsPlaySealedBidRoundsDTO = MarketsSealedBidRoundOf<false>;

} // namespace drovo
