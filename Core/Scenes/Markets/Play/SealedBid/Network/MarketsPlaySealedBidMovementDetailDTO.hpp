/*
 * Holds the reply to an envelope's detail request, the closed envelope with the offers made in it,
 * and the path prefix that the kind's other services build on. Services that need only the prefix
 * include this header too.
 */
#pragma once
#include <optional>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementBidDTO.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlaySealedBidMovementDetailDTO : MarketsNetworkResponse {
    std::optional<MarketsPlaySealedBidMovementDTO> sealedBidEnvelope;
    // Without the key this is empty, while an empty JSON array gives a vector of no offers, so a
    // reader has to allow for both.
    std::optional<std::vector<MarketsPlaySealedBidMovementBidDTO>> sealedBids;
    DROVO_MARKETS_FIELDS(MarketsPlaySealedBidMovementDetailDTO, optional("sealedBidEnvelope", &Self::sealedBidEnvelope),
                         optional("sealedBids", &Self::sealedBids))
};

// Ends with "/", so the words appended to it start without one: with "action/bid/" it gives
// "v1/sealedbid/action/bid/". It serves as a template argument as well as run-time text, so it
// must stay constexpr. The item service spells out its own path and doesn't follow a change made
// here.
inline constexpr MarketsCreateKeyText marketsPlaySealedBidPrefix = "v1/sealedbid/";

} // namespace drovo
