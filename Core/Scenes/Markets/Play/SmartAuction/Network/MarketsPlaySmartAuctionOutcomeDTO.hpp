#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlayBidMovementDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// An ended auction with the reason of its deletion: the item's outcomes and the movements' rows.
struct MarketsPlaySmartAuctionOutcomeDTO : MarketsPlayBidMovementDTO {
    std::optional<std::int64_t> tdel;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySmartAuctionOutcomeDTO, MarketsPlayBidMovementDTO, optional("tdel", &Self::tdel))
};

} // namespace drovo
