/*
 * Wire record of the answer to a release request: the shared markets response plus the list
 * "safal", whose entries reuse the bid record's shape.
 */
#pragma once
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlayBidMovementDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using MarketsPlaySmartAuctionReleasePlayerDTO = MarketsPlayBidRecordDTO;

struct MarketsPlaySmartAuctionReleasePlayersDTO : MarketsNetworkResponse {
    std::vector<MarketsPlaySmartAuctionReleasePlayerDTO> safal;
    // Declared required, which is why the member is a plain vector with no absent state.
    DROVO_MARKETS_FIELDS(MarketsPlaySmartAuctionReleasePlayersDTO, required("safal", &Self::safal))
};

} // namespace drovo
