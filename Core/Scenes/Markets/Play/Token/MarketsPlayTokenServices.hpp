#pragma once
// The token market's endpoints besides the item: the free agents with their
// line-up, a purchase, the deletion of a purchase and the purchases list.
// Identifiers go into the path as one percent-encoded segment each (plain
// identifiers keep the documented paths); the list's cursor is the "lastId"
// query value written into the path beside "order=desc". The movements and
// deletion services are shared objects their repository rewrites between
// runs. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDTO.hpp"

namespace drovo {

inline constexpr char marketsTokenPrefix[] = "v1/token/";

class MarketsPlayTokenFreeAgentsService
    : public MarketsService<MarketsPlayTokenFreeAgentsService, std::vector<MarketsPlayTokenFreeAgentDTO>> {
public:
    MarketsPlayTokenFreeAgentsService(std::string division, std::string marketId)
        : division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const { return marketsPlayKindPath(marketsTokenPrefix, "action/playerslineup/", division, marketId); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
    std::string marketId;
};

class MarketsPlayTokenPurchaseService
    : public MarketsService<MarketsPlayTokenPurchaseService, MarketsPlayTokenPurchaseResponse> {
public:
    MarketsPlayTokenPurchaseService(std::string division, std::string marketId,
                                    std::optional<MarketsPlayTokenPurchaseRequest> body,
                                    http::HTTPMethod method = http::HTTPMethod::post)
        : division(std::move(division)), marketId(std::move(marketId)), body(std::move(body)), httpMethod(method) {}
    std::string path() const { return marketsPlayKindPath(marketsTokenPrefix, "action/purchase/", division, marketId); }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<MarketsPlayTokenPurchaseRequest> request() const { return body; }
    using MarketsService::request;
    std::string division;
    std::string marketId;
    std::optional<MarketsPlayTokenPurchaseRequest> body;
    http::HTTPMethod httpMethod;
};

class MarketsPlayTokenMovementsService
    : public MarketsService<MarketsPlayTokenMovementsService, MarketsPlayTokenMovementsResponse> {
public:
    MarketsPlayTokenMovementsService(std::string marketId, std::string division,
                                     std::optional<std::int64_t> teamId = std::nullopt,
                                     std::optional<std::int64_t> lastId = std::nullopt)
        : marketId(std::move(marketId)), division(std::move(division)), teamId(teamId), lastId(lastId) {}
    std::string path() const {
        std::string path = marketsPlayKindPath(marketsTokenPrefix, "purchases/", division, marketId);
        if (teamId) path += "/" + std::to_string(*teamId);
        return path + "?order=desc&lastId=" + (lastId ? std::to_string(*lastId) : std::string());
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string marketId;
    std::string division;
    std::optional<std::int64_t> teamId;
    std::optional<std::int64_t> lastId;
};

// Answers the market item after the deletion.
class MarketsPlayTokenDeleteMovementService
    : public MarketsService<MarketsPlayTokenDeleteMovementService, MarketsPlayTokenItemDTO> {
public:
    MarketsPlayTokenDeleteMovementService(std::string division, std::string marketId, std::int64_t playerId = 0,
                                          std::int64_t teamId = 0, std::int64_t matchDay = 0,
                                          http::HTTPMethod method = http::HTTPMethod::delete_)
        : division(std::move(division)), marketId(std::move(marketId)), playerId(playerId), teamId(teamId),
          matchDay(matchDay), httpMethod(method) {}
    std::string path() const {
        return marketsPlayKindPath(marketsTokenPrefix, "action/purchase/", division, marketId) + "/" +
               std::to_string(teamId) + "/" + std::to_string(matchDay) + "/" + std::to_string(playerId);
    }
    http::HTTPMethod method() const { return httpMethod; }
    std::string division;
    std::string marketId;
    std::int64_t playerId = 0;
    std::int64_t teamId = 0;
    std::int64_t matchDay = 0;
    http::HTTPMethod httpMethod;
};

// The item request of this kind ("v1/token/action/" + division + "/" + market) and its record.
inline constexpr char marketsTokenItemPrefix[] = "v1/token/action/";
using MarketsPlayTokenItemService = MarketsPlayKindItemService<marketsTokenItemPrefix, MarketsPlayTokenItemDTO>;

} // namespace drovo
