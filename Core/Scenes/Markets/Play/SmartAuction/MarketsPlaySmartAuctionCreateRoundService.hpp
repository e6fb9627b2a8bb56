#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"

namespace drovo {

// A new auction's round for a role (its wire number, the role's position plus one).
using MarketsPlaySmartAuctionCreateRoundService =
    MarketsPlayKindRecord<marketsPlaySmartAuctionPrefix, "action/round/", MarketsPlaySmartAuctionCreateRoundDTO,
                          http::HTTPMethod::get, "/">;

} // namespace drovo
