// A closing moment of the demo league's smart auction and sealed bids over
// the wire, on a clock the test moves: one team leads an auction and holds
// the best envelope on two strikers while a purchase elsewhere leaves room
// for one only, and the other side outbids an auction of it after its
// credits were spent. The close settles in one order and keeps the roster
// within its rules and credits; each team that did not get a player keeps
// why, and a cancelled auction tells its true reason.
#include <gtest/gtest.h>

#include <algorithm>

#include "SampleBackend/MarketsKinds.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/TimedMarkets.hpp"
#include "TimedMarketsClient.hpp"

namespace drovo::test::settlement_tests {

using nlohmann::json;
using sample::SampleBackend;

constexpr std::int64_t second = 1000;
constexpr std::int64_t minute = 60 * second;
const std::string auctions = "A/m-102";
const std::string envelopes = "A/m-106";
const std::string standard = "A/m-101";

class SettlementTest : public ::testing::Test {
protected:
    SampleBackend backend;
    TimedMarketsClient client{backend};
    std::int64_t close = 0;

    void SetUp() override {
        // The auctions and the envelopes' round end at one instant, ten minutes on.
        close = (client.clock / minute + 10) * minute;
        backend.state().change([&](json& doc) {
            sample::MarketBook book(backend.season(), client.league(), doc, backend.marketAnchor());
            book.market("m-102")["meDat"] = sample::marketDate(close);
            book.market("m-102")["tmout"] = 30;
            book.market("m-106")["rnds"] = json::array({{{"id", "last"},
                                                         {"sDate", sample::marketDate(close - 60 * minute)},
                                                         {"eDate", sample::marketDate(close)},
                                                         {"roles", {1, 2, 3, 4}}}});
        });
    }

    sample::MarketBook book() {
        return sample::MarketBook(backend.season(), client.league(), backend.state().snapshot(), backend.marketAnchor(), true);
    }
    int user() const { return client.userTeam(); }
    int rival() const {
        for (const auto& t : client.league().teams)
            if (t.id != user()) return t.id;
        return 0;
    }
    const std::string& role(int player) const { return backend.season().player(player)->classicRole; }
    int quotation(int player) const { return backend.season().player(player)->quotation; }
    int count(int team, const std::string& code) {
        const auto roster = book().roster(team);
        return static_cast<int>(std::count_if(roster.begin(), roster.end(), [&](int id) { return role(id) == code; }));
    }
    // The cheapest free agents of a role in no market action, cheapest first.
    std::vector<int> cheapest(const std::string& code) {
        std::vector<int> out;
        for (const auto& id : client.get("v1/standard/action/freeagency/" + standard))
            if (role(id.get<int>()) == code) out.push_back(id.get<int>());
        std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return quotation(a) < quotation(b); });
        return out;
    }
    TimedReply buy(int player, int cost) {
        return client.send("POST", "v1/standard/action/purchase/" + standard, json::array({{{"id", player}, {"cost", cost}}}));
    }
    TimedReply release(int player) {
        return client.send("PUT", "v1/standard/action/free/" + standard, json::array({{{"id", player}, {"cost", 0}}}));
    }
    TimedReply openAuction(int player, int cost, int ceiling) {
        const auto round = client.get("v1/smartauction/action/round/" + auctions + "/4/");
        return client.send("POST", "v1/smartauction/action/open/" + auctions + "/",
                           {{"abid", ceiling}, {"plyr", {{"id", player}, {"cost", cost}}}, {"rndid", round["id"]}});
    }
    TimedReply offer(int player, int cost) {
        return client.send("POST", "v1/sealedbid/action/bid/" + envelopes + "/", {{"plyr", {{"id", player}, {"cost", cost}}}});
    }
    // The auction as the back-end holds it at the client's clock (a read settles what is due).
    json auctionOn(int player) {
        client.get("v1/smartauction/action/" + auctions);
        const auto data = book().data("m-102");
        for (const auto& a : data["auctions"])
            if (a["pid"] == player) return a;
        return json::object();
    }
    int leaderOf(int player) { return auctionOn(player)["bids"].back()["tid"].get<int>(); }
};

TEST_F(SettlementTest, TheCloseKeepsTheRosterWithinItsRulesAndEveryLoserKeepsWhy) {
    // The user's team with six strikers and room in its roster: the standard market sells and releases.
    for (int id : book().roster(user()))
        if (role(id) == "A" && count(user(), "A") > 6) {
            ASSERT_EQ(release(id).status, 200);
        }
    for (int id : cheapest("A"))
        if (count(user(), "A") < 6) {
            ASSERT_EQ(buy(id, 1).status, 200);
        }
    for (int id : book().roster(user()))
        if (role(id) == "C" && book().roster(user()).size() > 25) {
            ASSERT_EQ(release(id).status, 200);
        }
    ASSERT_EQ(count(user(), "A"), 6);
    const int maximum = 8;
    // Credits enough for what follows.
    backend.state().change([&](json& doc) {
        sample::MarketBook(backend.season(), client.league(), doc, backend.marketAnchor()).setCredits(user(), 200);
    });
    auto strikers = cheapest("A");
    ASSERT_GE(strikers.size(), 4u);
    const int won = strikers[0], enveloped = strikers[1], bought = strikers[2];
    const auto midfielders = cheapest("C");
    ASSERT_FALSE(midfielders.empty());
    const int outbid = midfielders[0];

    // An auction the user's automatic bid keeps against the other side.
    const auto first = openAuction(won, quotation(won), quotation(won) + 20);
    ASSERT_EQ(first.status, 200) << first.body;
    client.clock += 5 * minute;
    ASSERT_EQ(leaderOf(won), user()) << auctionOn(won);
    const int wonPrice = auctionOn(won)["bids"].back()["cost"];

    // The best envelope on a second striker: eight with the auction, still within the rules.
    ASSERT_EQ(offer(enveloped, quotation(enveloped) + 10).status, 200);
    // A third striker as a bid would be one too many, whichever kind it is.
    EXPECT_EQ(offer(bought, quotation(bought) + 10).code(), "MK27");
    EXPECT_EQ(openAuction(bought, quotation(bought), 0).code(), "MK27");

    // An auction with an automatic bid up to 30 on a midfielder, then most credits spent at once on a
    // striker: the other side's answer half a minute later finds the automatic raise past the credits.
    ASSERT_EQ(openAuction(outbid, quotation(outbid), quotation(outbid) + 30).status, 200);
    client.clock += 10 * second;
    const int stakes = wonPrice + quotation(enveloped) + 10 + quotation(outbid);
    const int price = book().credits(user()) - stakes;
    ASSERT_GT(price, 0);
    ASSERT_EQ(buy(bought, price).status, 200) << "the standard market sells at once";
    ASSERT_EQ(count(user(), "A"), 7);
    client.clock += 30 * second;
    ASSERT_EQ(leaderOf(outbid), rival()) << auctionOn(outbid);
    EXPECT_EQ(auctionOn(outbid)["refused"].value(std::to_string(user()), ""), "Crediti insufficienti")
        << "the automatic raise stopped, and why";
    EXPECT_EQ(auctionOn(outbid)["bids"].back()["cost"], quotation(outbid) + 1) << "no raise past the credits";

    // The close: the auction (the older market) takes the eighth striker, the envelope finds the
    // maximum reached and the other side's envelope buys the player.
    client.clock = close + second;
    const auto item = client.get("v1/smartauction/action/" + auctions);
    EXPECT_EQ(count(user(), "A"), maximum);
    EXPECT_LE(book().roster(user()).size(), static_cast<std::size_t>(sample::rosterMaximum));
    EXPECT_GE(book().credits(user()), 0);
    EXPECT_EQ(book().ownerOf(won), user());
    EXPECT_EQ(book().costOf(user(), won), wonPrice);
    EXPECT_EQ(book().ownerOf(outbid), rival()) << "the other side's bid won";
    EXPECT_EQ(book().ownerOf(enveloped), rival()) << "the next envelope bought him";
    EXPECT_EQ(book().credits(user()), 200 - price - wonPrice);

    const auto data = book().data("m-106");
    for (const auto& e : data["envelopes"]) {
        if (e["pid"] != enveloped) continue;
        EXPECT_TRUE(e["closed"].get<bool>());
        if (e["tid"] == user()) {
            EXPECT_EQ(e["result"], "La rosa supererebbe gli 8 attaccanti") << e;
        } else {
            EXPECT_EQ(e["result"], "Aggiudicata") << e;
        }
    }
    const auto moves = client.get("v1/sealedbid/purchases/closed/" + envelopes + "?lastId=")["auct"];
    ASSERT_EQ(moves.size(), 1u) << moves;
    EXPECT_EQ(moves[0]["tid"], rival());
    EXPECT_EQ(moves[0]["status"], 1);

    // The hub's latest auctions of the user: the one won; nothing reads as cancelled.
    ASSERT_EQ(item["auct"].size(), 1u) << item["auct"];
    EXPECT_EQ(item["auct"][0]["pid"], won);
    EXPECT_EQ(item["auct"][0]["del"], false);

    // The administrator cancels the won auction: the player and the price go back, the reason is his.
    const auto id = auctionOn(won)["id"].get<std::string>();
    ASSERT_EQ(client.send("DELETE", "v1/smartauction/action/cancel/" + auctions + "/" + id).status, 200);
    const auto after = client.get("v1/smartauction/action/" + auctions)["auct"];
    ASSERT_EQ(after.size(), 1u) << after;
    EXPECT_EQ(after[0]["del"], true);
    EXPECT_EQ(after[0]["tdel"], 0) << "deleted by the administrator";
    EXPECT_EQ(book().ownerOf(won), 0);
}

TEST_F(SettlementTest, AnAuctionNoBidderCanTakeClosesUnassignedWithItsReasonAndOutOfTheLists) {
    // The user leads a striker's auction; before the close both teams' strikers are full.
    backend.state().change([&](json& doc) {
        sample::MarketBook(backend.season(), client.league(), doc, backend.marketAnchor()).setCredits(user(), 200);
    });
    auto strikers = cheapest("A");
    const int player = strikers.at(0);
    while (count(user(), "A") > 7) {
        for (int id : book().roster(user()))
            if (role(id) == "A") {
                ASSERT_EQ(release(id).status, 200);
                break;
            }
    }
    while (book().roster(user()).size() > 27) {
        for (int id : book().roster(user()))
            if (role(id) == "C") {
                ASSERT_EQ(release(id).status, 200);
                break;
            }
    }
    ASSERT_EQ(openAuction(player, quotation(player), quotation(player) + 20).status, 200);
    client.clock += 5 * minute;
    ASSERT_EQ(leaderOf(player), user());
    // Then both rosters fill their strikers elsewhere (the administrator's roster market assigns at once).
    strikers = cheapest("A");
    std::size_t next = 0;
    for (int team : {user(), rival()})
        while (count(team, "A") < 8) {
            const int id = strikers.at(next++);
            ASSERT_EQ(
                client
                    .send("POST", "v1/admin/action/purchase/A/" + std::to_string(team), json::array({{{"id", id}, {"cost", 1}}}))
                    .status,
                200);
        }

    client.clock = close + second;
    const auto item = client.get("v1/smartauction/action/" + auctions);
    EXPECT_EQ(book().ownerOf(player), 0) << "nobody could take him";
    EXPECT_EQ(count(user(), "A"), 8);
    EXPECT_EQ(count(rival(), "A"), 8);
    const auto auction = auctionOn(player);
    EXPECT_EQ(auction["refused"].value(std::to_string(user()), ""), "La rosa supererebbe gli 8 attaccanti");
    EXPECT_EQ(auction["refused"].value(std::to_string(rival()), ""), "La rosa supererebbe gli 8 attaccanti");
    ASSERT_EQ(item["auct"].size(), 1u) << item["auct"];
    EXPECT_EQ(item["auct"][0]["del"], true);
    EXPECT_EQ(item["auct"][0]["tdel"], -1) << "neither an administrator's act nor a missing player";
    // The lists hold purchases and cancellations; an auction that sold nothing is not one.
    const auto moves = client.get("v1/smartauction/purchases/closed/" + auctions + "?lastId=")["auct"];
    EXPECT_TRUE(std::none_of(moves.begin(), moves.end(), [&](const json& m) { return m["pid"] == player; })) << moves;
}

} // namespace drovo::test::settlement_tests

namespace drovo::test::settlement_tests {

// The last bid is Demo FC's, but Demo FC cannot pay it when the auction ends:
// the other side's bid before it wins. The detail, the movement and the hub
// name one winner at one price, and annulling the auction undoes that purchase.
TEST_F(SettlementTest, AClosedAuctionsDetailNamesTheSettledWinnerNotTheLastBid) {
    const auto now = client.clock;
    const int price = 35;
    int player = 0;
    for (int id : sample::freeAgentsInNoAction(book()))
        if (!player && !sample::marketRoles(book(), id).empty() && !sample::refusalToTake(book(), rival(), id, price))
            player = id;
    ASSERT_NE(player, 0);
    const int rivalCredits = book().credits(rival());
    backend.state().change([&](json& doc) {
        sample::MarketBook ledger(backend.season(), client.league(), doc, backend.marketAnchor());
        ledger.setCredits(user(), 20);
        auto& data = ledger.data("m-102");
        if (!data.contains("auctions")) data["auctions"] = json::array();
        data["auctions"].push_back({{"id", "a-passed-over"},
                                    {"pid", player},
                                    {"rndid", ""},
                                    {"opened", now - 50 * minute},
                                    {"bids", json::array({{{"tid", rival()}, {"cost", price}, {"at", now - 50 * minute}},
                                                          {{"tid", user()}, {"cost", price + 1}, {"at", now - 45 * minute}}})},
                                    {"closed", false}});
    });
    // Read a while after its end (its timeout after the last bid).
    const auto closed = client.get("v1/smartauction/action/closed/detail/" + auctions + "/a-passed-over");
    ASSERT_TRUE(closed.contains("auct")) << closed;
    EXPECT_EQ(closed["auct"]["tid"], rival()) << closed;
    EXPECT_EQ(closed["auct"]["cost"], price) << closed;
    EXPECT_EQ(closed["bids"].size(), 2u) << "every bid still listed";
    const auto opened = client.get("v1/smartauction/action/open/detail/" + auctions + "/a-passed-over");
    EXPECT_EQ(opened["tid"], rival()) << opened;
    EXPECT_EQ(opened["cost"], price) << opened;
    const auto moves = client.get("v1/smartauction/purchases/closed/" + auctions + "?lastId=")["auct"];
    bool listed = false;
    for (const auto& m : moves)
        if (m["id"] == "a-passed-over") {
            listed = true;
            EXPECT_EQ(m["tid"], closed["auct"]["tid"]);
            EXPECT_EQ(m["cost"], closed["auct"]["cost"]);
        }
    EXPECT_TRUE(listed) << moves;
    EXPECT_EQ(book().ownerOf(player), rival());
    EXPECT_EQ(book().credits(rival()), rivalCredits - price);
    EXPECT_EQ(book().credits(user()), 20);

    // Refused calls leave the state as it was.
    const auto before = backend.state().snapshot().dump();
    struct Refused {
        const char* what;
        std::string method, path;
        int status;
    } refused[] = {
        {"an auction no one opened", "GET", "v1/smartauction/action/closed/detail/" + auctions + "/a-none", 404},
        {"another division", "GET", "v1/smartauction/action/closed/detail/B/m-102/a-passed-over", 404},
        {"an annulment of an auction no one opened", "DELETE", "v1/smartauction/action/cancel/" + auctions + "/a-none", 404},
    };
    for (const auto& r : refused) {
        const auto reply = client.send(r.method, r.path);
        EXPECT_EQ(reply.status, r.status) << r.what << ": " << reply.body;
        EXPECT_EQ(backend.state().snapshot().dump(), before) << r.what;
    }

    // Annulled: the player leaves the team that won him, which gets its price back.
    const auto annulled = client.send("DELETE", "v1/smartauction/action/cancel/" + auctions + "/a-passed-over");
    ASSERT_EQ(annulled.status, 200) << annulled.body;
    EXPECT_EQ(book().ownerOf(player), 0);
    EXPECT_EQ(book().credits(rival()), rivalCredits);
    EXPECT_EQ(book().credits(user()), 20) << "Demo FC never paid";
}

} // namespace drovo::test::settlement_tests
