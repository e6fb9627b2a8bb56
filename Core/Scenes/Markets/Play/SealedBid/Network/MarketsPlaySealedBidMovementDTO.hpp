/*
 * Extends the shared bid movement record with two optional keys. The result is the record that
 * both a page of closed envelopes and the head of an envelope's detail carry.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlaySealedBidMovementDTO : MarketsPlayBidMovementDTO {
    std::optional<std::int64_t> status;
    std::optional<std::string> rndid;
    // Naming the base record here keeps its keys in the decoding, with these two added to them.
    // Either key may be missing without failing the record.
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySealedBidMovementDTO, MarketsPlayBidMovementDTO, optional("status", &Self::status),
                              optional("rndid", &Self::rndid))
};

} // namespace drovo
