/*
 * Gives the sealed bid's paged lists one base that fixes the kind's path prefix and leaves the
 * reply type to the template argument. The market-wide lists and those of a single team or player
 * differ only in the words and the optional subject passed in.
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
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementDetailDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// ---- the movement lists: each page asks after `lastId` ("?lastId=" and nothing for the first);
// one team's or player's page ("purchases/closed/team/", ...) names its identifier after the market.

template <class Response>
class MarketsPlaySealedBidPageService : public MarketsPlayKindBidKindPageService<Response> {
public:
    // `words` is a run-time string, not a template argument, because the subject pages put it
    // together from two choices. It must end with "/" and not begin with one:
    // "purchases/closed/team/" follows the prefix as "v1/sealedbid/purchases/closed/team/". A
    // subject is given only with words that name a team or a player.
    MarketsPlaySealedBidPageService(std::string words, std::string marketId, std::string division,
                                    std::optional<std::string> lastId = std::nullopt,
                                    std::optional<std::int64_t> subjectId = std::nullopt)
        : MarketsPlayKindBidKindPageService<Response>(marketsPlaySealedBidPrefix.text, std::move(words), std::move(marketId),
                                                      std::move(division), std::move(lastId), subjectId) {}
};

} // namespace drovo
