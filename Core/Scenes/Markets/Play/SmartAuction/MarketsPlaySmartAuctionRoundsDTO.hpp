#pragma once
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"

namespace drovo {

using MarketsPlaySmartAuctionRoundsDTO = MarketsSmartAuctionRoundRecord;

} // namespace drovo
