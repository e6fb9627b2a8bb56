#pragma once
// The standard market's endpoints beside the item and the roster: the free
// agents (a bare array of player identifiers), the purchase (POST of
// [{"id","cost"}], answered with the same shape), the release (PUT of the
// same shape), and the purchases ("closed") and released-players
// ("freeagency") lists with one team's or player's page. Identifiers are
// single path segments and the cursor a query value, all percent-encoded;
// the first page sends an empty "lastId=". Changes never use a stored reply
// (MarketsService). Included by .cpp files only.
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRecords.hpp"

namespace drovo {

// The item request ("v1/standard/action/" + division + "/" + market) and its record.
inline constexpr char marketsStandardItemPrefix[] = "v1/standard/action/";
using MarketsPlayStandardItemService = MarketsPlayKindItemService<marketsStandardItemPrefix, MarketsPlayStandardItemDTO>;
// The playing team's roster in a market of this kind (GET "v1/standard/action/roster/" + division + "/" + market).
using MarketsPlayStandardRosterInfoService = MarketsPlayKindRosterService<MarketsType::standard>;

inline const char* marketsStandardListWord(MarketsPlayMovementsListType listType) {
    return listType == MarketsPlayMovementsListType::releasedPlayers ? "purchases/freeagency/" : "purchases/closed/";
}
inline constexpr MarketsPlayKindListPaths marketsStandardLists{"v1/standard/", &marketsStandardListWord,
                                                               &marketsStandardListWord};

class MarketsPlayStandardFreeAgentsService : public MarketsPlayKindFreeAgentsService {
public:
    MarketsPlayStandardFreeAgentsService(std::string division, std::string marketId)
        : MarketsPlayKindFreeAgentsService(marketsStandardLists.prefix, std::move(division), std::move(marketId)) {}
};

class MarketsPlayStandardPurchaseService
    : public MarketsPlayKindChangeService<MarketsPlayStandardPurchasePlayerRequest,
                                          std::vector<MarketsPlayStandardPurchasePlayerRespnse>> {
public:
    MarketsPlayStandardPurchaseService(std::string division, std::string marketId, std::optional<Body> request,
                                       http::HTTPMethod method = http::HTTPMethod::post)
        : MarketsPlayKindChangeService(marketsStandardLists.prefix, "action/purchase/", std::move(division),
                                       std::move(marketId), std::move(request), method) {}
};

class MarketsPlayStandardReleasePlayersService
    : public MarketsPlayKindChangeService<MarketsPlayQuotationReleasePlayerRequestItem,
                                          std::vector<MarketsPlayStandardReleasePlayerResponseItem>> {
public:
    MarketsPlayStandardReleasePlayersService(http::HTTPMethod method, std::optional<Body> request, std::string division,
                                             std::string marketId)
        : MarketsPlayKindChangeService(marketsStandardLists.prefix, "action/free/", std::move(division), std::move(marketId),
                                       std::move(request), method) {}
};

// The roster endpoint read as the roster market's record (the market's
// roster limits beside the roster), for the release tab and cart.
class MarketsPlayStandardRosterMarketInfoService
    : public MarketsService<MarketsPlayStandardRosterMarketInfoService, MarketsPlayRosterMarketInfoDTO> {
public:
    MarketsPlayStandardRosterMarketInfoService(std::string division, std::string marketId)
        : division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const { return marketsPlayKindPath(marketsStandardLists.prefix, "action/roster/", division, marketId); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string division;
    std::string marketId;
};

using MarketsPlayStandardMovementsService = MarketsPlayKindMovementsServiceOf<marketsStandardLists>;
using MarketsPlayStandardTeamMovementsService = MarketsPlayKindPageMovementsServiceOf<marketsStandardLists, MarketsPlayKindPageOwner::team>;
using MarketsPlayStandardPlayerMovementsService =
    MarketsPlayKindPageMovementsServiceOf<marketsStandardLists, MarketsPlayKindPageOwner::player>;

} // namespace drovo
