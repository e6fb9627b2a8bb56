#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionCreatePlayerRequest.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionCreateReleasedPlayerRequest.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A bid on a smart auction: the automatic-bid ceiling (0 when off or empty), the player and the bid, what it bids
// in (`Key`: the round of an opening, "rndid", or the auction raised, "auid") and the promise, "plyrf", left
// out without one.
template <MarketsCreateKeyText Key>
struct MarketsPlaySmartAuctionBidRequest {
    std::int64_t abid = 0;
    MarketsPlaySmartAuctionCreatePlayerRequest plyr;
    std::string target;
    std::optional<MarketsPlaySmartAuctionCreateReleasedPlayerRequest> plyrf;
    bool operator==(const MarketsPlaySmartAuctionBidRequest&) const = default;
    DROVO_MARKETS_FIELDS(MarketsPlaySmartAuctionBidRequest, required("abid", &Self::abid), required("plyr", &Self::plyr),
                         required(Key.view(), &Self::target), optional("plyrf", &Self::plyrf))
};

} // namespace drovo
