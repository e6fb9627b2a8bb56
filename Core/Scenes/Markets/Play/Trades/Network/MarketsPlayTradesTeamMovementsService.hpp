/*
 * Describes the request for one team's list of trades in a market: the class only fixes the path
 * piece "accepted/team/" and hands everything else to its base endpoint.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesMarketListService.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class MarketsPlayTradesTeamMovementsService : public MarketsPlayTradesListEndpoint {
public:
    // The base takes the cursor before the team id, the reverse of the order here. A caller that
    // leaves the cursor out passes nullopt on to the base.
    MarketsPlayTradesTeamMovementsService(std::string marketId, std::string division, std::int64_t teamId,
                                          std::optional<std::string> cursor = std::nullopt)
        : MarketsPlayTradesListEndpoint("accepted/team/", std::move(marketId), std::move(division), std::move(cursor), teamId) {}
};

} // namespace drovo
