/*
 * Adds one optional flag to the shared bid market record, built over sealed-bid rounds, with
 * Lenient passed on to both the rounds and the market.
 */
#pragma once
#include <optional>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionMarketOf.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A sealed-bid market, the same two ways.
template <bool Lenient>
struct MarketsPlaySealedBidMarketOf : MarketsPlayBidMarketDTO<MarketsSealedBidRoundOf<Lenient>, Lenient> {
    std::optional<bool> shbid;
    using Base = MarketsPlayBidMarketDTO<MarketsSealedBidRoundOf<Lenient>, Lenient>;
    // Base is an alias because the comma in the full template name would split the macro's
    // arguments.
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySealedBidMarketOf, Base, optional("shbid", &Self::shbid))
};

} // namespace drovo
