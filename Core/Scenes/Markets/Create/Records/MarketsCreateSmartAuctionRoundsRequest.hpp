#pragma once
#include <concepts>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"

namespace drovo {

using MarketsCreateSmartAuctionRoundsRequest = MarketsSmartAuctionRoundRecord;

} // namespace drovo
