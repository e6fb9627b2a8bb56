#pragma once
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionListService.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// DELETE; the answer is a bare JSON boolean.
using MarketsPlaySmartAuctionDeleteMovementService =
    MarketsPlayKindRecord<marketsPlaySmartAuctionPrefix, "action/cancel/", bool, http::HTTPMethod::delete_>;

} // namespace drovo
