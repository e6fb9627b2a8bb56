#pragma once
// The endpoints of the smart-auction market on the markets API, besides the
// item and roster ones (their own headers). Identifiers go into the path as
// one percent-encoded segment each, so plain identifiers keep the documented
// paths; the movement lists carry their cursor as the "lastId" query value
// written into the path. The bid and release services keep the method their
// creator gives. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayItemRecord.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Http/URLEncoding.hpp"

namespace drovo {

template <class Derived, class Response>
using MarketsPlaySmartAuctionMarketEndpoint = MarketsPlayBidMarketEndpoint<Derived, Response, marketsPlaySmartAuctionPrefix>;
// One auction: division, market, auction.
template <class Derived, class Response>
using MarketsPlaySmartAuctionAuctionEndpoint = MarketsPlayBidRecordEndpoint<Derived, Response, marketsPlaySmartAuctionPrefix>;
template <class Derived, class Body, class Response>
using MarketsPlaySmartAuctionBodyEndpoint = MarketsPlayBidBodyEndpoint<Derived, Body, Response, marketsPlaySmartAuctionPrefix>;

class MarketsPlaySmartAuctionListService
    : public MarketsPlaySmartAuctionMarketEndpoint<MarketsPlaySmartAuctionListService, std::vector<MarketsPlaySmartAuctionDTO>> {
public:
    using MarketsPlayBidMarketEndpoint::MarketsPlayBidMarketEndpoint;
    std::string path() const { return marketPath("action/open/"); }
};

class MarketsPlaySmartAuctionFreeAgentsService
    : public MarketsPlaySmartAuctionMarketEndpoint<MarketsPlaySmartAuctionFreeAgentsService, std::vector<MarketsPlayerIdentifier>> {
public:
    using MarketsPlayBidMarketEndpoint::MarketsPlayBidMarketEndpoint;
    std::string path() const { return marketPath("action/freeagency/"); }
};

class MarketsPlaySmartAuctionDetailService
    : public MarketsPlaySmartAuctionAuctionEndpoint<MarketsPlaySmartAuctionDetailService, MarketsPlaySmartAuctionDetailDTO> {
public:
    using MarketsPlayBidRecordEndpoint::MarketsPlayBidRecordEndpoint;
    std::string path() const { return recordPath("action/open/detail/"); }
};

class MarketsPlaySmartAuctionClosedDetailService
    : public MarketsPlaySmartAuctionAuctionEndpoint<MarketsPlaySmartAuctionClosedDetailService,
                                                    MarketsPlaySmartAuctionClosedDetailDTO> {
public:
    using MarketsPlayBidRecordEndpoint::MarketsPlayBidRecordEndpoint;
    std::string path() const { return recordPath("action/closed/detail/"); }
};

// DELETE; the answer is a bare JSON boolean.
class MarketsPlaySmartAuctionDeleteMovementService
    : public MarketsPlaySmartAuctionAuctionEndpoint<MarketsPlaySmartAuctionDeleteMovementService, bool> {
public:
    MarketsPlaySmartAuctionDeleteMovementService(std::string division, std::string marketId, std::string auctionId)
        : MarketsPlayBidRecordEndpoint(std::move(division), std::move(marketId), std::move(auctionId), http::HTTPMethod::delete_) {}
    std::string path() const { return recordPath("action/cancel/"); }
};

class MarketsPlaySmartAuctionCreateRoundService
    : public MarketsPlaySmartAuctionMarketEndpoint<MarketsPlaySmartAuctionCreateRoundService,
                                                   MarketsPlaySmartAuctionCreateRoundDTO> {
public:
    // `role`: the role's wire number (its position plus one).
    MarketsPlaySmartAuctionCreateRoundService(std::string division, std::string marketId, std::int64_t role)
        : MarketsPlayBidMarketEndpoint(std::move(division), std::move(marketId)), role(role) {}
    std::string path() const { return marketPath("action/round/") + "/" + std::to_string(role) + "/"; }
    std::int64_t role = 0;
};

class MarketsPlaySmartAuctionCreateService
    : public MarketsPlaySmartAuctionBodyEndpoint<MarketsPlaySmartAuctionCreateService, MarketsPlaySmartAuctionCreateRequest,
                                                 MarketsPlaySmartAuctionDetailDTO> {
public:
    using MarketsPlayBidBodyEndpoint::MarketsPlayBidBodyEndpoint;
    std::string path() const { return marketPath("action/open/") + "/"; }
};

class MarketsPlaySmartAuctionRaiseService
    : public MarketsPlaySmartAuctionBodyEndpoint<MarketsPlaySmartAuctionRaiseService, MarketsPlaySmartAuctionRaiseRequest,
                                                 MarketsPlaySmartAuctionDetailDTO> {
public:
    using MarketsPlayBidBodyEndpoint::MarketsPlayBidBodyEndpoint;
    std::string path() const { return marketPath("action/raise-bid/") + "/"; }
};

class MarketsPlaySmartAuctionReleasePlayersService
    : public MarketsPlaySmartAuctionBodyEndpoint<MarketsPlaySmartAuctionReleasePlayersService,
                                                 std::vector<MarketsPlaySmartAuctionReleasePlayerRequestItem>,
                                                 MarketsPlaySmartAuctionReleasePlayersDTO> {
public:
    using MarketsPlayBidBodyEndpoint::MarketsPlayBidBodyEndpoint;
    std::string path() const { return marketPath("purchases/freeagency/"); }
};

// ---- the movement lists: ended auctions ("purchases/closed/") or released
// players ("purchases/freeagency/"), one team's ("team/") or player's
// ("player/") after the list's words.

// A paged list of ended auctions or released players, as the shared detail
// pages it (the records as JSON objects): its owner rewrites the cursor between pages.
using MarketsPlaySmartAuctionMovementDetailService = MarketsPlayMovementDetailService;
using MarketsPlaySmartAuctionPageService = MarketsPlayKindBidKindPageService<MarketsPlaySmartAuctionMovementsResponse>;

inline std::string marketsPlaySmartAuctionListWords(MarketsPlaySmartAuctionMovementsListType listType, const char* owner) {
    return std::string(listType == MarketsPlaySmartAuctionMovementsListType::auctions ? "purchases/closed/"
                                                                                      : "purchases/freeagency/") +
           owner;
}

class MarketsPlaySmartAuctionMovementsService : public MarketsPlaySmartAuctionPageService {
public:
    MarketsPlaySmartAuctionMovementsService(std::string marketId, std::string division,
                                            MarketsPlaySmartAuctionMovementsListType listType,
                                            std::optional<std::string> cursor = std::nullopt)
        : MarketsPlaySmartAuctionPageService(marketsPlaySmartAuctionPrefix, marketsPlaySmartAuctionListWords(listType, ""),
                                             std::move(marketId), std::move(division), std::move(cursor)) {}
};

template <MarketsPlayKindPageOwner Owner>
class MarketsPlaySmartAuctionOwnerMovementsService : public MarketsPlaySmartAuctionPageService {
public:
    MarketsPlaySmartAuctionOwnerMovementsService(std::string marketId, std::string division, std::int64_t ownerId,
                                                 MarketsPlaySmartAuctionMovementsListType listType)
        : MarketsPlaySmartAuctionPageService(
              marketsPlaySmartAuctionPrefix,
              marketsPlaySmartAuctionListWords(listType, Owner == MarketsPlayKindPageOwner::team ? "team/" : "player/"),
              std::move(marketId), std::move(division), std::nullopt, ownerId) {}
};
using MarketsPlaySmartAuctionPlayerMovementsService = MarketsPlaySmartAuctionOwnerMovementsService<MarketsPlayKindPageOwner::player>;
using MarketsPlaySmartAuctionTeamMovementsService = MarketsPlaySmartAuctionOwnerMovementsService<MarketsPlayKindPageOwner::team>;

// The item request of this kind ("v1/smartauction/action/" + division + "/" + market) and
// its record. Included by .cpp files only.
class MarketsPlaySmartAuctionItemService
    : public MarketsPlayItemEndpoint<MarketsPlaySmartAuctionItemService, MarketsPlaySmartAuctionItemDTO> {
public:
    static constexpr const char* pathPrefix = "v1/smartauction/action/";
    using MarketsPlayItemEndpoint::MarketsPlayItemEndpoint;
};

// The playing team's roster in a market of this kind (GET
// "v1/smartauction/action/roster/" + division + "/" + market). Included by .cpp files only.
class MarketsPlaySmartAuctionRosterService : public MarketsPlayKindRosterEndpoint<MarketsPlaySmartAuctionRosterService> {
public:
    using MarketsPlayKindRosterEndpoint::MarketsPlayKindRosterEndpoint;
    std::string path() const { return rosterPath(MarketsType::smartAuction); }
};

} // namespace drovo
