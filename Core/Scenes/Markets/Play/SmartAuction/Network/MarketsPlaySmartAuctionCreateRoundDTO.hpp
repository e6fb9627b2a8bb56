/*
 * Carries the answer that says which round a new auction falls in. Either key may be missing;
 * marketsPlayCreateBidRoundModel then puts an empty id or the current time in its place.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionCreateRoundDTO : MarketsNetworkResponse {
    // Twelve digits, yyyyMMddHHmm, without seconds.
    std::optional<std::string> eDate;
    std::optional<std::string> id;
    DROVO_MARKETS_FIELDS(MarketsPlaySmartAuctionCreateRoundDTO, optional("eDate", &Self::eDate), optional("id", &Self::id))
};

} // namespace drovo
