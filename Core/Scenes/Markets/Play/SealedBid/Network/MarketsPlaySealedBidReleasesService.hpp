/*
 * Covers the released players' pages of the market and the pages of one team or player for either
 * list. The market's releases use the smart auction's reply type, while the subject pages share a
 * single return type whatever the list, so the caller handles one kind of record.
 */
#pragma once
#include <cstdint>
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
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The released players' pages decode as the smart auction's.
using MarketsPlaySealedBidReleasesService = MarketsPlaySealedBidPageService<MarketsPlaySmartAuctionMovementsResponse>;

// One team's or one player's closed envelopes or released players: both decode as closed envelopes.
inline MarketsPlaySealedBidPageService<MarketsPlaySealedBidMovementsResponse> marketsPlaySealedBidSubjectPage(
    std::string marketId, std::string division, std::int64_t subjectId, bool isTeam, MarketsPlayMovementsListType listType,
    std::optional<std::string> lastId = std::nullopt) {
    // Only `releasedPlayers` picks the releases; any other list type falls to the closed
    // envelopes.
    const std::string list =
        listType == MarketsPlayMovementsListType::releasedPlayers ? "purchases/freeagency/" : "purchases/closed/";
    // The braces build the returned service in place. Releases of a team give
    // "purchases/freeagency/team/", closed envelopes of a player "purchases/closed/player/".
    // `subjectId` is a bare number that may mean either, so `isTeam` has to match it: nothing here
    // can tell a team's identifier from a player's.
    return {list + (isTeam ? "team/" : "player/"), std::move(marketId), std::move(division), std::move(lastId), subjectId};
}

} // namespace drovo
