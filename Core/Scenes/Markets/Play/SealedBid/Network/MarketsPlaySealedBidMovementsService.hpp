/*
 * Binds the shared page service to the path and reply of the whole market's closed envelopes. The
 * caller makes one service per page, passing the last identifier it holds to get the next one.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementsResponse.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidPageService.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The closed envelopes' pages.
class MarketsPlaySealedBidMovementsService : public MarketsPlaySealedBidPageService<MarketsPlaySealedBidMovementsResponse> {
public:
    // No subject identifier is handed on, so the base's default leaves it unset and the page
    // covers every team and player. Without `lastId` the request is for the first page. The market
    // comes before the division here, and as both are strings a swapped call still compiles.
    MarketsPlaySealedBidMovementsService(std::string marketId, std::string division,
                                         std::optional<std::string> lastId = std::nullopt)
        : MarketsPlaySealedBidPageService("purchases/closed/", std::move(marketId), std::move(division), std::move(lastId)) {}
};

} // namespace drovo
