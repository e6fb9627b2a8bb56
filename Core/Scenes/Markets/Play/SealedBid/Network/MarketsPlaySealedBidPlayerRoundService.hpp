#pragma once
#include <cstdint>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidMovementDetailDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One player's envelope in the round ending at `endDate` (12 UTC digits):
// GET the kind's prefix, `Words`, division "/" market "/" player "/" end date.
template <MarketsCreateKeyText Words, class Response>
class MarketsPlaySealedBidPlayerRoundService
    : public MarketsService<MarketsPlaySealedBidPlayerRoundService<Words, Response>, Response> {
public:
    MarketsPlaySealedBidPlayerRoundService(std::string marketId, std::string division, std::int64_t playerId, std::string endDate)
        : marketId(std::move(marketId)), division(std::move(division)), playerId(playerId), endDate(std::move(endDate)) {}
    std::string path() const {
        return marketsPlayKindPath(marketsPlaySealedBidPrefix.text, Words.text, division, marketId) + "/" +
               std::to_string(playerId) + "/" + marketsPathSegment(endDate);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string marketId;
    std::string division;
    std::int64_t playerId = 0;
    std::string endDate;
};

// The envelope detail ("purchases/detail/") and the team's envelope on a player in the round ("action/open/").
using MarketsPlaySealedBidMovementDetailService =
    MarketsPlaySealedBidPlayerRoundService<"purchases/detail/", MarketsPlaySealedBidMovementDetailDTO>;

} // namespace drovo
