#pragma once
// The quotation market's endpoints beside the item and the roster: the free
// agents (a bare array of player identifiers), the purchase (POST of
// [{"id","cost"}]) and the release (PUT of the same shape), both answered
// with the item record, one team's available purchases (a bare integer), the
// purchases ("closed") and released-players ("freeagency") lists with one
// team's or player's page, and the cancellation of a movement (DELETE).
// Identifiers are single path segments and the cursor a query value, all
// percent-encoded; the first page sends an empty "lastId=". Changes never use
// a stored reply (MarketsService). Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRecords.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"

namespace drovo {

// The item request ("v1/playerquotation/action/" + division + "/" + market) and its record.
inline constexpr char marketsQuotationItemPrefix[] = "v1/playerquotation/action/";
using MarketsPlayQuotationItemService = MarketsPlayKindItemService<marketsQuotationItemPrefix, MarketsPlayQuotationItemDTO>;
// The playing team's roster in a market of this kind (GET "v1/playerquotation/action/roster/" + division + "/" + market).
using MarketsPlayQuotationRosterService = MarketsPlayKindRosterService<MarketsType::playerQuotation>;

inline const char* marketsQuotationListWord(MarketsPlayMovementsListType listType) {
    return listType == MarketsPlayMovementsListType::releasedPlayers ? "purchases/freeagency/" : "purchases/closed/";
}
inline constexpr MarketsPlayKindListPaths marketsQuotationLists{"v1/playerquotation/", &marketsQuotationListWord,
                                                                &marketsQuotationListWord};

class MarketsPlayQuotationFreeAgentsService : public MarketsPlayKindFreeAgentsService {
public:
    MarketsPlayQuotationFreeAgentsService(std::string division, std::string marketId)
        : MarketsPlayKindFreeAgentsService(marketsQuotationLists.prefix, std::move(division), std::move(marketId)) {}
};

// The purchase (POST, "action/purchase/") and the release (PUT,
// "action/free/"), both answered with the market's item record after the change.
using MarketsPlayQuotationChangeService =
    MarketsPlayKindChangeService<MarketsPlayQuotationReleasePlayerRequestItem, MarketsPlayQuotationItemDTO>;

class MarketsPlayQuotationPurchaseService : public MarketsPlayQuotationChangeService {
public:
    MarketsPlayQuotationPurchaseService(std::string division, std::string marketId, std::optional<Body> request,
                                        http::HTTPMethod method)
        : MarketsPlayKindChangeService(marketsQuotationLists.prefix, "action/purchase/", std::move(division),
                                       std::move(marketId), std::move(request), method) {}
};

class MarketsPlayQuotationReleasePlayersService : public MarketsPlayQuotationChangeService {
public:
    MarketsPlayQuotationReleasePlayersService(std::string division, std::string marketId, std::optional<Body> request,
                                              http::HTTPMethod method)
        : MarketsPlayKindChangeService(marketsQuotationLists.prefix, "action/free/", std::move(division),
                                       std::move(marketId), std::move(request), method) {}
};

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
using MarketsPlayQuotationTeamMovementsService = MarketsPlayKindPageMovementsServiceOf<marketsQuotationLists, MarketsPlayKindPageOwner::team>;
using MarketsPlayQuotationPlayerMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsQuotationLists, MarketsPlayKindPageOwner::player>;

class MarketsPlayQuotationDeleteMovementService : public MarketsPlayKindCancelService {
public:
    MarketsPlayQuotationDeleteMovementService(std::string division, std::string marketId, std::string movementId)
        : MarketsPlayKindCancelService(marketsQuotationLists.prefix, "action/cancel/", std::move(division),
                                       std::move(marketId), std::move(movementId)) {}
};

} // namespace drovo
