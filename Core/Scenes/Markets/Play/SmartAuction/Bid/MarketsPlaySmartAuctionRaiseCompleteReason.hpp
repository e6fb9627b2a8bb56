/*
 * Tells a raise's opener whether the team took the lead or time ran out.
 */
#pragma once

namespace drovo {

enum class MarketsPlaySmartAuctionRaiseCompleteReason { done, auctionEnded };

} // namespace drovo
