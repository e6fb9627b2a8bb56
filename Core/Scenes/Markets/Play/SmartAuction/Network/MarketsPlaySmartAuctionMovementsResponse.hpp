/*
 * Fixes the shared movements page to ended smart auctions, as a struct of its own rather than an
 * alias.
 */
#pragma once
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlayBidMovementsPage.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionClosedDTO.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionMovementsResponse : MarketsPlayBidMovementsPage<MarketsPlaySmartAuctionClosedDTO> {};

} // namespace drovo
