/*
 * Builds the DELETE request that takes one purchase back and reads the reply as a market item. The
 * path is put together from the public fields at the moment path() is called, so a field rewritten
 * earlier on the same object shows up in the next request.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenFreeAgentDTO.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenItemDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// Answers the market item after the deletion.
class MarketsPlayTokenDeleteMovementService
    : public MarketsService<MarketsPlayTokenDeleteMovementService, MarketsPlayTokenItemDTO> {
public:
    // Takes division before marketId, the reverse of MarketsPlayTokenMovementsService; both are
    // strings, so swapped arguments still compile.
    MarketsPlayTokenDeleteMovementService(std::string division, std::string marketId, std::int64_t playerId = 0,
                                          std::int64_t teamId = 0, std::int64_t matchDay = 0)
        : division(std::move(division)), marketId(std::move(marketId)), playerId(playerId), teamId(teamId), matchDay(matchDay) {}
    // The numbers go out as team, matchday, player, not in constructor order: playerId 345, teamId
    // 7 and matchDay 12 end the path in "/7/12/345". Ids left at their default are written as 0.
    std::string path() const {
        return marketsPlayKindPath(marketsTokenPrefix.text, "action/purchase/", division, marketId) + "/" +
               std::to_string(teamId) + "/" + std::to_string(matchDay) + "/" + std::to_string(playerId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::delete_; }
    std::string division;
    std::string marketId;
    std::int64_t playerId = 0;
    std::int64_t teamId = 0;
    std::int64_t matchDay = 0;
};

} // namespace drovo
