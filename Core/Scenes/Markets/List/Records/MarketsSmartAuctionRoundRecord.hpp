#pragma once
#include "Core/Scenes/Markets/List/Records/MarketsSmartAuctionRoundOf.hpp"

namespace drovo {

using MarketsSmartAuctionRoundRecord = MarketsSmartAuctionRoundOf<false>;

} // namespace drovo
