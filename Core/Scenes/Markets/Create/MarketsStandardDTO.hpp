/*
 * A type of its own that adds no fields to the recovery record it inherits.
 */
#pragma once
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"

namespace drovo {

struct MarketsStandardDTO : MarketsCreateRecoveryRecordDTO {};

} // namespace drovo
