#pragma once
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionListService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"

namespace drovo {

// A new auction's round for a role (its wire number, the role's position plus one).
using MarketsPlaySmartAuctionCreateRoundService =
    MarketsPlayKindRecord<marketsPlaySmartAuctionPrefix, "action/round/", MarketsPlaySmartAuctionCreateRoundDTO,
                          http::HTTPMethod::get, "/">;

} // namespace drovo
