#pragma once
// The quotation market's endpoints beside the item and the roster: the free
// agents (a bare array of player identifiers), the purchase (POST of
// [{"id","cost"}]) and the release (PUT of the same shape), both answered
// with the item record, one team's available purchases (a bare integer), the
// purchases ("closed") and released-players ("freeagency") lists with one
// team's or player's page, and the cancellation of a movement (DELETE).
// Included by .cpp files only.
// Its records: a player with a value ("id", "cost", both optional; other
// kinds' items reuse it), one element of a release or purchase body ("id",
// "cost", always sent), the item record (the market as "mkt", the asking
// team's keys beside it), and the closed movements' page (the lists keep each
// movement as the JSON object it arrived as: "id", "del", "pid", "tid",
// "cost", "date" as "yyyyMMddHHmmss" in UTC, converted with
// `toMovement(record, "date")`). Every key of the item and movement records
// is optional; a value of another JSON type fails the whole payload.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

using MarketsPlayQuotationItemPlayerDTO = MarketsPlayKindPlayerValueRecord;

// One element of a purchase or a release: the player and his value.
using MarketsPlayQuotationReleasePlayerRequestItem = MarketsPlayKindPlayerValue;
using MarketsPlayQuotationPurchasePlayerRequest = MarketsPlayKindPlayerValue;

// The item record. "prchs" here is the team's remaining purchases (an
// integer); the market's purchases rule is the object "mkt"."prchs".
struct MarketsPlayQuotationItemDTO : MarketsPlayKindRecordItem<MarketsQuotationDTO> {
    std::optional<std::int64_t> prchs;
    std::optional<std::vector<MarketsPlayQuotationItemPlayerDTO>> plyrs;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayQuotationItemDTO, MarketsPlayKindRecordItem, optional("prchs", &Self::prchs),
                              optional("plyrs", &Self::plyrs))
};

// One page of movements and the next page's cursor.
using MarketsPlayQuotationMovementsResponse = MarketsPlayMovementsPageDTO;

// The item request ("v1/playerquotation/action/" + division + "/" + market) and its record.
using MarketsPlayQuotationItemService = MarketsPlayKindItemService<"v1/playerquotation/action/", MarketsPlayQuotationItemDTO>;
// The playing team's roster in a market of this kind (GET "v1/playerquotation/action/roster/" + division + "/" + market).
using MarketsPlayQuotationRosterService = MarketsPlayKindRosterService<MarketsType::playerQuotation>;

inline constexpr MarketsCreateKeyText marketsQuotationPrefix = "v1/playerquotation/";
inline const char* marketsQuotationListWord(MarketsPlayMovementsListType listType) {
    return listType == MarketsPlayMovementsListType::releasedPlayers ? "purchases/freeagency/" : "purchases/closed/";
}
inline constexpr MarketsPlayKindListPaths marketsQuotationLists{marketsQuotationPrefix.text, &marketsQuotationListWord,
                                                                &marketsQuotationListWord};

using MarketsPlayQuotationFreeAgentsService =
    MarketsPlayKindRecordGet<marketsQuotationPrefix, "action/freeagency/", std::vector<MarketsPlayerIdentifier>>;

// The purchase (POST, "action/purchase/") and the release (PUT,
// "action/free/"), both answered with the market's item record after the change.
template <MarketsCreateKeyText Words>
using MarketsPlayQuotationChangeService =
    MarketsPlayKindRecordSend<marketsQuotationPrefix, Words, std::vector<MarketsPlayQuotationReleasePlayerRequestItem>,
                              MarketsPlayQuotationItemDTO>;
using MarketsPlayQuotationPurchaseService = MarketsPlayQuotationChangeService<"action/purchase/">;
using MarketsPlayQuotationReleasePlayersService = MarketsPlayQuotationChangeService<"action/free/">;

// The purchases left to one team; the repository sets the team before each request.
class MarketsPlayQuotationAvailablePurchasesService
    : public MarketsService<MarketsPlayQuotationAvailablePurchasesService, std::int64_t> {
public:
    MarketsPlayQuotationAvailablePurchasesService(std::string division, std::string marketId, std::int64_t teamId = 0)
        : division(std::move(division)), marketId(std::move(marketId)), teamId(teamId) {}
    std::string path() const {
        return marketsPlayKindPath(marketsQuotationLists.prefix, "action/purchase/", division, marketId) + "/" +
               std::to_string(teamId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string division;
    std::string marketId;
    std::int64_t teamId;
};

using MarketsPlayQuotationMovementsService = MarketsPlayKindMovementsServiceOf<marketsQuotationLists>;
using MarketsPlayQuotationTeamMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsQuotationLists, MarketsPlayKindPageOwner::team>;
using MarketsPlayQuotationPlayerMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsQuotationLists, MarketsPlayKindPageOwner::player>;

// The withdrawal of a movement: DELETE, no body; `true` is the server's yes.
using MarketsPlayQuotationDeleteMovementService =
    MarketsPlayKindRecord<marketsQuotationPrefix, "action/cancel/", bool, http::HTTPMethod::delete_>;

} // namespace drovo
