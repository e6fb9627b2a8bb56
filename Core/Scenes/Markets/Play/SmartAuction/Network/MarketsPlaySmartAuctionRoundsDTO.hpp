#pragma once
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"

namespace drovo {

using MarketsPlaySmartAuctionRoundsDTO = MarketsSmartAuctionRoundRecord;

} // namespace drovo
