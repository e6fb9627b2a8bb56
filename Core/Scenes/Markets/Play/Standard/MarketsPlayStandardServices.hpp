#pragma once
// The standard market's endpoints beside the item and the roster: the free
// agents (a bare array of player identifiers), the purchase (POST of
// [{"id","cost"}], answered with the same shape), the release (PUT of the
// same shape), and the purchases ("closed") and released-players
// ("freeagency") lists with one team's or player's page. Identifiers are
// single path segments and the cursor a query value, all percent-encoded;
// the first page sends an empty "lastId=". Changes never use a stored reply
// (MarketsService). Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRecords.hpp"

namespace drovo {

inline std::string marketsStandardPath(const std::string& word, const std::string& division, const std::string& marketId) {
    return "v1/standard/" + word + marketsPathSegment(division) + "/" + marketsPathSegment(marketId);
}

inline const char* marketsStandardListWord(MarketsPlayMovementsListType listType) {
    return listType == MarketsPlayMovementsListType::releasedPlayers ? "purchases/freeagency/" : "purchases/closed/";
}
inline constexpr MarketsPlayKindListPaths marketsStandardLists{"v1/standard/", &marketsStandardListWord,
                                                               &marketsStandardListWord};

class MarketsPlayStandardFreeAgentsService
    : public MarketsService<MarketsPlayStandardFreeAgentsService, std::vector<MarketsPlayerIdentifier>> {
public:
    MarketsPlayStandardFreeAgentsService(std::string division, std::string marketId)
        : division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const { return marketsStandardPath("action/freeagency/", division, marketId); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string division;
    std::string marketId;
};

class MarketsPlayStandardPurchaseService
    : public MarketsService<MarketsPlayStandardPurchaseService, std::vector<MarketsPlayStandardPurchasePlayerRespnse>> {
public:
    using Body = std::vector<MarketsPlayStandardPurchasePlayerRequest>;
    MarketsPlayStandardPurchaseService(std::string division, std::string marketId, std::optional<Body> request,
                                       http::HTTPMethod method = http::HTTPMethod::post)
        : division(std::move(division)), marketId(std::move(marketId)), body(std::move(request)), httpMethod(method) {}
    std::string path() const { return marketsStandardPath("action/purchase/", division, marketId); }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<Body> request() const { return body; }
    using MarketsService::request;

    std::string division;
    std::string marketId;
    std::optional<Body> body;
    http::HTTPMethod httpMethod;
};

class MarketsPlayStandardReleasePlayersService
    : public MarketsService<MarketsPlayStandardReleasePlayersService, std::vector<MarketsPlayStandardReleasePlayerResponseItem>> {
public:
    using Body = std::vector<MarketsPlayQuotationReleasePlayerRequestItem>;
    MarketsPlayStandardReleasePlayersService(http::HTTPMethod method, std::optional<Body> request, std::string division,
                                             std::string marketId)
        : httpMethod(method), body(std::move(request)), division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const { return marketsStandardPath("action/free/", division, marketId); }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<Body> request() const { return body; }
    using MarketsService::request;

    http::HTTPMethod httpMethod;
    std::optional<Body> body;
    std::string division;
    std::string marketId;
};

// The roster endpoint read as the roster market's record (the market's
// roster limits beside the roster), for the release tab and cart.
class MarketsPlayStandardRosterMarketInfoService
    : public MarketsService<MarketsPlayStandardRosterMarketInfoService, MarketsPlayRosterMarketInfoDTO> {
public:
    MarketsPlayStandardRosterMarketInfoService(std::string division, std::string marketId)
        : division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const { return marketsStandardPath("action/roster/", division, marketId); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string division;
    std::string marketId;
};

class MarketsPlayStandardMovementsService : public MarketsPlayKindMovementsServiceOf<marketsStandardLists> {
public:
    using MarketsPlayKindMovementsServiceOf::MarketsPlayKindMovementsServiceOf;
};

class MarketsPlayStandardTeamMovementsService
    : public MarketsPlayKindPageMovementsServiceOf<marketsStandardLists, MarketsPlayKindPageOwner::team> {
public:
    using MarketsPlayKindPageMovementsServiceOf::MarketsPlayKindPageMovementsServiceOf;
};

class MarketsPlayStandardPlayerMovementsService
    : public MarketsPlayKindPageMovementsServiceOf<marketsStandardLists, MarketsPlayKindPageOwner::player> {
public:
    using MarketsPlayKindPageMovementsServiceOf::MarketsPlayKindPageMovementsServiceOf;
};

} // namespace drovo
