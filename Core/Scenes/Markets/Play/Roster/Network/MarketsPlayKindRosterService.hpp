#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace drovo {

// "v1/<kind>/action/roster/<division>/<market>", GET: the roster request of
// a kind named only by its kind; the kind names it as an alias.
template <MarketsType Kind>
class MarketsPlayKindRosterService : public MarketsPlayRosterEndpoint<MarketsPlayKindRosterService<Kind>> {
public:
    MarketsPlayKindRosterService(std::string division, std::string marketId)
        : division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const {
        return "v1/" + kindWord(Kind) + "/action/roster/" + marketsPathSegment(division) + "/" + marketsPathSegment(marketId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
    std::string marketId;
};

// The administrator's log: "v1/admin/purchases/closed/" (purchases) or
// ".../freeagency/" (releases), then the division (one path segment), and
// "?lastId=" with the cursor or nothing.
inline std::string marketsRosterMovementsPath(MarketsPlayMovementsListType listType, const std::string& owner,
                                              const std::string& division, const std::optional<std::int64_t>& ownerId,
                                              const std::optional<std::string>& lastId) {
    std::string path = listType == MarketsPlayMovementsListType::releasedPlayers ? "v1/admin/purchases/freeagency/"
                                                                                 : "v1/admin/purchases/closed/";
    path += owner + marketsPathSegment(division);
    if (ownerId) path += "/" + std::to_string(*ownerId);
    return path + marketsCursorQuery(lastId);
}

} // namespace drovo
