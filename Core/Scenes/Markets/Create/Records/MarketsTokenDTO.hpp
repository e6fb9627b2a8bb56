/*
 * Reads a token market's own settings on top of the common market record. It builds on the plain
 * record, not on the recovery one, and each key it adds may be absent.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsTokenPlayerListDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using MarketsTokenPurchaseDTO = MarketsCreateCodedOption<"pType">;

struct MarketsTokenDTO : MarketsCreateRecordDTO {
    std::optional<MarketsTokenPurchaseDTO> prchs;
    // Absent stays distinct from 0 here, whereas the create body always writes a number.
    std::optional<std::int64_t> cost;
    std::optional<bool> otime;
    std::optional<bool> elply;
    // If present, this object must hold its own required "lply".
    std::optional<MarketsTokenPlayerListDTO> plys;
    DROVO_MARKETS_FIELDS_AFTER(MarketsTokenDTO, MarketsCreateRecordDTO, optional("prchs", &Self::prchs),
                               optional("cost", &Self::cost), optional("otime", &Self::otime), optional("elply", &Self::elply),
                               optional("plys", &Self::plys))
};

} // namespace drovo
