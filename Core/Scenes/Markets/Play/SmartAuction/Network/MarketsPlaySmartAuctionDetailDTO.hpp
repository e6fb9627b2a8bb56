#pragma once
#include <cstdint>
#include <optional>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlayBidPromiseRecordDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One running auction in detail; also the "auct" of an ended auction's detail.
struct MarketsPlaySmartAuctionDetailDTO : MarketsNetworkResponse, MarketsPlayBidPromiseRecordDTO {
    // The automatic-bid ceiling.
    std::optional<std::int64_t> abid;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySmartAuctionDetailDTO, MarketsPlayBidPromiseRecordDTO, optional("abid", &Self::abid))
};

} // namespace drovo
