/*
 * Names the two kinds of section in the auction detail.
 */
#pragma once

namespace drovo {

enum class MarketsPlaySmartAuctionMovementsAuctionDetailSectionType { releasedPlayer, bids };

} // namespace drovo
