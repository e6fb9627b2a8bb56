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
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailEndpoint.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRecords.hpp"

namespace drovo {

inline std::string marketsStandardPath(const std::string& word, const std::string& division, const std::string& marketId) {
    return "v1/standard/" + word + marketsPathSegment(division) + "/" + marketsPathSegment(marketId);
}


inline std::string marketsStandardListWord(MarketsPlayMovementsListType listType) {
    return listType == MarketsPlayMovementsListType::releasedPlayers ? "purchases/freeagency/" : "purchases/closed/";
}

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

class MarketsPlayStandardMovementsService
    : public MarketsService<MarketsPlayStandardMovementsService, MarketsPlayStandardMovementsResponse> {
public:
    MarketsPlayStandardMovementsService(std::string marketId, std::string division, MarketsPlayMovementsListType listType,
                                        std::optional<std::string> lastId = std::nullopt)
        : marketId(std::move(marketId)), division(std::move(division)), listType(listType), lastId(std::move(lastId)) {}
    std::string path() const {
        return marketsStandardPath(marketsStandardListWord(listType), division, marketId) + marketsCursorQuery(lastId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string marketId;
    std::string division;
    MarketsPlayMovementsListType listType;
    std::optional<std::string> lastId;
};

// One team's ("team/") or one player's ("player/") page of a list.
template <class Derived>
class MarketsPlayStandardDetailEndpoint : public MarketsPlayMovementDetailEndpoint<Derived> {
public:
    using MarketsPlayMovementDetailEndpoint<Derived>::MarketsPlayMovementDetailEndpoint;
    std::string path() const {
        return marketsStandardPath(marketsStandardListWord(this->listType) + Derived::ownerWord, this->division,
                                   this->marketId) +
               "/" + std::to_string(this->ownerId) + marketsCursorQuery(this->cursor);
    }
};

class MarketsPlayStandardTeamMovementsService
    : public MarketsPlayStandardDetailEndpoint<MarketsPlayStandardTeamMovementsService> {
public:
    static constexpr const char* ownerWord = "team/";
    using MarketsPlayStandardDetailEndpoint::MarketsPlayStandardDetailEndpoint;
};

class MarketsPlayStandardPlayerMovementsService
    : public MarketsPlayStandardDetailEndpoint<MarketsPlayStandardPlayerMovementsService> {
public:
    static constexpr const char* ownerWord = "player/";
    using MarketsPlayStandardDetailEndpoint::MarketsPlayStandardDetailEndpoint;
};

} // namespace drovo
