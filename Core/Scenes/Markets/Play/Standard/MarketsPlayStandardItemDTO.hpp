/*
 * Wire record of one standard market: the shared play record over MarketsStandardDTO, extended by
 * the quoted players in "plyrs".
 */
#pragma once
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayStandardItemDTO : MarketsPlayKindRecordItem<MarketsStandardDTO> {
    // Optional, so an absent list can be told from an empty one; the item's conversion treats both
    // as no top players.
    std::optional<std::vector<MarketsPlayQuotationItemPlayerDTO>> plyrs;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayStandardItemDTO, MarketsPlayKindRecordItem, optional("plyrs", &Self::plyrs))
};

} // namespace drovo
