#pragma once
// The endpoints of the sealed-bid market's rounds on the markets API, besides
// the item, the roster and the envelope detail. Identifiers
// and the round end go into the path as one percent-encoded segment each, so
// plain values keep the documented paths and "." or ".." fail unsent. The
// offer, deletion and release services are changes: no stored "state" is
// sent and no stored body ever answers them. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDTO.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"

namespace drovo {

// "v1/sealedbid/" + the endpoint's words, then division "/" market.
inline std::string marketsPlaySealedBidPath(const std::string& words, const std::string& division,
                                            const std::string& marketId) {
    return marketsPlayKindPath(marketsPlaySealedBidPrefix, words, division, marketId);
}

// The item request of this kind ("v1/sealedbid/action/" + division + "/" + market).
class MarketsPlaySealedBidItemService
    : public MarketsPlayItemEndpoint<MarketsPlaySealedBidItemService, MarketsPlaySealedBidItemDTO> {
public:
    static constexpr const char* pathPrefix = "v1/sealedbid/action/";
    using MarketsPlayItemEndpoint::MarketsPlayItemEndpoint;
};

// The playing team's roster in a market of this kind (GET
// "v1/sealedbid/action/roster/" + division + "/" + market).
class MarketsPlaySealedBidRosterService : public MarketsPlayKindRosterEndpoint<MarketsPlaySealedBidRosterService> {
public:
    using MarketsPlayKindRosterEndpoint::MarketsPlayKindRosterEndpoint;
    std::string path() const { return rosterPath(MarketsType::sealedBid); }
};

// The envelope detail: GET "v1/sealedbid/purchases/detail/" + division + "/" + market + "/" +
// player + "/" + end date.
class MarketsPlaySealedBidMovementDetailService
    : public MarketsService<MarketsPlaySealedBidMovementDetailService, MarketsPlaySealedBidMovementDetailDTO> {
public:
    MarketsPlaySealedBidMovementDetailService(std::string marketId, std::string division, std::int64_t playerId,
                                              std::string endDate)
        : marketId(std::move(marketId)), division(std::move(division)), playerId(playerId), endDate(std::move(endDate)) {}

    std::string path() const {
        return "v1/sealedbid/purchases/detail/" + marketsPathSegment(division) + "/" + marketsPathSegment(marketId) + "/" +
               std::to_string(playerId) + "/" + marketsPathSegment(endDate);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string marketId;
    std::string division;
    std::int64_t playerId = 0;
    std::string endDate;
};

// A GET of one round's list: division, market, round.
template <class Derived, class Response>
using MarketsPlaySealedBidRoundEndpoint = MarketsPlayBidRecordEndpoint<Derived, Response, marketsPlaySealedBidPrefix>;

class MarketsPlaySealedBidFreeAgentsService
    : public MarketsPlaySealedBidRoundEndpoint<MarketsPlaySealedBidFreeAgentsService,
                                               std::vector<MarketsPlaySealedBidFreeAgentsDTO>> {
public:
    using MarketsPlayBidRecordEndpoint::MarketsPlayBidRecordEndpoint;
    std::string path() const { return recordPath("action/freeagency/"); }
};

class MarketsPlaySealedBidListService
    : public MarketsPlaySealedBidRoundEndpoint<MarketsPlaySealedBidListService, std::vector<MarketsPlaySealedBidDTO>> {
public:
    using MarketsPlayBidRecordEndpoint::MarketsPlayBidRecordEndpoint;
    std::string path() const { return recordPath("action/open/"); }
};

// The team's envelope on a player in the round ending at `endDate` (12 UTC digits).
class MarketsPlaySealedBidExistingOfferService
    : public MarketsService<MarketsPlaySealedBidExistingOfferService, MarketsPlaySealedBidExistingOfferDTO> {
public:
    MarketsPlaySealedBidExistingOfferService(std::string division, std::string marketId, std::int64_t playerId,
                                             std::string endDate)
        : division(std::move(division)), marketId(std::move(marketId)), playerId(playerId), endDate(std::move(endDate)) {}
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string path() const {
        return marketsPlaySealedBidPath("action/open/", division, marketId) + "/" + std::to_string(playerId) + "/" +
               marketsPathSegment(endDate);
    }
    std::string division;
    std::string marketId;
    std::int64_t playerId = 0;
    std::string endDate;
};

// A new or changed envelope; the answer is a bare JSON boolean. The only path ending with "/".
class MarketsPlaySealedBidOfferService
    : public MarketsPlayBidBodyEndpoint<MarketsPlaySealedBidOfferService, MarketsPlaySealedBidOfferRequest, bool,
                                        marketsPlaySealedBidPrefix> {
public:
    using MarketsPlayBidBodyEndpoint::MarketsPlayBidBodyEndpoint;
    std::string path() const { return marketPath("action/bid/") + "/"; }
};

// DELETE of an envelope or of a closed movement; the answer is a bare JSON boolean.
template <class Derived>
class MarketsPlaySealedBidDeleteEndpoint : public MarketsPlayBidRecordEndpoint<Derived, bool, marketsPlaySealedBidPrefix> {
public:
    MarketsPlaySealedBidDeleteEndpoint(std::string division, std::string marketId, std::string bidId,
                                       http::HTTPMethod method = http::HTTPMethod::delete_)
        : MarketsPlayBidRecordEndpoint<Derived, bool, marketsPlaySealedBidPrefix>(std::move(division), std::move(marketId),
                                                                                  std::move(bidId), method) {}
};

class MarketsPlaySealedBidDeleteOfferService : public MarketsPlaySealedBidDeleteEndpoint<MarketsPlaySealedBidDeleteOfferService> {
public:
    using MarketsPlaySealedBidDeleteEndpoint::MarketsPlaySealedBidDeleteEndpoint;
    std::string path() const { return this->recordPath("action/bid/"); }
};

class MarketsPlaySealedBidDeleteMovementService
    : public MarketsPlaySealedBidDeleteEndpoint<MarketsPlaySealedBidDeleteMovementService> {
public:
    using MarketsPlaySealedBidDeleteEndpoint::MarketsPlaySealedBidDeleteEndpoint;
    std::string path() const { return this->recordPath("action/cancel/"); }
};

// Releases players of the user's team; the answer is a bare JSON boolean.
class MarketsPlaySealedBidReleasePlayersService
    : public MarketsPlayBidBodyEndpoint<MarketsPlaySealedBidReleasePlayersService,
                                        std::vector<MarketsPlaySealedBidPlayerRequestItem>, bool, marketsPlaySealedBidPrefix> {
public:
    MarketsPlaySealedBidReleasePlayersService(http::HTTPMethod method,
                                              std::optional<std::vector<MarketsPlaySealedBidPlayerRequestItem>> body,
                                              std::string division, std::string marketId)
        : MarketsPlayBidBodyEndpoint(method, std::move(division), std::move(marketId), std::move(body)) {}
    std::string path() const { return marketPath("purchases/freeagency/"); }
};

// ---- the movement lists: each page asks after `lastId` ("?lastId=" and nothing for the first);
// one team's or player's page ("purchases/closed/team/", ...) names its identifier after the market.

template <class Response>
class MarketsPlaySealedBidPageService : public MarketsPlayKindBidKindPageService<Response> {
public:
    MarketsPlaySealedBidPageService(std::string words, std::string marketId, std::string division,
                                    std::optional<std::string> lastId = std::nullopt,
                                    std::optional<std::int64_t> subjectId = std::nullopt)
        : MarketsPlayKindBidKindPageService<Response>(marketsPlaySealedBidPrefix, std::move(words), std::move(marketId),
                                                      std::move(division), std::move(lastId), subjectId) {}
};

// The closed envelopes' pages.
class MarketsPlaySealedBidMovementsService : public MarketsPlaySealedBidPageService<MarketsPlaySealedBidMovementsResponse> {
public:
    MarketsPlaySealedBidMovementsService(std::string marketId, std::string division, std::optional<std::string> lastId = std::nullopt)
        : MarketsPlaySealedBidPageService("purchases/closed/", std::move(marketId), std::move(division), std::move(lastId)) {}
};

// The released players' pages decode as the smart auction's.
using MarketsPlaySealedBidReleasesService = MarketsPlaySealedBidPageService<MarketsPlaySmartAuctionMovementsResponse>;

// One team's or one player's closed envelopes or released players: both decode as closed envelopes.
inline MarketsPlaySealedBidPageService<MarketsPlaySealedBidMovementsResponse> marketsPlaySealedBidSubjectPage(
    std::string marketId, std::string division, std::int64_t subjectId, bool isTeam, MarketsPlayMovementsListType listType,
    std::optional<std::string> lastId = std::nullopt) {
    const std::string list = listType == MarketsPlayMovementsListType::releasedPlayers ? "purchases/freeagency/" : "purchases/closed/";
    return {list + (isTeam ? "team/" : "player/"), std::move(marketId), std::move(division), std::move(lastId), subjectId};
}

} // namespace drovo
