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
#include <tuple>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// The trades market on the wire: one proposal (teams, credits and players of
// both sides, its two dates as "yyyyMMddHHmmss" in UTC, its status number),
// a page of proposals with the next page's cursor, the item record (the
// market as "mkt", the team's credits and remaining trades, the latest
// proposals and the roster keys), the body of a new proposal and one
// tradable player. Every key is optional and written only when present; a
// value of another JSON type fails the whole payload.

// The body of a new proposal, keys in this order, absent values left out.
struct MarketsPlayTradesCreateProposalRequest {
    std::optional<std::int64_t> recId;
    std::optional<std::int64_t> senId;
    std::optional<std::int64_t> offed;
    std::optional<std::int64_t> reqed;
    std::optional<std::vector<std::int64_t>> pofed;
    std::optional<std::vector<std::int64_t>> preqe;
    DROVO_MARKETS_FIELDS(MarketsPlayTradesCreateProposalRequest, optional("recId", &Self::recId), optional("senId", &Self::senId),
                         optional("offed", &Self::offed), optional("reqed", &Self::reqed), optional("pofed", &Self::pofed),
                         optional("preqe", &Self::preqe))
    bool operator==(const MarketsPlayTradesCreateProposalRequest&) const = default;
};

// A proposal as the server keeps it: the body it was sent with, then its dates, status and identifier.
struct MarketsPlayTradesProposalDTO : MarketsNetworkResponse, MarketsPlayTradesCreateProposalRequest {
    std::optional<std::string> pDate;
    std::optional<std::string> aDate;
    std::optional<std::int64_t> status;
    std::optional<std::string> id;
    DROVO_MARKETS_FIELDS_AFTER(MarketsPlayTradesProposalDTO, MarketsPlayTradesCreateProposalRequest,
                               optional("pDate", &Self::pDate), optional("aDate", &Self::aDate),
                               optional("status", &Self::status), optional("id", &Self::id))
    auto tie() const { return std::tie(recId, senId, offed, reqed, pofed, preqe, pDate, aDate, status, id); }
    bool operator==(const MarketsPlayTradesProposalDTO& other) const { return tie() == other.tie(); }
};

// One page of proposals; "lstid" (an empty text too) asks for the next one.
struct MarketsPlayTradesProposalsListResponseDTO : MarketsNetworkResponse {
    std::optional<std::vector<MarketsPlayTradesProposalDTO>> oprs;
    std::optional<std::string> lstid;
    DROVO_MARKETS_FIELDS(MarketsPlayTradesProposalsListResponseDTO, optional("oprs", &Self::oprs),
                         optional("lstid", &Self::lstid))
};

// The item record. "prchs" here is the team's remaining trades (10000 for no
// limit); the market's maximum is the object "mkt"."prchs".
struct MarketsPlayTradesItemDTO : MarketsPlayKindRecordItem<MarketsTradesDTO> {
    std::optional<std::int64_t> prchs;
    std::optional<std::vector<MarketsPlayTradesProposalDTO>> ltrds;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayTradesItemDTO, MarketsPlayKindRecordItem, optional("prchs", &Self::prchs),
                              optional("ltrds", &Self::ltrds))
};

// One tradable player; only "id" is read.
struct MarketsPlayTradesTeamRosterItemDTO : MarketsPlayKindPlayerValueRecord {};

// The item request of the trades market ("v1/trades/action/" + division + "/"
// + market) and its record.
using MarketsPlayTradesItemService = MarketsPlayKindItemService<"v1/trades/action/", MarketsPlayTradesItemDTO>;

// The playing team's roster in a market of this kind (GET
// "v1/trades/action/roster/" + division + "/" + market).
using MarketsPlayTradesRosterService = MarketsPlayKindRosterService<MarketsType::trades>;

inline constexpr MarketsCreateKeyText marketsPlayTradesPrefix = "v1/trades/";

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
// each list names it.
class MarketsPlayTradesListEndpoint
    : public MarketsService<MarketsPlayTradesListEndpoint, MarketsPlayTradesProposalsListResponseDTO>,
      public MarketsPlayTradesProposalsListService {
public:
    MarketsPlayTradesListEndpoint(const char* words, std::string marketId, std::string division,
                                  std::optional<std::string> cursor, std::optional<std::int64_t> team = std::nullopt)
        : words(words), marketId(std::move(marketId)), division(std::move(division)), teamId(team) {
        lastId = std::move(cursor);
    }
    std::string path() const {
        const std::string owner = teamId ? "/" + std::to_string(*teamId) : std::string();
        return marketsPlayKindPath(marketsPlayTradesPrefix.text, words, division, marketId) + owner + marketsCursorQuery(lastId);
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

// The three lists of the whole market, named by their words.
template <MarketsCreateKeyText Words>
class MarketsPlayTradesMarketListService : public MarketsPlayTradesListEndpoint {
public:
    MarketsPlayTradesMarketListService(std::string marketId, std::string division, std::optional<std::string> cursor)
        : MarketsPlayTradesListEndpoint(Words.text, std::move(marketId), std::move(division), std::move(cursor)) {}
};

using MarketsPlayTradesSentProposalsService = MarketsPlayTradesMarketListService<"sent/">;
using MarketsPlayTradesReceivedProposalsService = MarketsPlayTradesMarketListService<"received/">;
using MarketsPlayTradesMovementsService = MarketsPlayTradesMarketListService<"accepted/">;

class MarketsPlayTradesTeamMovementsService : public MarketsPlayTradesListEndpoint {
public:
    MarketsPlayTradesTeamMovementsService(std::string marketId, std::string division, std::int64_t teamId,
                                          std::optional<std::string> cursor = std::nullopt)
        : MarketsPlayTradesListEndpoint("accepted/team/", std::move(marketId), std::move(division), std::move(cursor), teamId) {}
};

using MarketsPlayTradesTeamRosterService =
    MarketsPlayKindRecord<marketsPlayTradesPrefix, "action/players/", std::vector<MarketsPlayTradesTeamRosterItemDTO>>;

using MarketsPlayTradesProposalDetailService =
    MarketsPlayKindRecord<marketsPlayTradesPrefix, "proposal/", MarketsPlayTradesProposalDTO>;
using MarketsPlayTradesCreateProposalService =
    MarketsPlayKindRecordSend<marketsPlayTradesPrefix, "action/proposal/", MarketsPlayTradesCreateProposalRequest,
                              MarketsPlayTradesProposalDTO>;

// Accept (POST), reject (PUT) and delete (DELETE) share one path; the deletion answers a bare boolean.
template <class Response>
using MarketsPlayTradesProposalActionService = MarketsPlayKindRecord<marketsPlayTradesPrefix, "action/proposal/", Response>;
using MarketsPlayTradesAcceptProposalService = MarketsPlayTradesProposalActionService<MarketsPlayTradesProposalDTO>;
using MarketsPlayTradesRejectProposalService = MarketsPlayTradesProposalActionService<MarketsPlayTradesProposalDTO>;
using MarketsPlayTradesDeleteProposalService = MarketsPlayTradesProposalActionService<bool>;

} // namespace drovo
