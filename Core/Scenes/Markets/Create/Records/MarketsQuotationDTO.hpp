#pragma once
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateTeamPurchases.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// "prchs" of a quotation market (1 fixed, else free), of a trades market
// (1 fixed, else free) and of a token market.
using MarketsQuotationPurchasesTypeDTO = MarketsCreateCodedOption<"pType">;

using MarketsQuotationCustomTeamDTO = MarketsCreateTeamPurchases;

struct MarketsQuotationDTO : MarketsCreateRecoveryRecordDTO {
    std::optional<MarketsQuotationPurchasesTypeDTO> prchs;
    // 3 limited, 2 free, else all.
    std::optional<MarketsCreateCodedOption<"lply">> plys;
    std::optional<std::vector<MarketsQuotationCustomTeamDTO>> cprtm;
    std::optional<bool> paftw;
    std::optional<bool> imkt;
    DROVO_MARKETS_FIELDS_AFTER(MarketsQuotationDTO, MarketsCreateRecoveryRecordDTO, optional("prchs", &Self::prchs),
                               optional("plys", &Self::plys), optional("cprtm", &Self::cprtm), optional("paftw", &Self::paftw),
                               optional("imkt", &Self::imkt))
};

} // namespace drovo
