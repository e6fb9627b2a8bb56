/*
 * Reads which players a token market excludes: a code for the rule, the rule's value and the
 * listed players.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// "plys" of a token market: the players exclusion.
struct MarketsTokenPlayerListDTO {
    // Required, since the code tells how to read the value: 1 none or by hand, 2 by quotation, 3
    // by XEVp.
    std::int64_t lply = 0;
    std::optional<std::int64_t> value;
    std::optional<std::vector<std::int64_t>> plyrs;
    DROVO_MARKETS_FIELDS(MarketsTokenPlayerListDTO, required("lply", &Self::lply), optional("value", &Self::value),
                         optional("plyrs", &Self::plyrs))
};

} // namespace drovo
