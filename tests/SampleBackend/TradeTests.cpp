// Trades of the demo league over the wire, on a clock the test moves: the
// other side's proposal waits for the user's answer, the user's proposals
// get the other team's answer a minute later, and an accepted trade moves
// the players (with what they cost) and the credits of both teams.
#include <gtest/gtest.h>

#include <algorithm>

#include "SampleBackend/Markets.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "TimedMarketsClient.hpp"

namespace drovo::test::trade_tests {

using nlohmann::json;
using sample::SampleBackend;

constexpr std::int64_t second = 1000;
const std::string market = "A/m-103";

class TradeTest : public ::testing::Test {
protected:
    SampleBackend backend;
    TimedMarketsClient client{backend};

    int rival() const {
        for (const auto& t : client.league().teams)
            if (t.id != client.userTeam()) return t.id;
        return 0;
    }
    // The team's roster as (player, cost).
    std::map<int, int> roster(int team) {
        std::map<int, int> out;
        for (const auto& p : client.get("v1/trades/action/players/" + market + "/" + std::to_string(team)))
            out[p["id"].get<int>()] = p["cost"].get<int>();
        return out;
    }
    int credits() { return client.get("v1/trades/action/" + market)["budg"].get<int>(); }
    int quotation(int player) const { return backend.season().player(player)->quotation; }
    // The roster's players from the most to the least valued.
    std::vector<int> byValue(int team) {
        std::vector<int> ids;
        for (const auto& [id, cost] : roster(team)) ids.push_back(id);
        std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return quotation(a) > quotation(b); });
        return ids;
    }
    TimedReply propose(const json& body) { return client.send("POST", "v1/trades/action/proposal/" + market, body); }
    json proposal(const std::string& id) { return client.get("v1/trades/proposal/" + market + "/" + id); }
};

TEST_F(TradeTest, TheUserAcceptsTheOtherSidesProposalAndThePlayersAndCreditsMove) {
    const int before = credits();
    const auto mineBefore = roster(client.userTeam()), theirsBefore = roster(rival());
    const auto received = client.get("v1/trades/received/" + market + "?lastId=")["oprs"];
    ASSERT_EQ(received.size(), 1u) << received;
    const auto& offer = received.front();
    EXPECT_EQ(offer["senId"], rival());
    EXPECT_EQ(offer["status"], 1);
    const int given = offer["pofed"][0].get<int>(), asked = offer["preqe"][0].get<int>();

    const auto accepted = client.send("POST", "v1/trades/action/proposal/" + market + "/" + offer["id"].get<std::string>());
    ASSERT_EQ(accepted.status, 200) << accepted.body;
    EXPECT_EQ(accepted.parsed["status"], 4);
    EXPECT_EQ(accepted.parsed["aDate"].get<std::string>().size(), 14u);

    const auto mine = roster(client.userTeam()), theirs = roster(rival());
    EXPECT_EQ(mine.count(asked), 0u);
    ASSERT_EQ(mine.count(given), 1u);
    EXPECT_EQ(mine.at(given), theirsBefore.at(given)) << "a traded player keeps what he cost";
    EXPECT_EQ(theirs.at(asked), mineBefore.at(asked));
    EXPECT_EQ(credits(), before + offer["offed"].get<int>());
    const auto movements = client.get("v1/trades/accepted/" + market + "?lastId=")["oprs"];
    ASSERT_EQ(movements.size(), 1u);
    EXPECT_EQ(movements[0]["id"], offer["id"]);
    EXPECT_EQ(client.get("v1/trades/accepted/team/" + market + "/" + std::to_string(rival()) + "?lastId=")["oprs"].size(), 1u);

    const auto again = client.send("PUT", "v1/trades/action/proposal/" + market + "/" + offer["id"].get<std::string>());
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(again.code(), "TR07");
}

TEST_F(TradeTest, TheHubListsOnlyTheProposalsStillWaitingForTheUsersAnswer) {
    const auto ids = [&] {
        std::vector<std::string> out;
        const auto item = client.get("v1/trades/action/" + market);
        for (const auto& p : item["ltrds"]) out.push_back(p["id"]);
        return out;
    };
    const auto received = client.get("v1/trades/received/" + market + "?lastId=")["oprs"];
    ASSERT_EQ(received.size(), 1u);
    const auto offer = received.front()["id"].get<std::string>();
    // The user's own proposal is not one "in arrivo".
    const auto mine = byValue(client.userTeam()), theirs = byValue(rival());
    ASSERT_EQ(
        propose({{"recId", rival()}, {"senId", client.userTeam()}, {"pofed", {mine.front()}}, {"preqe", {theirs.back()}}}).status,
        200);
    EXPECT_EQ(ids(), std::vector<std::string>{offer});
    // Refused, it leaves the hub.
    ASSERT_EQ(client.send("PUT", "v1/trades/action/proposal/" + market + "/" + offer).status, 200);
    EXPECT_TRUE(ids().empty());
}

TEST_F(TradeTest, TheOtherTeamAnswersTheUsersProposalsAMinuteLater) {
    const int before = credits();
    const auto mine = byValue(client.userTeam()), theirs = byValue(rival());
    // Their least valued player for the user's best: fair for them.
    const auto fair = propose(
        {{"recId", rival()}, {"senId", client.userTeam()}, {"pofed", {mine.front()}}, {"preqe", {theirs.back()}}, {"offed", 2}});
    ASSERT_EQ(fair.status, 200) << fair.body;
    EXPECT_EQ(fair.parsed["status"], 1);
    // Their best for nothing: refused.
    const auto greedy =
        propose({{"recId", rival()}, {"senId", client.userTeam()}, {"pofed", json::array()}, {"preqe", {theirs.front()}}});
    ASSERT_EQ(greedy.status, 200) << greedy.body;

    client.clock += 59 * second;
    EXPECT_EQ(proposal(fair.parsed["id"].get<std::string>())["status"], 1) << "no answer before a minute";
    client.clock += 2 * second;
    EXPECT_EQ(proposal(fair.parsed["id"].get<std::string>())["status"], 4);
    EXPECT_EQ(proposal(greedy.parsed["id"].get<std::string>())["status"], 2);

    const auto now = roster(client.userTeam());
    EXPECT_EQ(now.count(mine.front()), 0u);
    EXPECT_EQ(now.count(theirs.back()), 1u);
    EXPECT_EQ(now.count(theirs.front()), 0u) << "a refused proposal moves nothing";
    EXPECT_EQ(credits(), before - 2);
    const auto sent = client.get("v1/trades/sent/" + market + "?lastId=")["oprs"];
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(TradeTest, RefusesProposalsThatCannotBeCarriedOutAndChangesNothing) {
    const auto mine = byValue(client.userTeam()), theirs = byValue(rival());
    const int other = client.league().teams.back().id;
    struct Case {
        const char* what;
        json body;
        int status;
        const char* code;
    };
    const std::vector<Case> cases{
        {"for another team",
         {{"recId", rival()}, {"senId", other}, {"pofed", {theirs.front()}}, {"preqe", json::array()}},
         403,
         "TR01"},
        {"a player the user does not have",
         {{"recId", rival()}, {"senId", client.userTeam()}, {"pofed", {theirs.front()}}, {"preqe", json::array()}},
         409,
         "TR03"},
        {"more credits than the team has",
         {{"recId", rival()},
          {"senId", client.userTeam()},
          {"pofed", json::array()},
          {"preqe", {theirs.back()}},
          {"offed", 100000}},
         409,
         "TR04"},
        {"nothing at all",
         {{"recId", rival()}, {"senId", client.userTeam()}, {"pofed", json::array()}, {"preqe", json::array()}},
         400,
         "TR09"},
        {"the user's own team",
         {{"recId", client.userTeam()}, {"senId", client.userTeam()}, {"pofed", {mine.front()}}},
         400,
         "TR02"},
    };
    client.get("v1/trades/action/" + market);
    const auto revision = backend.state().revision();
    for (const auto& c : cases) {
        const auto reply = propose(c.body);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
        EXPECT_EQ(reply.code(), c.code) << c.what;
    }
    EXPECT_EQ(backend.state().revision(), revision);

    // The other side's proposal is the user's to answer, not to withdraw.
    const auto received = client.get("v1/trades/received/" + market + "?lastId=")["oprs"];
    ASSERT_FALSE(received.empty());
    const auto withdraw =
        client.send("DELETE", "v1/trades/action/proposal/" + market + "/" + received[0]["id"].get<std::string>());
    EXPECT_EQ(withdraw.status, 403);
    EXPECT_EQ(withdraw.code(), "TR10");
}

// Two accounts of the demo league: the demo user coaches Demo FC, `membro`
// another team; a third team is no one's.
class CoachedTradeTest : public TradeTest {
protected:
    TimedMarketsClient member{backend, 0, SampleBackend::memberUsername};
    const int demoTeam = client.userTeam(), memberTeam = sample::Season::memberTeamId;

    int nobodys() const {
        for (const auto& t : client.league().teams)
            if (t.id != demoTeam && t.id != memberTeam) return t.id;
        return 0;
    }
    // The main API's league refresh asked by the account at the program's clock `at`.
    void refresh(const std::string& who, const std::string& path, std::int64_t at) {
        httplib::Client http("127.0.0.1", backend.server().port());
        const auto reply = http.Get("/" + path, {{"app_key", SampleBackend::apiKey},
                                                 {"user_token", backend.openSession(who)->userToken},
                                                 {"lega_token", client.league().token},
                                                 {"Drovo-Clock", std::to_string(at)}});
        ASSERT_TRUE(reply) << path;
        EXPECT_TRUE(json::parse(reply->body, nullptr, false).value("success", false)) << path << ": " << reply->body;
    }
    // Whoever asks at `at`, on either host.
    void askAs(const std::string& asker, std::int64_t at) {
        if (asker == "demo's markets") {
            client.clock = at;
            client.get("v1/trades/action/" + market);
        } else if (asker == "member's markets") {
            member.clock = at;
            member.get("v1/trades/action/" + market);
        } else if (asker == "member's league refresh") {
            refresh(SampleBackend::memberUsername, "v1_lega/update", at);
        } else if (asker == "member's teams") {
            refresh(SampleBackend::memberUsername, "v1_lega/squadre", at);
        } else {
            refresh(SampleBackend::demoUsername, "v1_lega/update", at);
        }
    }
    // A swap fair for the recipient: its least valued player for one of the sender's best (`rank` 0 the best).
    json fairSwap(int from, int to, std::size_t rank = 0) {
        const auto mine = byValue(from), theirs = byValue(to);
        return {{"recId", to}, {"senId", from}, {"pofed", {mine.at(rank)}}, {"preqe", {theirs.back()}}};
    }
    json movementOf(const std::string& id) {
        const sample::MarketBook book(backend.season(), client.league(), backend.state().snapshot(), backend.marketAnchor(),
                                      true);
        for (const auto& m : book.movements("m-103"))
            if (m.value("id", std::string()) == id) return m;
        return nullptr;
    }
};

TEST_F(CoachedTradeTest, AProposalToACoachedTeamWaitsForItsCoachWhoeverAsksAndOneToNobodysIsAnsweredAMinuteOn) {
    const auto start = client.clock;
    // Seen running first by the member's refresh: the other side's proposal goes to Demo FC all the same.
    askAs("member's league refresh", start);
    const auto seeded = client.get("v1/trades/received/" + market + "?lastId=")["oprs"];
    ASSERT_EQ(seeded.size(), 1u) << seeded;
    EXPECT_EQ(seeded[0]["senId"], nobodys());
    member.clock = start;
    const auto toDemo = member.send("POST", "v1/trades/action/proposal/" + market, fairSwap(memberTeam, demoTeam));
    client.clock = start;
    const auto toMember = client.send("POST", "v1/trades/action/proposal/" + market, fairSwap(demoTeam, memberTeam));
    // With another player than the one offered to Demo FC.
    const auto toNobody = member.send("POST", "v1/trades/action/proposal/" + market, fairSwap(memberTeam, nobodys(), 1));
    for (const auto* sent : {&toDemo, &toMember, &toNobody}) ASSERT_EQ(sent->status, 200) << sent->body;
    const std::string seededId = seeded[0]["id"], toDemoId = toDemo.parsed["id"], toMemberId = toMember.parsed["id"],
                      toNobodyId = toNobody.parsed["id"];

    const char* askers[] = {"demo's markets", "member's markets", "member's league refresh", "member's teams",
                            "demo's league refresh"};
    std::int64_t at = start;
    for (const char* asker : askers) {
        at += 10 * 60 * second;
        askAs(asker, at);
        for (const auto& id : {seededId, toDemoId, toMemberId})
            EXPECT_EQ(proposal(id)["status"], 1) << asker << ": " << proposal(id);
    }
    // The team no account coaches answered a minute after it came, not when someone asked.
    const auto answered = proposal(toNobodyId);
    EXPECT_EQ(answered["status"], 4) << answered;
    EXPECT_EQ(answered["aDate"], sample::movementDate(start + 60 * second));
    EXPECT_EQ(movementOf(toNobodyId).value("date", ""), sample::movementDate(start + 60 * second));

    // Each coach answers his own, dated when he answered.
    const auto before = backend.state().snapshot().dump();
    const struct {
        TimedMarketsClient* who;
        std::string id;
    } notTheirs[] = {{&member, seededId}, {&member, toDemoId}, {&client, toMemberId}};
    for (const auto& c : notTheirs) {
        c.who->clock = at + second;
        for (const char* method : {"POST", "PUT"}) {
            const auto refused = c.who->send(method, "v1/trades/action/proposal/" + market + "/" + c.id);
            EXPECT_EQ(refused.status, 403) << c.id << ": " << refused.body;
            EXPECT_EQ(refused.code(), "TR06") << c.id;
        }
    }
    EXPECT_EQ(backend.state().snapshot().dump(), before) << "a refused answer changed the state";

    client.clock = at + 2 * second;
    const auto accepted = client.send("POST", "v1/trades/action/proposal/" + market + "/" + toDemoId);
    ASSERT_EQ(accepted.status, 200) << accepted.body;
    EXPECT_EQ(accepted.parsed["status"], 4);
    EXPECT_EQ(accepted.parsed["aDate"], sample::movementDate(at + 2 * second));
    EXPECT_EQ(movementOf(toDemoId).value("date", ""), sample::movementDate(at + 2 * second));
    member.clock = at + 3 * second;
    const auto declined = member.send("PUT", "v1/trades/action/proposal/" + market + "/" + toMemberId);
    ASSERT_EQ(declined.status, 200) << declined.body;
    EXPECT_EQ(declined.parsed["status"], 2);
    EXPECT_EQ(declined.parsed["aDate"], sample::movementDate(at + 3 * second));
    EXPECT_EQ(proposal(seededId)["status"], 1) << "still Demo FC's to answer";
}

} // namespace drovo::test::trade_tests

namespace drovo::test::trade_tests {

// A proposal is read by its two teams; to a third it does not exist until it
// is accepted, when the league's movements show it anyway. Reading changes nothing.
TEST_F(CoachedTradeTest, AProposalIsReadOnlyByItsTwoTeamsUntilItIsAccepted) {
    const auto start = client.clock;
    member.clock = start;
    const auto open = member.send("POST", "v1/trades/action/proposal/" + market, fairSwap(memberTeam, nobodys()));
    ASSERT_EQ(open.status, 200) << open.body;
    const std::string id = open.parsed["id"];
    // Demo FC's proposal to the member, withdrawn: the two teams' still.
    client.clock = start;
    const auto withdrawn = client.send("POST", "v1/trades/action/proposal/" + market, fairSwap(demoTeam, memberTeam));
    ASSERT_EQ(withdrawn.status, 200) << withdrawn.body;
    const std::string withdrawnId = withdrawn.parsed["id"];
    ASSERT_EQ(client.send("DELETE", "v1/trades/action/proposal/" + market + "/" + withdrawnId).status, 200);
    // Whatever was due by now settled first, so that only the reads below could change the state.
    client.clock = member.clock = start + second;
    client.get("v1/trades/action/" + market);
    struct Case {
        const char* what;
        TimedMarketsClient* who;
        std::string id;
        int status;
    } cases[] = {
        {"its sender, open", &member, id, 200},
        {"a third team, open", &client, id, 404},
        {"a third team, a number no proposal has", &client, "t-999999", 404},
        {"the sender of one withdrawn", &client, withdrawnId, 200},
        {"its recipient, withdrawn", &member, withdrawnId, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = backend.state().snapshot().dump();
        const auto read = c.who->send("GET", "v1/trades/proposal/" + market + "/" + c.id);
        EXPECT_EQ(read.status, c.status) << read.body;
        if (c.status == 404) {
            EXPECT_EQ(read.code(), "TR05");
            EXPECT_EQ(read.body.find("pofed"), std::string::npos) << "nothing of it shows";
        } else EXPECT_EQ(read.parsed["id"], c.id);
        EXPECT_EQ(backend.state().snapshot().dump(), before);
    }
    // A minute on the team no account coaches has accepted: the movements name it, and so may the proposal.
    client.clock = start + 2 * 60 * second;
    const auto accepted = client.send("GET", "v1/trades/proposal/" + market + "/" + id);
    ASSERT_EQ(accepted.status, 200) << accepted.body;
    EXPECT_EQ(accepted.parsed["status"], 4);
}

} // namespace drovo::test::trade_tests
