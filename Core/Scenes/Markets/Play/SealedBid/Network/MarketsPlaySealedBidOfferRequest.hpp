/*
 * Describes the body sent for an envelope: the wanted player with his cost and, when there is a
 * promise, the player to be released in exchange.
 */
#pragma once
#include <optional>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// An offer, new or changed: "plyrf" is left out without a promise.
struct MarketsPlaySealedBidOfferRequest {
    MarketsPlaySmartAuctionCreatePlayerRequest plyr;
    // Left unset, it drops the key from the body instead of sending an empty record.
    std::optional<MarketsPlaySmartAuctionCreateReleasedPlayerRequest> plyrf;
    // Compares both members, so the same bid with and without a promise counts as two different
    // requests.
    bool operator==(const MarketsPlaySealedBidOfferRequest&) const = default;
    DROVO_MARKETS_FIELDS(MarketsPlaySealedBidOfferRequest, required("plyr", &Self::plyr), optional("plyrf", &Self::plyrf))
};

} // namespace drovo
