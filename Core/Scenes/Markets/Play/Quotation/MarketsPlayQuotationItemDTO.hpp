#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItemPlayerDTO.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The item record. "prchs" here is the team's remaining purchases (an
// integer); the market's purchases rule is the object "mkt"."prchs".
struct MarketsPlayQuotationItemDTO : MarketsPlayKindRecordItem<MarketsQuotationDTO> {
    std::optional<std::int64_t> prchs;
    std::optional<std::vector<MarketsPlayQuotationItemPlayerDTO>> plyrs;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayQuotationItemDTO, MarketsPlayKindRecordItem, optional("prchs", &Self::prchs),
                              optional("plyrs", &Self::plyrs))
};

} // namespace drovo
