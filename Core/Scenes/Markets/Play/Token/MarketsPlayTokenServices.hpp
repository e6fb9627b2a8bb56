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
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDTO.hpp"

namespace drovo {

inline constexpr MarketsCreateKeyText marketsTokenPrefix = "v1/token/";

using MarketsPlayTokenFreeAgentsService =
    MarketsPlayKindRecGet<marketsTokenPrefix, "action/playerslineup/", std::vector<MarketsPlayTokenFreeAgentDTO>>;

class MarketsPlayTokenPurchaseService
    : public MarketsPlayKindRecSend<marketsTokenPrefix, "action/purchase/", MarketsPlayTokenPurchaseRequest,
                                    MarketsPlayTokenPurchaseResponse> {
public:
    using MarketsPlayKindRecSend::MarketsPlayKindRecSend;
};

class MarketsPlayTokenMovementsService
    : public MarketsService<MarketsPlayTokenMovementsService, MarketsPlayTokenMovementsResponse> {
public:
    MarketsPlayTokenMovementsService(std::string marketId, std::string division,
                                     std::optional<std::int64_t> teamId = std::nullopt,
                                     std::optional<std::int64_t> lastId = std::nullopt)
        : marketId(std::move(marketId)), division(std::move(division)), teamId(teamId), lastId(lastId) {}
    std::string path() const {
        std::string path = marketsPlayKindPath(marketsTokenPrefix.text, "purchases/", division, marketId);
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
        return marketsPlayKindPath(marketsTokenPrefix.text, "action/purchase/", division, marketId) + "/" +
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
using MarketsPlayTokenItemService = MarketsPlayKindItemService<"v1/token/action/", MarketsPlayTokenItemDTO>;

} // namespace drovo
