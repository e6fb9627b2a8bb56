#pragma once
// The market records the markets back-end answers for one market, one type
// per kind; every top-level member is optional (an item fills what is
// missing). The pause record "brks", when present, needs its four flags.
// Also the small option records these and the create bodies share: a
// team's own number of purchases, the purchase rule and the token market's
// players exclusion. The keys every kind's record has are
// `MarketsCreateRecordDTO`'s (MarketsSharedRecords.hpp); the bid kinds'
// records are their play records read leniently (MarketsPlaySmartAuctionDTO.hpp).
// Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One entry of "cprtm": a team with its own number of purchases. Both keys
// are required: an entry without one fails the whole record.
struct MarketsCreateTeamPurchases {
    std::string tid;
    std::int64_t mprch = 0;
    DROVO_MARKETS_FIELDS(MarketsCreateTeamPurchases, required("tid", &Self::tid), required("mprch", &Self::mprch))
};

// "prchs" of a quotation market (1 fixed, else free), of a trades market
// (1 fixed, else free) and of a token market.
using MarketsQuotationPurchasesTypeDTO = MarketsCreateCodedOption<"pType">;
using MarketsTradesPurchaseDTO = MarketsCreateCodedOption<"pType">;
using MarketsTokenPurchaseDTO = MarketsCreateCodedOption<"pType">;

using MarketsQuotationCustomTeamDTO = MarketsCreateTeamPurchases;

// "plys" of a token market: the players exclusion.
struct MarketsTokenPlayerListDTO {
    std::int64_t lply = 0;
    std::optional<std::int64_t> value;
    std::optional<std::vector<std::int64_t>> plyrs;
    DROVO_MARKETS_FIELDS(MarketsTokenPlayerListDTO, required("lply", &Self::lply), optional("value", &Self::value),
                         optional("plyrs", &Self::plyrs))
};

struct MarketsStandardDTO : MarketsCreateRecoveryRecordDTO {};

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

struct MarketsTradesDTO : MarketsCreateRecordDTO {
    std::optional<std::int64_t> pfree;
    std::optional<MarketsItemRecoveryDTO> frees;
    std::optional<MarketsTradesPurchaseDTO> prchs;
    DROVO_MARKETS_FIELDS_AFTER(MarketsTradesDTO, MarketsCreateRecordDTO, optional("pfree", &Self::pfree),
                               optional("frees", &Self::frees), optional("prchs", &Self::prchs))
};

struct MarketsTokenDTO : MarketsCreateRecordDTO {
    std::optional<MarketsTokenPurchaseDTO> prchs;
    std::optional<std::int64_t> cost;
    std::optional<bool> otime;
    std::optional<bool> elply;
    std::optional<MarketsTokenPlayerListDTO> plys;
    DROVO_MARKETS_FIELDS_AFTER(MarketsTokenDTO, MarketsCreateRecordDTO, optional("prchs", &Self::prchs),
                               optional("cost", &Self::cost), optional("otime", &Self::otime), optional("elply", &Self::elply),
                               optional("plys", &Self::plys))
};

struct MarketsHiddenReleasesDTO : MarketsCreateRecoveryRecordDTO {
    std::optional<std::int64_t> lmapr;
    std::optional<bool> mktcl;
    DROVO_MARKETS_FIELDS_AFTER(MarketsHiddenReleasesDTO, MarketsCreateRecoveryRecordDTO, optional("lmapr", &Self::lmapr),
                               optional("mktcl", &Self::mktcl))
};

} // namespace drovo
