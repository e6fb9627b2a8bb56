#pragma once
#include <concepts>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"

namespace drovo {

using MarketsCreateSmartAuctionRoundsRequest = MarketsSmartAuctionRoundRecord;

} // namespace drovo
