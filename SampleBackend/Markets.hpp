#pragma once
// The markets host of the sample back-end ("<base>/ms/market/...") and the
// ledger of the demo leagues' markets that every market kind's routes share.
//
// How to use it:
//  - A kind's routes live in a file of their own with a function
//    `void addXxxMarketRoutes(MarketRoutes& routes)`, declared at the end of
//    this header and called from addMarketRoutes (Markets.cpp).
//  - A route's key is "METHOD pattern": the markets path (after "market/")
//    with "*" for each variable segment, for example
//    routes["GET v1/standard/action/freeagency/*/*"]. A pattern ending in
//    "/**" takes any number of further segments.
//  - The answer gets a MarketCall: `call.segment(i)` is the i-th "*",
//    `call.league` the league of the bearer token, `call.teamId` the asking
//    user's team, `call.now()` the program's clock (epoch milliseconds).
//  - Reads: `auto book = call.book();` a copy of the league's ledger.
//    Writes: `call.change([&](MarketBook& book) { ... });` runs under the
//    state's lock and saves; a MarketRefusal thrown inside changes nothing.
//  - Refuse with `throw MarketRefusal{status, "code", "message"}`: the reply
//    is the markets error body {"code", "message"} with that status. An
//    administrator's route calls `requireMarketAdmin(call)` first.
//  - Kind-specific state (auctions, envelopes, proposals, promises) goes in
//    `book.data(marketId)`, a JSON object kept with the market.
//  - The smart auction, sealed bids and trades fill in their own files
//    (SmartAuctionMarketRoutes.cpp, SealedBidMarketRoutes.cpp,
//    TradeMarketRoutes.cpp), each already called from addMarketRoutes.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/Season.hpp"
#include "SampleBackend/State.hpp"
#include "support/LoopbackServer.hpp"

namespace drovo::sample {

class SampleBackend;

// The kinds' wire numbers ("mType").
enum class MarketKind : int {
    standard = 1,
    quotation = 2,
    trades = 3,
    smartAuction = 4,
    liveAuction = 5,
    sealedBids = 6,
    token = 7,
    roster = 9,
    hiddenReleases = 10,
};

// A refusal of the markets host: its status and error body.
struct MarketRefusal {
    int status = 400;
    std::string code;
    std::string message;
};

// "yyyyMMddHHmm" in UTC, the markets' date form, and back (none when unreadable).
std::string marketDate(std::int64_t epochMilliseconds);
// "yyyyMMddHHmmss" in UTC, the movements' date form.
std::string movementDate(std::int64_t epochMilliseconds);
std::optional<std::int64_t> marketDateValue(const std::string& text);

// The program's clock of a request (clockOf: the "Drovo-Clock" header, else
// the wall clock).
std::int64_t marketClock(const test::RecordedRequest& request);

// One league's markets, rosters, credits and movements, read from the state
// document (the season's rosters and credits until a market changes them).
class MarketBook {
public:
    // Over the state document `doc` (changed in place by the writes).
    MarketBook(const Season& season, const League& league, nlohmann::json& doc, std::int64_t anchor);
    // Over a copy of the document (writes stay in the copy).
    MarketBook(const Season& season, const League& league, nlohmann::json copy, std::int64_t anchor, bool);

    const Season& season() const { return season_; }
    const League& league() const { return league_; }

    // --- Markets: the kind's record with "id", "divis", "mType", "msDat",
    // "meDat", "mLabl" and "brks" (and the kind's own fields).
    std::vector<nlohmann::json> markets() const;
    // The market of an identifier; a 404 refusal when there is none.
    const nlohmann::json& market(const std::string& id) const;
    nlohmann::json& market(const std::string& id);
    bool hasMarket(const std::string& id) const;
    // The market of the path's kind and identifier: a refusal when it is of another kind.
    const nlohmann::json& marketOfKind(const std::string& id, MarketKind kind) const;
    // Adds a market and returns its new identifier ("m-<n>").
    std::string addMarket(nlohmann::json record);
    void removeMarket(const std::string& id);
    // "current", "scheduled" or "expired" at `now`.
    static std::string phaseOf(const nlohmann::json& market, std::int64_t now);
    // Refused (409) unless the market runs at `now` and is not paused.
    void requireOpen(const std::string& id, std::int64_t now) const;
    // The kind's own state of a market (an object; empty at first).
    nlohmann::json& data(const std::string& id);
    nlohmann::json data(const std::string& id) const;

    // --- Teams.
    std::vector<int> roster(int teamId) const;
    // What the team paid for a player of its roster (0 when not in it).
    int costOf(int teamId, int playerId) const;
    int credits(int teamId) const;
    void setCredits(int teamId, int credits);
    // An administrator's bonus (positive) or malus (negative), kept in the team's net of them.
    void adjustCredits(int teamId, int change);
    // The team owning the player in this league, 0 for a free agent.
    int ownerOf(int playerId) const;
    std::vector<int> freeAgents() const;
    // The player's quotation in the league's game mode.
    int quotationOf(int playerId) const;
    // The player's role in the league's game mode ("P", "D", ... or "Por;Dc").
    std::string roleOf(int playerId) const;
    // Moves a free agent into the roster at `cost`, taken from the credits
    // when `charge`: refused when he is owned, unknown or the credits are short.
    void buy(int teamId, int playerId, int cost, bool charge = true);
    // Moves a roster player back to the free agents, `refund` added to the
    // credits: refused when he is not in the team's roster.
    void release(int teamId, int playerId, int refund);
    const FantasyTeam& team(int teamId) const;
    // Whether an account coaches the team: the demo's own seat of the league,
    // or the seat of an account that plays it. Only the other teams answer
    // and bid by themselves, whoever asks.
    bool coached(int teamId) const;

    // --- Movements of a market, oldest first. `record` gives the movement an
    // "id" (text) and a "date" (movementDate of `now`) when it has none.
    nlohmann::json& record(const std::string& marketId, nlohmann::json movement, std::int64_t now);
    nlohmann::json movements(const std::string& marketId) const;
    // One movement, to change in place; a 404 refusal when there is none.
    nlohmann::json& movement(const std::string& marketId, const std::string& movementId);
    void removeMovement(const std::string& marketId, const std::string& movementId);

    // A fresh number for identifiers of this league's records.
    std::int64_t nextNumber();

private:
    nlohmann::json& root();
    const nlohmann::json& root() const;
    nlohmann::json& teamEntry(int teamId);
    const nlohmann::json* teamEntry(int teamId) const;
    std::map<int, int> owners() const;

    const Season& season_;
    const League& league_;
    nlohmann::json owned_;
    nlohmann::json* doc_;
    std::int64_t anchor_;
};

// A team's roster (with what each player cost) and credits as the markets
// left them: what every reply of the main API shows.
struct TeamHoldings {
    std::vector<int> roster, costs;
    int credits = 0;
    // The net of the credits the administrators added (positive) or took (negative).
    int bonusMalus = 0;
};
TeamHoldings holdingsOf(const State& state, const League& league, const FantasyTeam& team);

// The demo league's markets before anything changed them: one of each kind
// running, a scheduled one and an expired one, dated around `anchor`.
std::vector<nlohmann::json> demoMarkets(const League& league, std::int64_t anchor);

// A request as a markets route sees it.
struct MarketCall {
    const test::RecordedRequest& request;
    SampleBackend& backend;
    std::vector<std::string> segments;
    std::map<std::string, std::string> query;
    nlohmann::json body;
    const League* league = nullptr;
    int teamId = 0;
    // The account of the bearer token's session.
    int account = 0;

    const std::string& segment(std::size_t index) const;
    std::int64_t now() const { return marketClock(request); }
    // A number from the body, else the query; none when absent or not one.
    std::optional<std::int64_t> number(const std::string& key) const;
    // The segment as a number; a 400 refusal when it is not one.
    std::int64_t segmentNumber(std::size_t index) const;
    MarketBook book() const;
    void change(const std::function<void(MarketBook&)>& edit) const;
};

// Refuses (403, "AD01") a call of an account that is not an administrator of
// the token's league: the first thing an administrator's route does.
void requireMarketAdmin(const MarketCall& call);

struct MarketRoute {
    std::function<nlohmann::json(MarketCall&)> answer;
    // The status of a successful reply.
    int status = 200;
};

// "METHOD pattern" → route.
using MarketRoutes = std::map<std::string, MarketRoute>;

// Every markets route of the back-end.
void addMarketRoutes(MarketRoutes& routes);
// Answers a markets path (after "market/"); none for a path no route takes.
std::optional<test::Route> answerMarkets(SampleBackend& backend, const MarketRoutes& routes, const std::string& path,
                                         const test::RecordedRequest& request);
// The patterns routed, for the routing test ("GET v1/currents/*", ...).
std::vector<std::string> marketPatterns(const MarketRoutes& routes);

// The kinds' route tables.
void addMarketListRoutes(MarketRoutes& routes);
void addMarketCreateRoutes(MarketRoutes& routes);
void addStandardMarketRoutes(MarketRoutes& routes);
void addQuotationMarketRoutes(MarketRoutes& routes);
void addRosterMarketRoutes(MarketRoutes& routes);
void addTokenMarketRoutes(MarketRoutes& routes);
void addHiddenReleaseMarketRoutes(MarketRoutes& routes);
void addSmartAuctionMarketRoutes(MarketRoutes& routes);
void addSealedBidMarketRoutes(MarketRoutes& routes);
void addTradeMarketRoutes(MarketRoutes& routes);

} // namespace drovo::sample
