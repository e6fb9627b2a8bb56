/*
 * Fixes the closed-auction DTO as the element type of the shared page of bid movements.
 */
#pragma once
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidMovementsPage.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionClosedDTO.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionMovementsResponse : MarketsPlayBidMovementsPage<MarketsPlaySmartAuctionClosedDTO> {};

} // namespace drovo
