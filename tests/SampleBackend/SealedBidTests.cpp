// Sealed bids of the demo league over the wire, on a clock the test moves:
// envelopes go into the running round, the other side answers each with one
// at the player's quotation, and the round's end opens them: the best
// envelope buys the player (roster, credits, movements, the detail of every
// offer). Offers the rules refuse change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include <httplib.h>

#include "SampleBackend/SampleBackend.hpp"
#include "TimedMarketsClient.hpp"

namespace drovo::test::sealed_bid_tests {

using nlohmann::json;
using sample::SampleBackend;

// Clock values and the results of marketDateValue are counted in milliseconds, so this is the
// smallest step the tests use to get just inside a round or just past its end.
constexpr std::int64_t second = 1000;
// Two path segments that go into the request addresses as they stand, which is why the slash is
// part of the constant.
const std::string market = "A/m-106";

// Each test gets its own back-end and client, so envelopes and clock moves of one test never reach
// another. The usual course is runningRound, then freePlayers, then offer, and last a clock set
// past the round's eDate so that the next request finds the envelopes opened.
class SealedBidTest : public ::testing::Test {
protected:
    // Declared before the client, which is built from it: members are constructed in this order
    // and destroyed in the reverse one.
    SampleBackend backend;
    TimedMarketsClient client{backend};

    // The first team of the league that is not the user's, or 0 when there is none. The tests
    // expect the back-end to pick this same team as the other side, so the order of the league's
    // teams matters here.
    int rival() const {
        for (const auto& t : client.league().teams)
            if (t.id != client.userTeam()) return t.id;
        return 0;
    }
    // The round running at the client's clock.
    json runningRound() {
        // Besides finding the round this moves the client's clock, so call it before anything that
        // depends on the time, and keep its result: once the clock is past the end, another call
        // would look for a later round.
        const auto item = client.get("v1/sealedbid/action/" + market);
        for (const auto& r : item["mkt"]["rnds"]) {
            const auto start = sample::marketDateValue(r["sDate"].get<std::string>());
            const auto end = sample::marketDateValue(r["eDate"].get<std::string>());
            // The start belongs to the round and the end does not, so two rounds that touch never
            // both match. A round with a date that cannot be read is passed over.
            if (start && end && *start <= client.clock && client.clock < *end) {
                // From the round's first second on, so the test never straddles its end.
                client.clock = *start + second;
                return r;
            }
        }
        // The ASSERT macros return without a value and cannot stand in a function that returns
        // json, so the failure is recorded here and an empty object handed back.
        ADD_FAILURE() << "no running round in " << item;
        return json::object();
    }
    // Free agents of the round worth more than one credit.
    std::vector<int> freePlayers(const std::string& round) {
        // Keeps the order of the back-end's list. A quotation above one leaves room for an offer
        // that is positive and still too low: at a quotation of 2 the minimum is 2, and 1 is
        // refused for being under it.
        std::vector<int> out;
        for (const auto& p : client.get("v1/sealedbid/action/freeagency/" + market + "/" + round))
            if (backend.season().player(p["id"].get<int>())->quotation > 1) out.push_back(p["id"].get<int>());
        return out;
    }
    // Sends the envelope at the client's current clock. An accepted offer answers 200 with a bare
    // true as its body; a refused one is told by its status and code.
    TimedReply offer(int player, int cost) {
        return client.send("POST", "v1/sealedbid/action/bid/" + market + "/", {{"plyr", {{"id", player}, {"cost", cost}}}});
    }
    int quotation(int player) const { return backend.season().player(player)->quotation; }
    // The demo market takes no envelope under the player's quotation.
    int minimum(int player) const { return std::max(1, quotation(player)); }
    // Returns a pointer into the list itself, so the list must be a named value that outlives it,
    // not the temporary result of a request. Null means that no entry matches.
    static const json* find(const json& list, const char* key, const json& value) {
        for (const auto& e : list)
            if (e[key] == value) return &e;
        return nullptr;
    }
};

TEST_F(SealedBidTest, TheRoundsEndOpensTheEnvelopesAndTheBestOneBuysThePlayer) {
    // Read before any envelope exists, as the base for both later checks of the budget.
    const int credits = client.get("v1/sealedbid/action/" + market)["budg"].get<int>();
    const auto round = runningRound();
    const auto roundId = round["id"].get<std::string>();
    const auto players = freePlayers(roundId);
    ASSERT_GE(players.size(), 2u);
    const int won = players[0], lost = players[1];
    // Ten over the quotation beats the other side, which offers one over the minimum: with a
    // quotation of 12, the user's 22 stands against 13.
    const int price = quotation(won) + 10;

    ASSERT_EQ(offer(won, price).parsed, true);
    EXPECT_EQ(offer(lost, minimum(lost) - 1).code(), "AB010");
    // Exactly the minimum is accepted, but meant to lose by one credit: with a quotation of 8, the
    // user's 8 meets the other side's 9.
    ASSERT_EQ(offer(lost, minimum(lost)).parsed, true);
    // A second offer on the same player replaces the first.
    ASSERT_EQ(offer(won, price - 1).status, 200);
    // Back to the full price, so the later checks have one known amount and show that the last
    // offer counts, whether it is lower or higher than the one before.
    ASSERT_EQ(offer(won, price).status, 200);
    // Four offers were accepted, three of them on the same player, so two envelopes remain.
    const auto mine = client.get("v1/sealedbid/action/open/" + market + "/" + roundId);
    EXPECT_EQ(mine.size(), 2u) << mine;
    // Envelopes hold their credits while the round runs, and a replaced one holds none: from 500
    // credits, envelopes of 22 and 8 leave 470.
    EXPECT_EQ(client.get("v1/sealedbid/action/" + market)["budg"], credits - price - minimum(lost));
    const auto listed = client.get("v1/sealedbid/action/freeagency/" + market + "/" + roundId);
    ASSERT_NE(find(listed, "id", won), nullptr);
    EXPECT_EQ((*find(listed, "id", won))["ibid"], true);
    const auto existing =
        client.get("v1/sealedbid/action/open/" + market + "/" + std::to_string(won) + "/" + round["eDate"].get<std::string>());
    EXPECT_EQ(existing["bids"]["cost"], price) << existing;

    // The round ends by the clock alone; no request closes it. One second past the end is enough,
    // as the end is already outside the round.
    client.clock = *sample::marketDateValue(round["eDate"].get<std::string>()) + second;
    // The auto makes a copy of the array, so the pointers found in it below stay valid after the
    // reply is gone.
    const auto moves = client.get("v1/sealedbid/purchases/closed/" + market + "?lastId=")["auct"];
    const auto* bought = find(moves, "pid", won);
    const auto* taken = find(moves, "pid", lost);
    ASSERT_TRUE(bought && taken) << moves;
    EXPECT_EQ((*bought)["tid"], client.userTeam());
    EXPECT_EQ((*bought)["cost"], price);
    EXPECT_EQ((*bought)["status"], 1);
    EXPECT_EQ((*taken)["tid"], rival());
    EXPECT_EQ((*taken)["cost"], minimum(lost) + 1) << "the other side offers a credit over the minimum";

    const auto roster = client.get("v1/sealedbid/action/roster/" + market);
    const auto* entry = find(roster["plyrs"], "id", won);
    ASSERT_NE(entry, nullptr) << roster;
    EXPECT_EQ((*entry)["cost"], price);
    EXPECT_EQ(find(roster["plyrs"], "id", lost), nullptr);
    // The losing envelope gives its credits back and only the won player is paid for: 500 less 22
    // is 478, up from the 470 left while both were held.
    EXPECT_EQ(roster["budg"], credits - price);
    // Read through another market's address, which shows that the purchase reaches the league's
    // rosters and not just this market's own lists.
    const auto theirs = client.get("v1/trades/action/players/A/m-103/" + std::to_string(rival()));
    EXPECT_NE(find(theirs, "id", lost), nullptr) << "the other side's roster has the player it won";

    const auto detail = client.get("v1/sealedbid/purchases/detail/" + market + "/" + std::to_string(won) + "/" +
                                   (*bought)["eDate"].get<std::string>());
    // Both offers are told once the round is over, the winning one first, so the places 0 and 1
    // below are checked as well as the amounts.
    ASSERT_EQ(detail["sealedBids"].size(), 2u) << detail;
    EXPECT_EQ(detail["sealedBids"][0]["tid"], client.userTeam());
    EXPECT_EQ(detail["sealedBids"][1]["cost"], minimum(won) + 1);
}

// The plain member's envelope: the other side that offers beside it is a team no account coaches.
TEST_F(SealedBidTest, TheOtherSideBesideTheMembersEnvelopeIsNobodysTeam) {
    const auto round = runningRound();
    const auto players = freePlayers(round["id"].get<std::string>());
    ASSERT_FALSE(players.empty());
    const int player = players[0], memberTeam = sample::Season::memberTeamId;
    TimedMarketsClient member{backend, 0, SampleBackend::memberUsername};
    // Only the first client's clock was moved by runningRound. Without this copy the member's
    // envelope could go out at a time outside the round.
    member.clock = client.clock;
    const auto sent =
        member.send("POST", "v1/sealedbid/action/bid/" + market + "/", {{"plyr", {{"id", player}, {"cost", minimum(player)}}}});
    ASSERT_EQ(sent.parsed, true) << sent.body;

    member.clock = *sample::marketDateValue(round["eDate"].get<std::string>()) + second;
    const auto moves = member.get("v1/sealedbid/purchases/closed/" + market + "?lastId=")["auct"];
    const auto* taken = find(moves, "pid", player);
    ASSERT_NE(taken, nullptr) << moves;
    EXPECT_EQ((*taken)["tid"], rival()) << "the other side's credit over the minimum wins";
    EXPECT_NE((*taken)["tid"], client.userTeam());
    const auto detail = member.get("v1/sealedbid/purchases/detail/" + market + "/" + std::to_string(player) + "/" +
                                   (*taken)["eDate"].get<std::string>());
    // A set, because only who made an offer matters here, not the order. The comparison also
    // proves that the user's team did not take part.
    std::set<int> bidders;
    for (const auto& bid : detail["sealedBids"]) bidders.insert(bid["tid"].get<int>());
    EXPECT_EQ(bidders, (std::set<int>{memberTeam, rival()})) << detail;
}

TEST_F(SealedBidTest, RefusesOffersTheRulesDoNotAllowAndChangesNothing) {
    const auto roundId = runningRound()["id"].get<std::string>();
    const int player = freePlayers(roundId).front();
    const int credits = client.get("v1/sealedbid/action/" + market)["budg"].get<int>();
    // A player already on the user's own roster, and so not open to an envelope.
    const int owned = client.league().team(client.userTeam())->roster.front();
    struct Case {
        const char* what;
        json body;
        int status;
        const char* code;
    };
    // Each body breaks one rule, so the expected code can only come from that rule. The offer over
    // the credits is one too many, and the one with a promise has a valid cost. Status 400 goes
    // with a request wrong in itself, 409 with one that clashes with the state of the league.
    const std::vector<Case> cases{
        {"below the minimum", {{"plyr", {{"id", player}, {"cost", 0}}}}, 400, "AB010"},
        {"over the credits", {{"plyr", {{"id", player}, {"cost", credits + 1}}}}, 409, "AB011"},
        {"a player of a roster", {{"plyr", {{"id", owned}, {"cost", 5}}}}, 409, "AB013"},
        {"a promise the market does not take",
         {{"plyr", {{"id", player}, {"cost", minimum(player)}}}, {"plyrf", {{"id", owned}, {"cost", 1}}}},
         400,
         "AB040"},
        {"no player", json::object(), 400, "RQ02"},
    };
    // The revision is compared after all the refusals, so a single write by any of them would
    // show.
    const auto revision = backend.state().revision();
    for (const auto& c : cases) {
        const auto reply = client.send("POST", "v1/sealedbid/action/bid/" + market + "/", c.body);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
        EXPECT_EQ(reply.code(), c.code) << c.what;
    }
    EXPECT_EQ(backend.state().revision(), revision);

    // The scheduled market takes no envelope yet.
    const auto early = client.send("POST", "v1/sealedbid/action/bid/A/m-109/", {{"plyr", {{"id", player}, {"cost", 5}}}});
    EXPECT_EQ(early.status, 409);
    EXPECT_EQ(early.code(), "MK03");
}

TEST_F(SealedBidTest, AnEnvelopeIsWithdrawnUntilItsRoundEnds) {
    const auto round = runningRound();
    const auto roundId = round["id"].get<std::string>();
    const auto players = freePlayers(roundId);
    ASSERT_GE(players.size(), 2u);
    ASSERT_EQ(offer(players[0], minimum(players[0])).status, 200);
    ASSERT_EQ(offer(players[1], minimum(players[1])).status, 200);
    const auto mine = client.get("v1/sealedbid/action/open/" + market + "/" + roundId);
    ASSERT_EQ(mine.size(), 2u);
    // Either envelope may come first, as the test only needs one to withdraw now and one to keep.
    // The trailing underscore keeps the name apart from the constant used for the clock below.
    const auto first = mine[0]["id"].get<std::string>(), second_ = mine[1]["id"].get<std::string>();
    EXPECT_EQ(client.send("DELETE", "v1/sealedbid/action/bid/" + market + "/" + first).parsed, true);
    EXPECT_EQ(client.get("v1/sealedbid/action/open/" + market + "/" + roundId).size(), 1u);

    client.clock = *sample::marketDateValue(round["eDate"].get<std::string>()) + second;
    // The envelope was never withdrawn and its id is a real one, so the refusal comes from the end
    // of the round and not from an unknown id.
    const auto late = client.send("DELETE", "v1/sealedbid/action/bid/" + market + "/" + second_);
    EXPECT_EQ(late.status, 409) << late.body;
    EXPECT_EQ(late.code(), "AB037");
}

// The main API's teams follow what the round decided, with no markets request
// in between: the update check's stamps move past what the application holds
// and the teams' download shows the new roster and credits.
TEST_F(SealedBidTest, TheMainApisTeamsFollowTheRoundsEndAndItsStampsMoveOn) {
    // A plain client with the main API's own headers, sending the same clock as the markets client
    // so that both see the same moment. The state is the stamp the caller holds; left empty, the
    // header is not sent.
    const auto main = [&](const std::string& path, const std::string& state = "") {
        httplib::Client http("127.0.0.1", backend.server().port());
        httplib::Headers headers{{"app_key", SampleBackend::apiKey},
                                 {"user_token", backend.openSession(SampleBackend::demoUsername)->userToken},
                                 {"lega_token", "token-7"},
                                 {"Drovo-Clock", std::to_string(client.clock)}};
        if (!state.empty()) headers.emplace("state", state);
        auto result = http.Get("/" + path, headers);
        // No reply gives a null value and an unreadable body a discarded one, so a failed request
        // shows up in the checks instead of throwing.
        return result ? json::parse(result->body, nullptr, false) : json();
    };
    // Returns a copy, or null when the team is not in the list, which the is_object check below
    // catches.
    const auto userTeamOf = [&](const json& teams) {
        for (const auto& t : teams["data"])
            if (t["id"] == client.userTeam()) return t;
        return json();
    };
    const auto round = runningRound();
    const int player = freePlayers(round["id"].get<std::string>()).front();
    const int price = quotation(player) + 10;
    ASSERT_EQ(offer(player, price).parsed, true);
    // What the application holds: the teams as they are, and their state as its stamp.
    const auto held = main("v1_lega/squadre");
    const auto before = userTeamOf(held);
    ASSERT_TRUE(before.is_object()) << held;
    // Taken after the envelope was sent, so what moves the stamps later is the end of the round
    // and not the offer.
    const auto stamp = held["state"].get<std::int64_t>();
    EXPECT_EQ(main("v1_lega/update")["data"]["rose"], stamp) << "nothing changed since the download";
    EXPECT_FALSE(main("v1_lega/squadre", std::to_string(stamp))["update"].get<bool>());

    // From here on only the main API is asked, so it has to settle the ended round by itself.
    client.clock = *sample::marketDateValue(round["eDate"].get<std::string>()) + second;
    const auto check = main("v1_lega/update")["data"];
    for (const char* part : {"rose", "opzioni", "profilo"})
        EXPECT_GT(check[part].get<std::int64_t>(), stamp) << part << " " << check;
    // Sends the old stamp, as an application would that still holds the earlier download.
    const auto fresh = main("v1_lega/squadre", std::to_string(stamp));
    EXPECT_TRUE(fresh["update"].get<bool>()) << fresh;
    // If the two differed, an application comparing them would take its new download for an
    // outdated one.
    EXPECT_EQ(fresh["state"], check["rose"]) << "the download carries the stamp the check named";
    const auto after = userTeamOf(fresh);
    EXPECT_EQ(after["cr"], before["cr"].get<int>() - price);
    EXPECT_NE(after["cal"].get<std::string>().find(std::to_string(player)), std::string::npos) << after;
    // The search is for the id as plain text, which could also match inside a longer number. That
    // it was absent before makes its presence afterwards mean something.
    EXPECT_EQ(before["cal"].get<std::string>().find(std::to_string(player)), std::string::npos) << before;
}

// A player is in one market action at a time: an envelope keeps him out of
// the auctions and the token purchases, an auction out of the envelopes; the
// lists leave him out, and a request naming him is refused and changes nothing.
TEST_F(SealedBidTest, APlayerIsInOneMarketActionAtATime) {
    const auto round = runningRound();
    const auto roundId = round["id"].get<std::string>();
    const auto players = freePlayers(roundId);
    ASSERT_GE(players.size(), 2u);
    const int enveloped = players[0], auctioned = players[1];
    // Some lists hold bare ids and others objects: without a key the element itself is compared,
    // with one the field of that name.
    const auto contains = [](const json& list, int player, const char* key = nullptr) {
        for (const auto& e : list)
            if ((key ? e[key] : e) == player) return true;
        return false;
    };
    const auto roleNumber = [&](int player) {
        const std::map<std::string, int> role{{"P", 1}, {"D", 2}, {"C", 3}, {"A", 4}};
        return std::to_string(role.at(backend.season().player(player)->classicRole));
    };
    // The round is asked for by the player's role and its id goes into the opening request, so
    // each call makes two requests. With no round the id is sent empty.
    const auto openAuction = [&](int player) {
        const auto auctionRound = client.get("v1/smartauction/action/round/A/m-102/" + roleNumber(player) + "/");
        return client.send("POST", "v1/smartauction/action/open/A/m-102/",
                           {{"abid", 0},
                            {"plyr", {{"id", player}, {"cost", minimum(player)}}},
                            {"rndid", auctionRound.value("id", std::string())}});
    };
    // Read once and reused, so both token purchases name the day the market itself gives.
    const auto tokenDay = client.get("v1/token/action/A/m-107")["mday"];
    const auto buyToken = [&](int player) {
        return client.send("POST", "v1/token/action/purchase/A/m-107",
                           {{"pid", player}, {"tid", client.userTeam()}, {"mday", tokenDay}});
    };
    // Both free for any action at first.
    ASSERT_TRUE(contains(client.get("v1/smartauction/action/freeagency/A/m-102"), enveloped));
    ASSERT_TRUE(contains(client.get("v1/token/action/playerslineup/A/m-107"), enveloped, "pid"));

    // The two players enter different actions, one each, so every exclusion can be tried in both
    // directions.
    ASSERT_EQ(offer(enveloped, minimum(enveloped)).parsed, true);
    const auto opened = openAuction(auctioned);
    ASSERT_EQ(opened.status, 200) << opened.body;

    EXPECT_FALSE(contains(client.get("v1/smartauction/action/freeagency/A/m-102"), enveloped));
    EXPECT_FALSE(contains(client.get("v1/token/action/playerslineup/A/m-107"), enveloped, "pid"));
    EXPECT_FALSE(contains(client.get("v1/token/action/playerslineup/A/m-107"), auctioned, "pid"));
    EXPECT_FALSE(contains(client.get("v1/sealedbid/action/freeagency/" + market + "/" + roundId), auctioned, "id"));
    EXPECT_TRUE(contains(client.get("v1/sealedbid/action/freeagency/" + market + "/" + roundId), enveloped, "id"))
        << "the market's own envelopes keep him in its list";

    // Taken after the envelope and the auction, which do change the state, and before the array
    // below, whose requests must not.
    const auto revision = backend.state().revision();
    struct Case {
        const char* what;
        TimedReply reply;
    };
    // The requests are sent while the array is being filled, in the order written; the loop only
    // reads replies already received.
    const Case cases[] = {
        {"an auction on a player with an envelope", openAuction(enveloped)},
        {"a token purchase of a player with an envelope", buyToken(enveloped)},
        {"an envelope on a player at auction", offer(auctioned, minimum(auctioned))},
        {"a token purchase of a player at auction", buyToken(auctioned)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.reply.status, 409) << c.what << ": " << c.reply.body;
        // One code serves all four clashes, whichever action holds the player and whichever is
        // refused.
        EXPECT_EQ(c.reply.code(), "AB015") << c.what;
        EXPECT_FALSE(c.reply.parsed.value("message", std::string()).empty()) << c.what;
    }
    EXPECT_EQ(backend.state().revision(), revision) << "the refusals changed nothing";
}

} // namespace drovo::test::sealed_bid_tests
