#pragma once
// The endpoints of the sealed-bid market's rounds on the markets API, besides
// the item, the roster and the envelope detail. Identifiers
// and the round end go into the path as one percent-encoded segment each, so
// plain values keep the documented paths and "." or ".." fail unsent. The
// offer, deletion and release services are changes: no stored "state" is
// sent and no stored body ever answers them. Included by .cpp files only.
// Its records: the item with its market record and rounds, an envelope of
// the running round, a free agent of the round, the team's existing envelope
// on a player, the bodies of the offer and release requests, and the closed
// envelopes (a movement, a page of them, an envelope detail with every
// offer). Every key is optional unless said: the market's "rnds", every key
// of a round, the type of "frees", "frews" and "iauvs" and the four pause
// flags are required; a present value of another JSON type fails the whole
// reply.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One round: all five keys required.
using MarketsPlaySealedBidRoundsDTO = MarketsSealedBidRoundOf<false>;

// "mkt" of the item: the market as the play screens read it.
using MarketsPlaySealedBidMarketDTO = MarketsPlaySealedBidMarketOf<false>;

struct MarketsPlaySealedBidItemDTO : MarketsPlayKindRecordItem<MarketsPlaySealedBidMarketDTO> {};

// An envelope of the running round.
struct MarketsPlaySealedBidDTO : MarketsNetworkResponse, MarketsPlayBidPromiseRecordDTO {};

// A free player of the round and whether the team has an envelope on him.
struct MarketsPlaySealedBidFreeAgentsDTO : MarketsNetworkResponse {
    std::optional<std::int64_t> id;
    std::optional<bool> ibid;
    DROVO_MARKETS_FIELDS(MarketsPlaySealedBidFreeAgentsDTO, optional("id", &Self::id), optional("ibid", &Self::ibid))
};

// The team's envelope: its moment is "edate".
using MarketsPlaySealedBidExistingOfferBidDTO = MarketsPlayBidPromiseRecordOf<"edate">;

// The team's envelope on one player in the round; no "bids" (or null): none.
struct MarketsPlaySealedBidExistingOfferDTO : MarketsNetworkResponse {
    std::optional<MarketsPlaySealedBidExistingOfferBidDTO> bids;
    std::optional<bool> ibid;
    DROVO_MARKETS_FIELDS(MarketsPlaySealedBidExistingOfferDTO, optional("bids", &Self::bids), optional("ibid", &Self::ibid))
};

// An offer, new or changed: "plyrf" is left out without a promise.
struct MarketsPlaySealedBidOfferRequest {
    MarketsPlaySmartAuctionCreatePlayerRequest plyr;
    std::optional<MarketsPlaySmartAuctionCreateReleasedPlayerRequest> plyrf;
    bool operator==(const MarketsPlaySealedBidOfferRequest&) const = default;
    DROVO_MARKETS_FIELDS(MarketsPlaySealedBidOfferRequest, required("plyr", &Self::plyr), optional("plyrf", &Self::plyrf))
};

// One released player: his identifier and his release value (the bid markets' player and cost record).
using MarketsPlaySealedBidPlayerRequestItem = MarketsPlaySmartAuctionCreatePlayerRequest;

struct MarketsPlaySealedBidMovementDTO : MarketsPlayBidMovementDTO {
    std::optional<std::int64_t> status;
    std::optional<std::string> rndid;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySealedBidMovementDTO, MarketsPlayBidMovementDTO, optional("status", &Self::status),
                              optional("rndid", &Self::rndid))
};

// One page of closed envelopes.
struct MarketsPlaySealedBidMovementsResponse : MarketsPlayBidMovementsPage<MarketsPlaySealedBidMovementDTO> {};

// One offer of an envelope's detail: a bid record with its promise.
using MarketsPlaySealedBidMovementBidDTO = MarketsPlayBidPromiseRecordDTO;

struct MarketsPlaySealedBidMovementDetailDTO : MarketsNetworkResponse {
    std::optional<MarketsPlaySealedBidMovementDTO> sealedBidEnvelope;
    std::optional<std::vector<MarketsPlaySealedBidMovementBidDTO>> sealedBids;
    DROVO_MARKETS_FIELDS(MarketsPlaySealedBidMovementDetailDTO, optional("sealedBidEnvelope", &Self::sealedBidEnvelope),
                         optional("sealedBids", &Self::sealedBids))
};

inline constexpr MarketsCreateKeyText marketsPlaySealedBidPrefix = "v1/sealedbid/";

// The item request of this kind ("v1/sealedbid/action/" + division + "/" + market).
using MarketsPlaySealedBidItemService = MarketsPlayKindItemService<"v1/sealedbid/action/", MarketsPlaySealedBidItemDTO>;

// The playing team's roster in a market of this kind (GET
// "v1/sealedbid/action/roster/" + division + "/" + market).
using MarketsPlaySealedBidRosterService = MarketsPlayKindRosterService<MarketsType::sealedBid>;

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
using MarketsPlaySealedBidExistingOfferService =
    MarketsPlaySealedBidPlayerRoundService<"action/open/", MarketsPlaySealedBidExistingOfferDTO>;

// A GET of one round's list: division, market, round.
using MarketsPlaySealedBidFreeAgentsService =
    MarketsPlayKindRecord<marketsPlaySealedBidPrefix, "action/freeagency/", std::vector<MarketsPlaySealedBidFreeAgentsDTO>>;
using MarketsPlaySealedBidListService =
    MarketsPlayKindRecord<marketsPlaySealedBidPrefix, "action/open/", std::vector<MarketsPlaySealedBidDTO>>;

// A new or changed envelope; the answer is a bare JSON boolean. The only path ending with "/".
using MarketsPlaySealedBidOfferService =
    MarketsPlayKindRecordSend<marketsPlaySealedBidPrefix, "action/bid/", MarketsPlaySealedBidOfferRequest, bool, "/">;

// DELETE of an envelope or of a closed movement; the answer is a bare JSON boolean.
using MarketsPlaySealedBidDeleteOfferService =
    MarketsPlayKindRecord<marketsPlaySealedBidPrefix, "action/bid/", bool, http::HTTPMethod::delete_>;
using MarketsPlaySealedBidDeleteMovementService =
    MarketsPlayKindRecord<marketsPlaySealedBidPrefix, "action/cancel/", bool, http::HTTPMethod::delete_>;

// Releases players of the user's team; the answer is a bare JSON boolean.
using MarketsPlaySealedBidReleasePlayersService =
    MarketsPlayKindRecordSend<marketsPlaySealedBidPrefix, "purchases/freeagency/",
                              std::vector<MarketsPlaySealedBidPlayerRequestItem>, bool>;

// ---- the movement lists: each page asks after `lastId` ("?lastId=" and nothing for the first);
// one team's or player's page ("purchases/closed/team/", ...) names its identifier after the market.

template <class Response>
class MarketsPlaySealedBidPageService : public MarketsPlayKindBidKindPageService<Response> {
public:
    MarketsPlaySealedBidPageService(std::string words, std::string marketId, std::string division,
                                    std::optional<std::string> lastId = std::nullopt,
                                    std::optional<std::int64_t> subjectId = std::nullopt)
        : MarketsPlayKindBidKindPageService<Response>(marketsPlaySealedBidPrefix.text, std::move(words), std::move(marketId),
                                                      std::move(division), std::move(lastId), subjectId) {}
};

// The closed envelopes' pages.
class MarketsPlaySealedBidMovementsService : public MarketsPlaySealedBidPageService<MarketsPlaySealedBidMovementsResponse> {
public:
    MarketsPlaySealedBidMovementsService(std::string marketId, std::string division,
                                         std::optional<std::string> lastId = std::nullopt)
        : MarketsPlaySealedBidPageService("purchases/closed/", std::move(marketId), std::move(division), std::move(lastId)) {}
};

// The released players' pages decode as the smart auction's.
using MarketsPlaySealedBidReleasesService = MarketsPlaySealedBidPageService<MarketsPlaySmartAuctionMovementsResponse>;

// One team's or one player's closed envelopes or released players: both decode as closed envelopes.
inline MarketsPlaySealedBidPageService<MarketsPlaySealedBidMovementsResponse> marketsPlaySealedBidSubjectPage(
    std::string marketId, std::string division, std::int64_t subjectId, bool isTeam, MarketsPlayMovementsListType listType,
    std::optional<std::string> lastId = std::nullopt) {
    const std::string list =
        listType == MarketsPlayMovementsListType::releasedPlayers ? "purchases/freeagency/" : "purchases/closed/";
    return {list + (isTeam ? "team/" : "player/"), std::move(marketId), std::move(division), std::move(lastId), subjectId};
}

} // namespace drovo
