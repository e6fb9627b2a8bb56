#pragma once
#include <cstdint>
#include <optional>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A free player of the round and whether the team has an envelope on him.
struct MarketsPlaySealedBidFreeAgentsDTO : MarketsNetworkResponse {
    std::optional<std::int64_t> id;
    std::optional<bool> ibid;
    DROVO_MARKETS_FIELDS(MarketsPlaySealedBidFreeAgentsDTO, optional("id", &Self::id), optional("ibid", &Self::ibid))
};

} // namespace drovo
