#pragma once
#include "Core/Scenes/Markets/List/MarketsSmartAuctionRoundOf.hpp"

namespace drovo {

using MarketsSmartAuctionRoundRecord = MarketsSmartAuctionRoundOf<false>;

} // namespace drovo
