/*
 * Defines the request for the open auctions by giving the shared record request template its path
 * prefix, action and answer type.
 */
#pragma once
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"

namespace drovo {

// Serves as a template argument below, so it must be a compile-time constant.
inline constexpr MarketsCreateKeyText marketsPlaySmartAuctionPrefix = "v1/smartauction/";

using MarketsPlaySmartAuctionListService =
    MarketsPlayKindRecordGet<marketsPlaySmartAuctionPrefix, "action/open/", std::vector<MarketsPlaySmartAuctionDTO>>;

} // namespace drovo
