/*
 * Describes the reply for one ended auction: the auction's own record under "auct" and its bids
 * under "bids", both optional, so either can be absent without the other.
 */
#pragma once
#include <optional>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlayBidMovementDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDetailDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One bid of an ended auction's detail: its moment is "date".
using MarketsPlaySmartAuctionClosedDetailBidDTO = MarketsPlayBidRecordOf<"date">;

struct MarketsPlaySmartAuctionClosedDetailDTO : MarketsNetworkResponse {
    std::optional<MarketsPlaySmartAuctionDetailDTO> auct;
    // A missing list and an empty one stay distinct. The bids name their moment "date", so the
    // "eDate" record cannot stand in here.
    std::optional<std::vector<MarketsPlaySmartAuctionClosedDetailBidDTO>> bids;
    DROVO_MARKETS_FIELDS(MarketsPlaySmartAuctionClosedDetailDTO, optional("auct", &Self::auct), optional("bids", &Self::bids))
};

} // namespace drovo
