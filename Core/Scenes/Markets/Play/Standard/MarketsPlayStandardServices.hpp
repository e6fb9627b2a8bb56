#pragma once
// The standard market's endpoints beside the item and the roster: the free
// agents (a bare array of player identifiers), the purchase (POST of
// [{"id","cost"}], answered with the same shape), the release (PUT of the
// same shape), and the purchases ("closed") and released-players
// ("freeagency") lists with one team's or player's page. Included by .cpp
// files only.
// Its records: the item record (the market as "mkt", the asking team's keys
// beside it), the closed operations' page, and the purchase and release
// elements (both keys required each way). Every key of the item and movement
// records is optional; a value of another JSON type, or a "frees", "frews" or
// "brks" object without its required keys, fails the whole payload.
#include <optional>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayStandardItemDTO : MarketsPlayKindRecordItem<MarketsStandardDTO> {
    std::optional<std::vector<MarketsPlayQuotationItemPlayerDTO>> plyrs;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayStandardItemDTO, MarketsPlayKindRecordItem, optional("plyrs", &Self::plyrs))
};

// One page of operations and the next page's cursor ("lstid", none on the
// last): each closed purchase or release is kept as the JSON object it
// arrived as, in the quotation market's shape.
using MarketsPlayStandardMovementsResponse = MarketsPlayMovementsPageDTO;

// One player of a purchase and the price typed for him; one bought player and
// the price recorded; one released player and the credits recorded.
using MarketsPlayStandardPurchasePlayerRequest = MarketsPlayKindPlayerValue;
using MarketsPlayStandardPurchasePlayerRespnse = MarketsPlayKindPlayerValueAnswer;
using MarketsPlayStandardReleasePlayerResponseItem = MarketsPlayKindPlayerValueAnswer;

// The item request ("v1/standard/action/" + division + "/" + market) and its record.
using MarketsPlayStandardItemService = MarketsPlayKindItemService<"v1/standard/action/", MarketsPlayStandardItemDTO>;
// The playing team's roster in a market of this kind (GET "v1/standard/action/roster/" + division + "/" + market).
using MarketsPlayStandardRosterInfoService = MarketsPlayKindRosterService<MarketsType::standard>;

inline constexpr MarketsCreateKeyText marketsStandardPrefix = "v1/standard/";
// The lists' words are the quotation market's.
inline constexpr MarketsPlayKindListPaths marketsStandardLists{marketsStandardPrefix.text, &marketsQuotationListWord,
                                                               &marketsQuotationListWord};

using MarketsPlayStandardFreeAgentsService =
    MarketsPlayKindRecordGet<marketsStandardPrefix, "action/freeagency/", std::vector<MarketsPlayerIdentifier>>;
using MarketsPlayStandardPurchaseService =
    MarketsPlayKindRecordSend<marketsStandardPrefix, "action/purchase/", std::vector<MarketsPlayStandardPurchasePlayerRequest>,
                              std::vector<MarketsPlayStandardPurchasePlayerRespnse>>;
using MarketsPlayStandardReleasePlayersService =
    MarketsPlayKindRecordSend<marketsStandardPrefix, "action/free/", std::vector<MarketsPlayQuotationReleasePlayerRequestItem>,
                              std::vector<MarketsPlayStandardReleasePlayerResponseItem>>;

// The roster endpoint read as the roster market's record (the market's
// roster limits beside the roster), for the release tab and cart.
using MarketsPlayStandardRosterMarketInfoService =
    MarketsPlayKindRecordGet<marketsStandardPrefix, "action/roster/", MarketsPlayRosterMarketInfoDTO>;

using MarketsPlayStandardMovementsService = MarketsPlayKindMovementsServiceOf<marketsStandardLists>;
using MarketsPlayStandardTeamMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsStandardLists, MarketsPlayKindPageOwner::team>;
using MarketsPlayStandardPlayerMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsStandardLists, MarketsPlayKindPageOwner::player>;

} // namespace drovo
