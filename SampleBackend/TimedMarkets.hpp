#pragma once
// What the markets that move with the clock (smart auction, sealed bids,
// trades) share: the other side of the demo league, the roster replies, the
// auction date form and the lazy settling of what the clock decided since
// the last request.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/Markets.hpp"
#include "SampleBackend/MarketsKinds.hpp"

namespace drovo::sample {

// The team that plays the other side: the league's first team no account
// coaches (0 when every team has its coach). It bids and answers by itself.
int rivalTeam(const MarketBook& book);

// The player's roles as market role numbers (classic P 1, D 2, C 3, A 4;
// the finer roles of the other mode from 6 on).
std::vector<int> marketRoles(const MarketBook& book, int playerId);
// All the roles of the league's mode, as market role numbers.
std::vector<int> leagueRoles(const League& league);

// The item record's roster keys for the team, with "budg" the credits it
// can still spend (its credits less what its running bids hold).
nlohmann::json itemRosterKeys(const MarketBook& book, int teamId, int budget);
// The roster reply of a market, with the players the team is winning per
// role group ("trstl") and the credits it can still spend.
nlohmann::json rosterReply(const nlohmann::json& market, const MarketBook& book, int teamId, int budget,
                           const std::vector<int>& winning);

// Brings the league's state up to the request's clock: `advance` runs on a
// copy and, only when it changed something, again on the state itself (so
// reads that find nothing due write nothing). Returns the book as it is then.
MarketBook settled(const MarketCall& call, const std::function<bool(MarketBook&, std::int64_t)>& advance);

// One step the clock brings to an auction or sealed-bid market: an automatic
// answer, an auction's end, a round's envelopes opened.
struct TimedStep {
    std::int64_t at = 0;
    std::function<void(MarketBook&)> take;
};
// The earliest step of one market of the kind due by `now` (its older
// records first at one instant); none when nothing is due.
std::optional<TimedStep> nextSmartAuctionStep(const MarketBook& book, const nlohmann::json& market, std::int64_t now);
std::optional<TimedStep> nextSealedBidStep(const MarketBook& book, const nlohmann::json& market, std::int64_t now);
// The other side's own auction, opened the first time a smart auction is seen running.
bool seedSmartAuctions(MarketBook& book, std::int64_t now);
// The other team's answers to proposals up to `now`.
bool advanceTrades(MarketBook& book, std::int64_t now);
// Every market of the league that moves with the clock, up to `now`: the
// auctions' and rounds' steps one at a time in the order of their instants
// (at one instant the older market first), so what one settles (a roster
// place, credits) is what the next finds; true when it changed something.
bool advanceTimedMarkets(MarketBook& book, std::int64_t now);

// What a team has at stake in the league's auctions and sealed bids, as if it
// won all of it: the players of the auctions it leads and of its envelopes not
// yet opened, the releases they promise, and the credits they hold. The record
// `except` (the auction or envelope a bid replaces) is left out.
struct Stakes {
    std::vector<int> coming, leaving;
    int credits = 0;
};
Stakes stakesOf(const MarketBook& book, int teamId, const std::string& except = "");
// The credits the team can still bid: its credits less what its stakes hold.
int creditsToBid(const MarketBook& book, int teamId, const std::string& except = "");
// Refused when the team could not take the player at `cost` with all its
// stakes won too: over its roster's maxima ("MK24", "MK27") or its credits
// ("AB011"). `promised` is a release the bid carries (0 for none), `refund`
// what it gives back towards the cost.
void requireRoomForBid(const MarketBook& book, int teamId, int playerId, int cost, const std::string& except = "",
                       int promised = 0, int refund = 0);
bool hasRoomForBid(const MarketBook& book, int teamId, int playerId, int cost, const std::string& except = "", int promised = 0,
                   int refund = 0);
// Whether the team can take the player at `cost` now, its roster and credits as they
// are (a settlement): none, else the refusal's words.
std::optional<std::string> refusalToTake(const MarketBook& book, int teamId, int playerId, int cost, int promised = 0,
                                         int refund = 0);
// The league's markets brought up to `now` in the state itself, written only
// when something was due: what a read of the teams (credits, rosters) follows.
void settleTimedMarkets(SampleBackend& backend, const League& league, std::int64_t now);

// A player takes part in one market action at a time. The players of the
// league in one that is still open: an auction not ended, an envelope of a
// round not yet opened. The records of the market `except` are left out: its
// kind's own rule applies there (one auction a player; several teams'
// envelopes on one player in one round are one action).
std::set<int> playersInOpenActions(const MarketBook& book, const std::string& except = "");
// The league's free agents in no such action: what the markets that sell at once offer.
std::vector<int> freeAgentsInNoAction(const MarketBook& book);
// Refused (409, "AB015") when the player is in such an action.
void requireNoOtherAction(const MarketBook& book, int playerId, const std::string& except = "");

// A page of the market's movements of one kind ("auction", "envelope",
// "release"), newest first, the ones `keep` keeps, each written by `row`.
nlohmann::json movementsPageOf(const MarketBook& book, const std::string& marketId, const std::string& what,
                               const std::function<bool(const nlohmann::json&)>& keep,
                               nlohmann::json (*row)(const nlohmann::json&));
// A movements list's pages of one player and of one team, "<prefix>player/*/*/*"
// and "<prefix>team/*/*/*" (market, player or team, page). `open` settles the
// book to the request's clock and refuses a market of another kind.
void addMovementsBySubjectRoutes(MarketRoutes& routes, const std::string& prefix, const std::string& what,
                                 std::function<MarketBook(MarketCall&)> open, nlohmann::json (*row)(const nlohmann::json&));

// A whole number of the body object, else a 400 refusal naming the key.
std::int64_t requiredNumber(const nlohmann::json& object, const std::string& key);
// The body's "plyr"-like object {"id", "cost"}; none when the key is absent
// or null, a 400 refusal when it is there without both numbers.
std::optional<std::pair<int, int>> playerAndCost(const nlohmann::json& body, const std::string& key);

// The market's kind record with the kind's defaults under whatever it was
// created with.
nlohmann::json withDefaults(const nlohmann::json& market, const nlohmann::json& defaults);

} // namespace drovo::sample
