/*
 * Names the GET for the running auctions and holds the path prefix that other smart-auction
 * services build on.
 */
#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"

namespace drovo {

// The item service spells out its own full path, so a change here must be repeated there.
inline constexpr MarketsCreateKeyText marketsPlaySmartAuctionPrefix = "v1/smartauction/";

using MarketsPlaySmartAuctionListService =
    MarketsPlayKindRecordGet<marketsPlaySmartAuctionPrefix, "action/open/", std::vector<MarketsPlaySmartAuctionDTO>>;

} // namespace drovo
