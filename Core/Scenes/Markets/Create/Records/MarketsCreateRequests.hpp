#pragma once
// The create and modify bodies of the eight market kinds (the auction kinds'
// in MarketsCreateAuctionRequests.hpp) and the small option records inside
// them. Field names are the wire keys and the field order is the written
// order; every top-level key is always written ("" for no end date, [] for no
// rounds), while a nested optional is left out. When read back every
// top-level key is required and other members are ignored.
// Included by .cpp files only.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkRequest.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsTokenPurchase.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateAuctionRequests.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateCustomPlayerPurchasesRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateMarketIdentity.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateOpenBodyHead.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreatePauseRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreatePlayersAvailabilityRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreatePurchaseRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateRecoveryRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateSealedBidRoundsRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateSmartAuctionRoundsRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateStartingBidRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsTokenPlayerListRequest.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsTradesPurchaseRequest.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// ---- the bodies

#define DROVO_MARKETS_BODY_FIELD(key) required(#key, &Self::key)

// The head of the kinds whose market has an end date.
struct MarketsCreateBodyHead : MarketsCreateOpenBodyHead {
    std::string meDat;
};

struct MarketsNewStandardRequest : MarketsCreateBodyHead {
    MarketsCreateRecoveryRequest frees;
    MarketsCreateRecoveryRequest frews;
#define F DROVO_MARKETS_BODY_FIELD
    DROVO_MARKETS_FIELDS(MarketsNewStandardRequest, F(divis), F(msDat), F(meDat), F(mLabl), F(frees), F(frews))
};

struct MarketsModifyStandardRequest : MarketsNewStandardRequest, MarketsCreateMarketIdentity {
    DROVO_MARKETS_FIELDS(MarketsModifyStandardRequest, F(frees), F(frews), F(msDat), F(meDat), F(divis), F(mLabl), F(id), F(lid),
                         F(mType), F(tmstp), F(vers))
};

struct MarketsNewQuotationRequest : MarketsCreateBodyHead {
    MarketsCreatePauseRequest brks;
    MarketsCreatePlayersAvailabilityRequest plys;
    MarketsCreatePurchaseRequest prchs;
    std::vector<MarketsCreateCustomPlayerPurchasesRequest> cprtm;
    bool paftw = false;
    MarketsCreateRecoveryRequest frees;
    MarketsCreateRecoveryRequest frews;
    bool imkt = false;
    DROVO_MARKETS_FIELDS(MarketsNewQuotationRequest, F(divis), F(msDat), F(meDat), F(mLabl), F(brks), F(plys), F(prchs), F(cprtm),
                         F(paftw), F(frees), F(frews), F(imkt))
};

// No "imkt": a market's initial-market choice is not changed.
struct MarketsModifyQuotationRequest : MarketsNewQuotationRequest, MarketsCreateMarketIdentity {
    DROVO_MARKETS_FIELDS(MarketsModifyQuotationRequest, F(id), F(lid), F(mType), F(divis), F(msDat), F(meDat), F(mLabl), F(tmstp),
                         F(vers), F(brks), F(plys), F(prchs), F(cprtm), F(paftw), F(frees), F(frews))
};

struct MarketsCreateTradesNewRequest : MarketsCreateBodyHead {
    MarketsCreatePauseRequest brks;
    std::int64_t pfree = 1;
    MarketsCreateRecoveryRequest frees;
    MarketsTradesPurchaseRequest prchs;
    DROVO_MARKETS_FIELDS(MarketsCreateTradesNewRequest, F(divis), F(msDat), F(meDat), F(mLabl), F(brks), F(pfree), F(frees),
                         F(prchs))
};

struct MarketsModifyTradesRequest : MarketsCreateTradesNewRequest, MarketsCreateMarketIdentity {
    DROVO_MARKETS_FIELDS(MarketsModifyTradesRequest, F(brks), F(pfree), F(frees), F(prchs), F(msDat), F(meDat), F(divis),
                         F(mLabl), F(id), F(lid), F(mType), F(tmstp), F(vers))
};

struct MarketsNewTokenRequest : MarketsCreateBodyHead {
    bool otime = false;
    bool elply = false;
    std::int64_t cost = 0;
    MarketsTokenPlayerListRequest plys;
    MarketsTokenPurchase prchs;
    DROVO_MARKETS_FIELDS(MarketsNewTokenRequest, F(divis), F(msDat), F(meDat), F(mLabl), F(otime), F(elply), F(cost), F(plys),
                         F(prchs))
};

struct MarketsModifyTokenRequest : MarketsNewTokenRequest, MarketsCreateMarketIdentity {
    DROVO_MARKETS_FIELDS(MarketsModifyTokenRequest, F(prchs), F(cost), F(otime), F(elply), F(plys), F(msDat), F(meDat), F(id),
                         F(lid), F(mType), F(mLabl), F(divis), F(tmstp), F(vers))
};

struct MarketsCreateHiddenReleasesNewRequest : MarketsCreateBodyHead {
    MarketsCreateRecoveryRequest frees;
    MarketsCreateRecoveryRequest frews;
    std::int64_t lmapr = 0;
    DROVO_MARKETS_FIELDS(MarketsCreateHiddenReleasesNewRequest, F(divis), F(msDat), F(meDat), F(mLabl), F(frees), F(frews),
                         F(lmapr))
};

struct MarketsModifyHiddenReleasesRequest : MarketsCreateHiddenReleasesNewRequest, MarketsCreateMarketIdentity {
    DROVO_MARKETS_FIELDS(MarketsModifyHiddenReleasesRequest, F(frees), F(frews), F(lmapr), F(msDat), F(meDat), F(divis), F(mLabl),
                         F(id), F(lid), F(mType), F(tmstp), F(vers))
#undef F
};

#undef DROVO_MARKETS_BODY_FIELD

// ---- a modify body from the create body

// What a modify body sends: the kind's create body under the same keys (those
// the modify body does not read are left out), the market's identity from its
// item ("id", "lid", "mType", "tmstp", "vers") and, last, `own`: the keys the
// create body lacks or writes otherwise. None when a key the body needs is in
// none of them.
template <MarketsCreateModifyRequest Modify, class New>
std::optional<Modify> marketsCreateModifyBody(const New& created, const MarketsItem& item, fnd::Value::Object own = {}) {
    auto members = fnd::json::asDictionary(created);
    members.insert_or_assign("id", fnd::Value(item.id));
    members.insert_or_assign("lid", fnd::Value(item.leagueId));
    members.insert_or_assign("mType", fnd::Value(toRaw(item.type)));
    members.insert_or_assign("tmstp", fnd::Value(item.timestamp));
    members.insert_or_assign("vers", fnd::Value(item.version));
    for (auto& [key, value] : own) members.insert_or_assign(key, std::move(value));
    const fnd::Value record(std::move(members));
    auto body = fnd::json::decodeValue<Modify>(record);
    if (body.isFailure()) return std::nullopt;
    return std::move(body.value());
}

// ---- building the records from the wizard's values

// "yyyyMMddHHmm" in UTC, seconds dropped.
CORE_EXPORT std::string marketsCreateDateText(const fnd::Date& date);
// The end date's text, "" without one.
CORE_EXPORT std::string marketsCreateDateText(const std::optional<fnd::Date>& date);
// The label: no "title" without a name.
CORE_EXPORT MarketsItemLabelDTO marketsCreateLabel(const std::optional<std::string>& name, const std::string& color);
CORE_EXPORT MarketsCreateRecoveryRequest marketsCreateRecoveryRequest(const MarketsCreateWizardSelectionItem& item);
CORE_EXPORT MarketsCreateStartingBidRequest marketsCreateStartingBidRequest(const MarketsCreateWizardSelectionItem& item);
// Only "abrkDp" can be on.
CORE_EXPORT MarketsCreatePauseRequest marketsCreatePauseRequest(bool pausesDuringMatchDays);
CORE_EXPORT MarketsCreatePlayersAvailabilityRequest
marketsCreatePlayersAvailabilityRequest(const MarketsCreateQuotationPlayersAvailabilityType& availability);
CORE_EXPORT MarketsCreatePurchaseRequest marketsCreatePurchaseRequest(const MarketsCreateQuotationPurchasesType& purchases);
// "cprtm": the fixed rule's teams in order; [] when free.
CORE_EXPORT std::vector<MarketsCreateCustomPlayerPurchasesRequest> customPurchasesRequests(
    const MarketsCreateQuotationPurchasesType& purchases);
// The token exclusion's "plys" ("plyrs" always written).
CORE_EXPORT MarketsTokenPlayerListRequest playerListRequest(const MarketsCreateTokenExcludedType& excluded);
// The trades limit: fixed 1 with its number (0 when none entered), free 2 with 0.
CORE_EXPORT MarketsTradesPurchaseRequest marketsCreateTradesPurchaseRequest(const MarketsCreateMaxTradesNumberType& limit);
// "lmapr": free 0, fixed its number, fixed without a number 1.
CORE_EXPORT std::int64_t marketsCreateHiddenReleasesLimit(const MarketsCreateHiddenReleasesLimitType& limit);
// "pfree": off 1, on with a level its code, on without one 0.
CORE_EXPORT std::int64_t marketsCreatePromiseValue(const MarketsCreateWizardBoolSelectionItem& promise);
CORE_EXPORT std::vector<std::int64_t> marketsCreateRoleCodes(const std::set<MarketsPlayerRole>& roles);
CORE_EXPORT std::vector<MarketsCreateSealedBidRoundsRequest> marketsCreateRoundsRequests(
    const std::vector<MarketsCreateSealedBidRound>& rounds);
CORE_EXPORT std::vector<MarketsCreateSmartAuctionRoundsRequest> marketsCreateRoundsRequests(
    const std::vector<MarketsCreateSmartAuctionRound>& rounds);

} // namespace drovo
