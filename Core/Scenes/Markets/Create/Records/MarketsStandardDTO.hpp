/*
 * Reads a standard market's record, adding no key to the recovery record it derives from.
 */
#pragma once
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"

namespace drovo {

struct MarketsStandardDTO : MarketsCreateRecoveryRecordDTO {};

} // namespace drovo
