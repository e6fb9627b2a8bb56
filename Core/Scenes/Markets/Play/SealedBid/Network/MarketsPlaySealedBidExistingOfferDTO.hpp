#pragma once
#include <optional>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The team's envelope: its moment is "edate".
using MarketsPlaySealedBidExistingOfferBidDTO = MarketsPlayBidPromiseRecordOf<"edate">;

// The team's envelope on one player in the round; no "bids" (or null): none.
struct MarketsPlaySealedBidExistingOfferDTO : MarketsNetworkResponse {
    std::optional<MarketsPlaySealedBidExistingOfferBidDTO> bids;
    std::optional<bool> ibid;
    DROVO_MARKETS_FIELDS(MarketsPlaySealedBidExistingOfferDTO, optional("bids", &Self::bids), optional("ibid", &Self::ibid))
};

} // namespace drovo
