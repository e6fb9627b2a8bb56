// The smart auction of the demo league over the wire, on a clock the test
// moves: an auction the user opens is outbid by the other side half a minute
// later, the user's raise and automatic bid answer, and the end assigns the
// player with his price (roster, credits, movements). Bids below the minimum,
// over the credits or after the round's end are refused with the markets
// error and change nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "SampleBackend/SampleBackend.hpp"
#include "TimedMarketsClient.hpp"

namespace drovo::test::auction_tests {

using nlohmann::json;
using sample::SampleBackend;

// The clock counts in milliseconds, so 29 * second is 29000.
constexpr std::int64_t second = 1000;
constexpr std::int64_t minute = 60 * second;
// Two path segments that go into the addresses as one piece. In the stored state the market is
// found under the second alone, "m-102".
const std::string market = "A/m-102";

// Every test has its own back-end and so its own market, and no bid carries over from one test to
// another. The client is built from the back-end and has to be declared after it, as members are
// constructed in the order of their declaration.
class AuctionTest : public ::testing::Test {
protected:
    SampleBackend backend;
    TimedMarketsClient client{backend};

    // The first team of the league, or the second when the first is the user's own: with teams 4
    // and 9 the rival of 4 is 9 and the rival of 9 is 4. The league needs at least two teams for
    // this.
    int rival() const {
        return client.league().teams.front().id == client.userTeam() ? client.league().teams[1].id
                                                                     : client.league().teams.front().id;
    }
    // A free agent the user may put up for auction, with the round he goes in.
    std::pair<int, std::string> freePlayer(std::size_t index = 0) {
        const auto ids = client.get("v1/smartauction/action/freeagency/" + market);
        EXPECT_GT(ids.size(), index);
        const int player = ids.at(index).get<int>();
        const auto* p = backend.season().player(player);
        const std::map<std::string, int> role{{"P", 1}, {"D", 2}, {"C", 3}, {"A", 4}};
        const auto round =
            client.get("v1/smartauction/action/round/" + market + "/" + std::to_string(role.at(p->classicRole)) + "/");
        return {player, round.value("id", std::string())};
    }
    // A ceiling of 0 means no automatic bid: the back-end accepts it, though it refuses a ceiling
    // of 1 that is under the bid. The reply is returned whatever its status, so that tests can
    // look at refusals too.
    TimedReply open(int player, int cost, const std::string& round, int ceiling = 0) {
        return client.send("POST", "v1/smartauction/action/open/" + market + "/",
                           {{"abid", ceiling}, {"plyr", {{"id", player}, {"cost", cost}}}, {"rndid", round}});
    }
    // Works like open, but names the running auction in "auid" where open names a round in
    // "rndid".
    TimedReply raise(const std::string& auction, int player, int cost, int ceiling = 0) {
        return client.send("POST", "v1/smartauction/action/raise-bid/" + market + "/",
                           {{"abid", ceiling}, {"plyr", {{"id", player}, {"cost", cost}}}, {"auid", auction}});
    }
    json detail(const std::string& auction) { return client.get("v1/smartauction/action/open/detail/" + market + "/" + auction); }
    // The default of -1 keeps a reply without credits from passing as a budget of zero.
    int budget() { return client.get("v1/smartauction/action/" + market).value("budg", -1); }
    int quotation(int player) const { return backend.season().player(player)->quotation; }
    // The demo market opens an auction at no less than the player's quotation.
    int minimum(int player) const { return std::max(1, quotation(player)); }
};

TEST_F(AuctionTest, TheOtherSideOutbidsTheUserAndTheEndAssignsThePlayerAtHisPrice) {
    const auto item = client.get("v1/smartauction/action/" + market);
    ASSERT_TRUE(item.contains("mkt")) << item;
    EXPECT_FALSE(item["mkt"]["rnds"].empty());
    const int credits = item["budg"].get<int>();
    const auto [player, round] = freePlayer();
    ASSERT_FALSE(round.empty());

    const int first = minimum(player);
    // One credit under the minimum is refused, and the same player can still be opened right
    // after, so the refusal leaves him free.
    EXPECT_EQ(open(player, first - 1, round).code(), "AB010");
    const auto opened = open(player, first, round);
    ASSERT_EQ(opened.status, 200) << opened.body;
    const auto auction = opened.parsed["id"].get<std::string>();
    EXPECT_EQ(opened.parsed["tid"], client.userTeam());
    // With 100 credits and an opening bid of 12, the budget would now read 88, although nothing
    // has been bought yet.
    EXPECT_EQ(budget(), credits - first) << "a leading bid is set aside";

    // The two steps stop at 29 and at 31 seconds, one on either side of the half minute after
    // which the other side answers.
    client.clock += 29 * second;
    EXPECT_EQ(detail(auction)["tid"], client.userTeam()) << "the other side has not answered yet";
    client.clock += 2 * second;
    auto now = detail(auction);
    EXPECT_EQ(now["tid"], rival());
    EXPECT_EQ(now["cost"], first + 1);
    EXPECT_EQ(budget(), credits) << "an outbid bid frees its credits";

    // Only equals the leading bid, and a raise has to go above it.
    const auto low = raise(auction, player, first + 1);
    EXPECT_EQ(low.status, 400);
    EXPECT_EQ(low.code(), "AB010");
    // Out of the other side's reach, which ends five credits over the opening bid: a quotation of
    // 10 opens at 10, the other side stops at 15 and this bid is 30.
    const int price = quotation(player) + 20;
    const auto raised = raise(auction, player, price);
    ASSERT_EQ(raised.status, 200) << raised.body;
    EXPECT_EQ(raised.parsed["tid"], client.userTeam());

    // Past the other side's ceiling it stops answering; the timeout after the last bid ends the auction.
    client.clock += minute;
    EXPECT_EQ(detail(auction)["cost"], price);
    // The last bid is now 21 minutes old and the auction has ended, so even a bid one credit
    // higher is refused, with a code of its own.
    client.clock += 20 * minute;
    EXPECT_EQ(raise(auction, player, price + 1).code(), "AB031");

    const auto moves = client.get("v1/smartauction/purchases/closed/" + market + "?lastId=");
    // A reference into moves, which has to live as long as the rows and the iterator found in
    // them.
    const auto& rows = moves["auct"];
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const json& r) { return r["id"] == auction; });
    ASSERT_NE(row, rows.end()) << moves;
    EXPECT_EQ((*row)["tid"], client.userTeam());
    EXPECT_EQ((*row)["cost"], price);
    EXPECT_EQ((*row)["del"], false);

    const auto roster = client.get("v1/smartauction/action/roster/" + market);
    const auto& players = roster["plyrs"];
    const auto mine = std::find_if(players.begin(), players.end(), [&](const json& p) { return p["id"] == player; });
    ASSERT_NE(mine, players.end()) << roster;
    EXPECT_EQ((*mine)["cost"], price);
    // The price is taken from the credits once. The roster and the market's own page must agree on
    // what is left.
    EXPECT_EQ(roster["budg"], credits - price);
    EXPECT_EQ(budget(), credits - price);
    const auto free = client.get("v1/smartauction/action/freeagency/" + market);
    EXPECT_EQ(std::count(free.begin(), free.end(), player), 0);
    // Not a reference: get returns a temporary, and the copy is what keeps the list alive after
    // this line.
    const auto won = client.get("v1/smartauction/action/" + market)["auct"];
    ASSERT_FALSE(won.empty());
    EXPECT_EQ(won.front()["pid"], player);
    const auto closed = client.get("v1/smartauction/action/closed/detail/" + market + "/" + auction);
    // The opening bid, the other side's answer and the raise. The three refused bids of this test
    // are not among them.
    EXPECT_EQ(closed["bids"].size(), 3u) << closed;
}

TEST_F(AuctionTest, TheAutomaticBidAnswersAtOnceUpToItsCeiling) {
    const auto [player, round] = freePlayer(1);
    const int first = minimum(player);
    // Far above what the other side will pay, so it is the other side's ceiling that ends the
    // exchange and not this one.
    const int ceiling = first + 50;
    const auto opened = open(player, first, round, ceiling);
    ASSERT_EQ(opened.status, 200) << opened.body;
    const auto auction = opened.parsed["id"].get<std::string>();
    EXPECT_EQ(opened.parsed["abid"], ceiling);

    // Every answer of the other side is met at the same moment, until it gives
    // up at its ceiling (five credits over the opening bid).
    client.clock += 31 * second;
    auto now = detail(auction);
    EXPECT_EQ(now["tid"], client.userTeam());
    // By now one exchange has taken place: the other side went to first + 1 and the automatic bid
    // to first + 2.
    EXPECT_EQ(now["cost"], first + 2);
    client.clock += 19 * minute;
    now = detail(auction);
    EXPECT_EQ(now["tid"], client.userTeam());
    // From an opening bid of 10 the other side bids 11, 13 and 15 and is met with 12, 14 and 16.
    // Its ceiling is 15, so 17 never comes. The user leads at one credit over the last answer, not
    // at his own ceiling of 60.
    EXPECT_EQ(now["cost"], first + 6);
}

TEST_F(AuctionTest, RefusesBadBidsWithTheMarketsErrorAndChangesNothing) {
    const auto [player, round] = freePlayer();
    const int credits = budget();
    // A player who already belongs to a team, here the user's own, for the case that tries to
    // auction him.
    const int owned = client.league().team(client.userTeam())->roster.front();
    // One refused opening: the body as sent, with the status and the error code it must get.
    struct Case {
        const char* what;
        json body;
        int status;
        const char* code;
    };
    // The unknown round and the owned player are sent at a cost of 1, so their own errors must
    // come first even where 1 is below the minimum. The automatic bid of 1 lies under the bid only
    // if the free player is quoted at 2 or more.
    const std::vector<Case> cases{
        {"below the minimum", {{"abid", 0}, {"plyr", {{"id", player}, {"cost", 0}}}, {"rndid", round}}, 400, "AB010"},
        {"over the credits", {{"abid", 0}, {"plyr", {{"id", player}, {"cost", credits + 1}}}, {"rndid", round}}, 409, "AB011"},
        {"an unknown round", {{"abid", 0}, {"plyr", {{"id", player}, {"cost", 1}}}, {"rndid", "r999"}}, 409, "AB033"},
        {"a player of a roster", {{"abid", 0}, {"plyr", {{"id", owned}, {"cost", 1}}}, {"rndid", round}}, 409, "AB013"},
        {"an automatic bid under the bid",
         {{"abid", 1}, {"plyr", {{"id", player}, {"cost", minimum(player)}}}, {"rndid", round}},
         400,
         "AB021"},
        {"no player", {{"abid", 0}, {"rndid", round}}, 400, "RQ02"},
    };
    // Read after the set-up and right before the refusals, so that a difference afterwards can
    // come from them alone.
    const auto revision = backend.state().revision();
    for (const auto& c : cases) {
        // Sent directly rather than through open, which could not leave out the player.
        const auto reply = client.send("POST", "v1/smartauction/action/open/" + market + "/", c.body);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
        EXPECT_EQ(reply.code(), c.code) << c.what;
    }
    EXPECT_EQ(backend.state().revision(), revision);
    EXPECT_EQ(budget(), credits);

    // A round that has ended takes no more auctions.
    const auto rounds = client.get("v1/smartauction/action/" + market)["mkt"]["rnds"];
    // A round's id is one letter followed by its place in the list, so "r2" is rounds[2]. The
    // bound is checked first because indexing a const JSON array past its end is undefined.
    const auto index = std::stoul(round.substr(1));
    ASSERT_LT(index, rounds.size()) << rounds;
    const auto end = sample::marketDateValue(rounds[index]["eDate"].get<std::string>());
    ASSERT_TRUE(end);
    // Sets the clock instead of moving it on, to one second past the end that the market itself
    // gives for this round.
    client.clock = *end + second;
    const auto late = open(player, 1, round);
    EXPECT_EQ(late.status, 409) << late.body;
    EXPECT_EQ(late.code(), "AB033");
}

TEST_F(AuctionTest, TheOtherSidesAuctionRunsAndAnswersARaise) {
    const auto list = client.get("v1/smartauction/action/open/" + market);
    // The market starts with one auction already running, opened by the other side before the user
    // has done anything.
    ASSERT_EQ(list.size(), 1u) << list;
    const auto& theirs = list.front();
    EXPECT_EQ(theirs["tid"], rival());
    const auto auction = theirs["id"].get<std::string>();
    const int player = theirs["pid"].get<int>();
    const int cost = theirs["cost"].get<int>();
    // The smallest raise there is. From a cost of 10 the user goes to 11 and the other side, half
    // a minute later, to 12.
    ASSERT_EQ(raise(auction, player, cost + 1).status, 200);
    client.clock += 31 * second;
    const auto now = detail(auction);
    EXPECT_EQ(now["tid"], rival());
    EXPECT_EQ(now["cost"], cost + 2);
}

// The plain member's auction: whoever asks (his league's refresh too), the
// other side is a team no account coaches, and his own automatic bid answers it.
TEST_F(AuctionTest, TheOtherSideOnTheMembersAuctionIsNobodysTeamAndHisAutomaticBidAnswersIt) {
    TimedMarketsClient member{backend, 0, SampleBackend::memberUsername};
    const int memberTeam = sample::Season::memberTeamId;
    const auto [player, round] = freePlayer();
    const int first = minimum(player);
    // Each client sends its own clock. The member's starts from the fixture's so that the back-end
    // sees one continuous time.
    member.clock = client.clock;
    // Goes through the member's client, because open would send the bid as the fixture's user. The
    // ceiling of first + 3 leaves room for one answer to the other side.
    const auto opened = member.send("POST", "v1/smartauction/action/open/" + market + "/",
                                    {{"abid", first + 3}, {"plyr", {{"id", player}, {"cost", first}}}, {"rndid", round}});
    ASSERT_EQ(opened.status, 200) << opened.body;
    EXPECT_EQ(opened.parsed["tid"], memberTeam);
    const std::string auction = opened.parsed["id"];

    // Settled by the member's league refresh, which plays the league seated to him.
    member.clock += 31 * second;
    // The refresh is the first request after the clock has moved, so the other side's answer falls
    // due in it. It is not a markets call and therefore carries the keys, both tokens and the
    // clock in headers of its own.
    httplib::Client http("127.0.0.1", backend.server().port());
    const auto refreshed =
        http.Get("/v1_lega/update", {{"app_key", SampleBackend::apiKey},
                                     {"user_token", backend.openSession(SampleBackend::memberUsername)->userToken},
                                     {"lega_token", client.league().token},
                                     {"Drovo-Clock", std::to_string(member.clock)}});
    ASSERT_TRUE(refreshed);
    const auto now = member.get("v1/smartauction/action/open/detail/" + market + "/" + auction);
    EXPECT_EQ(now["tid"], memberTeam) << "his automatic bid answered the other side's at once: " << now;
    // From 10 the other side goes to 11 and the automatic bid to 12, still under its ceiling of
    // 13.
    EXPECT_EQ(now["cost"], first + 2) << now;

    const auto doc = backend.state().snapshot();
    // A copy, and it must outlive found, which points into it.
    const auto auctions = doc["markets"]["7"]["data"]["m-102"]["auctions"];
    const json* found = nullptr;
    for (const auto& a : auctions)
        if (a["id"] == auction) found = &a;
    ASSERT_NE(found, nullptr) << doc["markets"]["7"].dump();
    std::vector<int> bidders;
    // The stored bids tell who made each one, in order, which the leading team and cost above do
    // not: had the user's team answered in between, the list would show it.
    for (const auto& bid : (*found)["bids"]) bidders.push_back(bid["tid"]);
    EXPECT_EQ(bidders, (std::vector<int>{memberTeam, rival(), memberTeam}));
    // Automatic bids are stored under the team's id as text, hence the conversion.
    EXPECT_FALSE((*found)["abid"].contains(std::to_string(client.userTeam()))) << "no automatic bid for Demo FC: " << *found;
}

} // namespace drovo::test::auction_tests
