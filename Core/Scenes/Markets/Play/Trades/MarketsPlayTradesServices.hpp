#pragma once
// The trades market's endpoints beside the item and the roster: one team's
// tradable players, the creation of a proposal (POST with its body), its
// acceptance, rejection and deletion (POST, PUT, DELETE on one path; the
// deletion answers a bare boolean), one proposal, and the four paged lists
// (sent, received, accepted, one team's accepted). Identifiers are single
// percent-encoded path segments and the cursor a percent-encoded query value;
// the first page sends an empty "lastId=". The list endpoints are shared
// objects whose cursor their repository advances. Changes never use a stored
// reply (MarketsService). Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

inline std::string marketsPlayTradesPath(const std::string& words, const std::string& division,
                                         const std::string& marketId) {
    return "v1/trades/" + words + marketsPathSegment(division) + "/" + marketsPathSegment(marketId);
}

// The interface of the four paged lists: the cursor, and one run of the page it names.
class MarketsPlayTradesProposalsListService {
public:
    using Page = MarketsPlayTradesProposalsListResponseDTO;
    virtual ~MarketsPlayTradesProposalsListService() = default;
    virtual std::string listPath() const = 0;
    // The page of the cursor at this call, answered on main.
    virtual rx::Observable<fnd::Result<Page>> requestPage() const = 0;
    std::optional<std::string> lastId;
};

// One endpoint for the four lists, told apart by their words ("sent/",
// "received/", "accepted/", "accepted/team/" with the team after the market);
// each list names it as a thin subclass.
class MarketsPlayTradesListEndpoint : public MarketsService<MarketsPlayTradesListEndpoint, MarketsPlayTradesProposalsListResponseDTO>,
                                      public MarketsPlayTradesProposalsListService {
public:
    MarketsPlayTradesListEndpoint(const char* words, std::string marketId, std::string division,
                                  std::optional<std::string> cursor, std::optional<std::int64_t> team = std::nullopt)
        : words(words), marketId(std::move(marketId)), division(std::move(division)), teamId(team) {
        lastId = std::move(cursor);
    }
    std::string path() const {
        const std::string owner = teamId ? "/" + std::to_string(*teamId) : std::string();
        return marketsPlayTradesPath(words, division, marketId) + owner + marketsCursorQuery(lastId);
    }
    std::string listPath() const override { return path(); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    rx::Observable<fnd::Result<Page>> requestPage() const override {
        return requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
    }

    const char* words;
    std::string marketId;
    std::string division;
    std::optional<std::int64_t> teamId;
};

class MarketsPlayTradesSentProposalsService : public MarketsPlayTradesListEndpoint {
public:
    MarketsPlayTradesSentProposalsService(std::string marketId, std::string division, std::optional<std::string> cursor)
        : MarketsPlayTradesListEndpoint("sent/", std::move(marketId), std::move(division), std::move(cursor)) {}
};

class MarketsPlayTradesReceivedProposalsService : public MarketsPlayTradesListEndpoint {
public:
    MarketsPlayTradesReceivedProposalsService(std::string marketId, std::string division, std::optional<std::string> cursor)
        : MarketsPlayTradesListEndpoint("received/", std::move(marketId), std::move(division), std::move(cursor)) {}
};

class MarketsPlayTradesMovementsService : public MarketsPlayTradesListEndpoint {
public:
    MarketsPlayTradesMovementsService(std::string marketId, std::string division, std::optional<std::string> cursor)
        : MarketsPlayTradesListEndpoint("accepted/", std::move(marketId), std::move(division), std::move(cursor)) {}
};

class MarketsPlayTradesTeamMovementsService : public MarketsPlayTradesListEndpoint {
public:
    MarketsPlayTradesTeamMovementsService(std::string marketId, std::string division, std::int64_t teamId,
                                          std::optional<std::string> cursor = std::nullopt)
        : MarketsPlayTradesListEndpoint("accepted/team/", std::move(marketId), std::move(division), std::move(cursor), teamId) {}
};

class MarketsPlayTradesTeamRosterService
    : public MarketsService<MarketsPlayTradesTeamRosterService, std::vector<MarketsPlayTradesTeamRosterItemDTO>> {
public:
    MarketsPlayTradesTeamRosterService(std::string division, std::string marketId, std::int64_t teamId)
        : division(std::move(division)), marketId(std::move(marketId)), teamId(teamId) {}
    std::string path() const {
        return marketsPlayTradesPath("action/players/", division, marketId) + "/" + std::to_string(teamId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
    std::string marketId;
    std::int64_t teamId = 0;
};

class MarketsPlayTradesProposalDetailService
    : public MarketsService<MarketsPlayTradesProposalDetailService, MarketsPlayTradesProposalDTO> {
public:
    MarketsPlayTradesProposalDetailService(std::string division, std::string marketId, std::string proposalId)
        : division(std::move(division)), marketId(std::move(marketId)), proposalId(std::move(proposalId)) {}
    std::string path() const {
        return marketsPlayTradesPath("proposal/", division, marketId) + "/" + marketsPathSegment(proposalId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
    std::string marketId;
    std::string proposalId;
};

class MarketsPlayTradesCreateProposalService
    : public MarketsService<MarketsPlayTradesCreateProposalService, MarketsPlayTradesProposalDTO> {
public:
    MarketsPlayTradesCreateProposalService(http::HTTPMethod method, std::string division, std::string marketId,
                                           std::optional<MarketsPlayTradesCreateProposalRequest> body)
        : httpMethod(method), division(std::move(division)), marketId(std::move(marketId)), body(std::move(body)) {}
    std::string path() const { return marketsPlayTradesPath("action/proposal/", division, marketId); }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<MarketsPlayTradesCreateProposalRequest> request() const { return body; }
    using MarketsService::request;
    http::HTTPMethod httpMethod;
    std::string division;
    std::string marketId;
    std::optional<MarketsPlayTradesCreateProposalRequest> body;
};

// Accept (POST), reject (PUT) and delete (DELETE) share one path.
template <class Derived, class Response>
class MarketsPlayTradesProposalActionEndpoint : public MarketsService<Derived, Response> {
public:
    MarketsPlayTradesProposalActionEndpoint(http::HTTPMethod method, std::string division, std::string marketId,
                                            std::string proposalId)
        : httpMethod(method), division(std::move(division)), marketId(std::move(marketId)),
          proposalId(std::move(proposalId)) {}
    std::string path() const {
        return marketsPlayTradesPath("action/proposal/", division, marketId) + "/" + marketsPathSegment(proposalId);
    }
    http::HTTPMethod method() const { return httpMethod; }
    http::HTTPMethod httpMethod;
    std::string division;
    std::string marketId;
    std::string proposalId;
};

class MarketsPlayTradesAcceptProposalService
    : public MarketsPlayTradesProposalActionEndpoint<MarketsPlayTradesAcceptProposalService, MarketsPlayTradesProposalDTO> {
public:
    using MarketsPlayTradesProposalActionEndpoint::MarketsPlayTradesProposalActionEndpoint;
};

class MarketsPlayTradesRejectProposalService
    : public MarketsPlayTradesProposalActionEndpoint<MarketsPlayTradesRejectProposalService, MarketsPlayTradesProposalDTO> {
public:
    using MarketsPlayTradesProposalActionEndpoint::MarketsPlayTradesProposalActionEndpoint;
};

class MarketsPlayTradesDeleteProposalService
    : public MarketsPlayTradesProposalActionEndpoint<MarketsPlayTradesDeleteProposalService, bool> {
public:
    using MarketsPlayTradesProposalActionEndpoint::MarketsPlayTradesProposalActionEndpoint;
};

} // namespace drovo
