#pragma once
// The endpoints of the smart-auction market on the markets API, besides the
// item and roster ones (their own headers). Identifiers go into the path as
// one percent-encoded segment each, so plain identifiers keep the documented
// paths; the movement lists carry their cursor as the "lastId" query value
// written into the path. The bid and release services keep the method their
// creator gives. Included by .cpp files only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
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

// "v1/smartauction/" + the section's words, then division "/" market.
inline std::string marketsPlaySmartAuctionPath(const std::string& words, const std::string& division,
                                               const std::string& marketId) {
    return marketsPlayKindPath(marketsPlaySmartAuctionPrefix, words, division, marketId);
}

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

// ---- the movement lists

// A paged list of ended auctions or released players, as the shared detail
// pages it (the records as JSON objects): its owner rewrites the cursor between pages.
using MarketsPlaySmartAuctionMovementDetailService = MarketsPlayMovementDetailService;

template <class Derived>
class MarketsPlaySmartAuctionMovementsEndpoint
    : public MarketsService<Derived, MarketsPlaySmartAuctionMovementsResponse>,
      public MarketsPlaySmartAuctionMovementDetailService {
public:
    MarketsPlaySmartAuctionMovementsEndpoint(std::string marketId, std::string division,
                                             MarketsPlaySmartAuctionMovementsListType listType,
                                             std::optional<std::string> cursor = std::nullopt)
        : marketId(std::move(marketId)), division(std::move(division)), listType(listType), cursor(std::move(cursor)) {}
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    const std::optional<std::string>& lastId() const override { return cursor; }
    void setLastId(std::optional<std::string> value) override { cursor = std::move(value); }
    void requestPage(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                     Completion completion) const override {
        this->request(queue, completionQueue,
                      [completion = std::move(completion)](fnd::Result<MarketsPlaySmartAuctionMovementsResponse> page) {
                          if (!page) return completion(page.error());
                          completion(marketsPlayMovementsResponse(page.value()));
                      });
    }
    using MarketsService<Derived, MarketsPlaySmartAuctionMovementsResponse>::request;

    std::string marketId;
    std::string division;
    MarketsPlaySmartAuctionMovementsListType listType;
    std::optional<std::string> cursor;

protected:
    // "purchases/closed/" or "purchases/freeagency/", the variant's word, the
    // division and market, the trailing segment, then "?lastId=" and the cursor.
    std::string listPath(const std::string& variant, const std::optional<std::int64_t>& id) const {
        const std::string list =
            listType == MarketsPlaySmartAuctionMovementsListType::auctions ? "purchases/closed/" : "purchases/freeagency/";
        std::string path = marketsPlaySmartAuctionPath(list + variant, division, marketId);
        if (id) path += "/" + std::to_string(*id);
        return path + "?lastId=" + http::URLEncoding::escape(cursor.value_or(""));
    }
};

class MarketsPlaySmartAuctionMovementsService
    : public MarketsPlaySmartAuctionMovementsEndpoint<MarketsPlaySmartAuctionMovementsService> {
public:
    using MarketsPlaySmartAuctionMovementsEndpoint::MarketsPlaySmartAuctionMovementsEndpoint;
    std::string path() const { return listPath("", std::nullopt); }
};

class MarketsPlaySmartAuctionPlayerMovementsService
    : public MarketsPlaySmartAuctionMovementsEndpoint<MarketsPlaySmartAuctionPlayerMovementsService> {
public:
    MarketsPlaySmartAuctionPlayerMovementsService(std::string marketId, std::string division, std::int64_t playerId,
                                                  MarketsPlaySmartAuctionMovementsListType listType)
        : MarketsPlaySmartAuctionMovementsEndpoint(std::move(marketId), std::move(division), listType),
          playerId(playerId) {}
    std::string path() const { return listPath("player/", playerId); }
    std::int64_t playerId = 0;
};

class MarketsPlaySmartAuctionTeamMovementsService
    : public MarketsPlaySmartAuctionMovementsEndpoint<MarketsPlaySmartAuctionTeamMovementsService> {
public:
    MarketsPlaySmartAuctionTeamMovementsService(std::string marketId, std::string division, std::int64_t teamId,
                                                MarketsPlaySmartAuctionMovementsListType listType)
        : MarketsPlaySmartAuctionMovementsEndpoint(std::move(marketId), std::move(division), listType), teamId(teamId) {}
    std::string path() const { return listPath("team/", teamId); }
    std::int64_t teamId = 0;
};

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
