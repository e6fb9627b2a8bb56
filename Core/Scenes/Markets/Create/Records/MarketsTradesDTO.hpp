/*
 * Reads a trades market's own settings on top of the common market record, each key optional.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using MarketsTradesPurchaseDTO = MarketsCreateCodedOption<"pType">;

struct MarketsTradesDTO : MarketsCreateRecordDTO {
    // The create body sends 1 for off and 0 for on without a level, so 0 must not be taken as off.
    std::optional<std::int64_t> pfree;
    // Declared here because the base is the plain record; a trades body has "frees" but no
    // "frews".
    std::optional<MarketsItemRecoveryDTO> frees;
    std::optional<MarketsTradesPurchaseDTO> prchs;
    DROVO_MARKETS_FIELDS_AFTER(MarketsTradesDTO, MarketsCreateRecordDTO, optional("pfree", &Self::pfree),
                               optional("frees", &Self::frees), optional("prchs", &Self::prchs))
};

} // namespace drovo
