/*
 * Builds the GET request for the purchases list of a market, for one team or without a team
 * segment. The optional fields are read each time path() runs, so changing lastId on the same
 * object is enough to ask for another page.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsResponse.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenFreeAgentDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

class MarketsPlayTokenMovementsService
    : public MarketsService<MarketsPlayTokenMovementsService, MarketsPlayTokenMovementsResponse> {
public:
    MarketsPlayTokenMovementsService(std::string marketId, std::string division,
                                     std::optional<std::int64_t> teamId = std::nullopt,
                                     std::optional<std::int64_t> lastId = std::nullopt)
        : marketId(std::move(marketId)), division(std::move(division)), teamId(teamId), lastId(lastId) {}
    // The team is a path segment, so it has to be added before the query starts. With teamId 7 and
    // lastId 90 the path ends in "/7?order=desc&lastId=90"; without either it ends in
    // "?order=desc&lastId=", the key staying with an empty value.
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

} // namespace drovo
