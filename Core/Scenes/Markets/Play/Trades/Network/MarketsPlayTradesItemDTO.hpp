#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The item record. "prchs" here is the team's remaining trades (10000 for no
// limit); the market's maximum is the object "mkt"."prchs".
struct MarketsPlayTradesItemDTO : MarketsPlayKindRecordItem<MarketsTradesDTO> {
    std::optional<std::int64_t> prchs;
    std::optional<std::vector<MarketsPlayTradesProposalDTO>> ltrds;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayTradesItemDTO, MarketsPlayKindRecordItem, optional("prchs", &Self::prchs),
                              optional("ltrds", &Self::ltrds))
};

} // namespace drovo
