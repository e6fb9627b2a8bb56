// The buying and releasing kinds over the wire (standard, quotation, the
// administrator's rosters, tokens, hidden releases): each write moves the
// player and the credits together, shows in the market's movements, and a
// bad request is refused with the markets error and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "MarketsTestSupport.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::MarketBook;
using sample::SampleBackend;

// Held in 64 bits because the tests add up to 110 of these to a clock in milliseconds: one day is
// 86,400,000, and 60 days already make 5,184,000,000, more than 32 bits hold.
constexpr std::int64_t day = 24LL * 3600 * 1000;

// GoogleTest builds a new fixture for each test, so each one starts from a new backend and may use
// the sample markets by their ids whatever another test did to them. Writes go through send, and
// ok or expectRefused judges the reply; book then reads the outcome from the state itself, not
// from what the reply claims. Purchases sent with the session jwt-7 land on team 70 unless the
// path names another team.
class MarketKinds : public ::testing::Test {
protected:
    // Built from the state's snapshot at the moment of the call, so a check after a write has to
    // call it again; a book kept from before would still show the old rosters. Its clock stays at
    // the market anchor, even when the last request was sent with a later one.
    MarketBook book() {
        return MarketBook(backend.season(), *backend.season().league(7), backend.state().snapshot(), backend.marketAnchor(),
                          true);
    }
    // The clock travels in the request's headers, so a test reaches a later moment by passing one,
    // without waiting. Zero stands for the market anchor and therefore cannot be sent as a time of
    // its own.
    MarketReply send(const std::string& method, const std::string& path, const json& body = nullptr, std::int64_t clock = 0) {
        return sendMarket(backend, method, path, body, marketHeaders("jwt-7", clock ? clock : backend.marketAnchor()));
    }
    // Reports a failed request with its status and body but goes on, because the ASSERT macros
    // cannot be used in a function that returns a value. A test that indexes the result of a
    // refused request may thus fail a second time further on; the first message is the one to
    // read.
    json ok(const MarketReply& reply) {
        EXPECT_TRUE(reply.ok()) << reply.status << " " << reply.body;
        return reply.parsed;
    }
    bool inRoster(int team, int player) {
        const auto roster = book().roster(team);
        return std::find(roster.begin(), roster.end(), player) != roster.end();
    }
    // Keeps the order of the reply, so comparing the result with a list checks the order of the
    // movements as well as which players they concern.
    static std::vector<int> players(const json& oprs) {
        std::vector<int> out;
        for (const auto& m : oprs) out.push_back(m["pid"]);
        return out;
    }
    // Every refusal of the table keeps the state as it was.
    struct Refused {
        // Names the case in each failure message, which is the only way to tell which row of a
        // table failed.
        const char* what;
        std::string method, path;
        json body;
        int status;
        const char* code;
    };
    // Runs the rows in order against one state and at one clock. The revision is read again before
    // each row, so a row that wrongly writes is reported by its own name. Since a refused row
    // writes nothing, the rows can be reordered or extended without affecting each other.
    void expectRefused(const std::vector<Refused>& cases, std::int64_t clock = 0) {
        for (const auto& c : cases) {
            const auto before = backend.state().revision();
            const auto reply = send(c.method, c.path, c.body, clock);
            EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
            EXPECT_EQ(reply.code(), c.code) << c.what << ": " << reply.body;
            // A reply with no message counts as an empty one and fails the same way: a refusal
            // must carry words for the user besides its code.
            EXPECT_FALSE(reply.parsed.value("message", "").empty()) << c.what;
            EXPECT_EQ(backend.state().revision(), before) << c.what << " changed the state";
        }
    }

    // Shared by all the steps of one test, so each step sees the purchases, releases and
    // cancellations made before it.
    SampleBackend backend;
};

TEST_F(MarketKinds, StandardPurchaseAndReleaseMoveThePlayerAndTheCreditsAndShowInTheMovements) {
    const auto item = ok(send("GET", "v1/standard/action/A/m-101"));
    EXPECT_EQ(item["mkt"]["mLabl"]["title"], "Mercato di settembre");
    // Taken from the reply and not written as a number, so the later checks measure changes to the
    // budget and hold whatever the sample team starts with.
    const int credits = item["budg"];
    // The hub's top players: three free agents of each role, none of the roster's.
    EXPECT_EQ(item["plyrs"].size(), 12u);
    // An owner of 0 means that no team holds the player.
    for (const auto& p : item["plyrs"]) EXPECT_EQ(book().ownerOf(p["id"]), 0) << p.dump();
    const auto agents = ok(send("GET", "v1/standard/action/freeagency/A/m-101"));
    ASSERT_GE(agents.size(), 2u);
    const int a = agents[0], b = agents[1];
    // Two players in one request: the costs 12 and 3 must both be taken from the budget, hence the
    // 15 expected below.
    const auto bought = ok(
        send("POST", "v1/standard/action/purchase/A/m-101", json::array({{{"id", a}, {"cost", 12}}, {{"id", b}, {"cost", 3}}})));
    // The whole reply is compared, so an added field or a different order of the players fails;
    // the order of the keys inside an object does not matter.
    EXPECT_EQ(bought,
              json::parse(R"([{"id":)" + std::to_string(a) + R"(,"cost":12},{"id":)" + std::to_string(b) + R"(,"cost":3}])"));
    EXPECT_TRUE(inRoster(70, a));
    const auto after = ok(send("GET", "v1/standard/action/A/m-101"));
    EXPECT_EQ(after["budg"], credits - 15) << "the credits spent are the new budget";
    const auto left = ok(send("GET", "v1/standard/action/freeagency/A/m-101"));
    EXPECT_EQ(std::find(left.begin(), left.end(), a), left.end()) << "no longer a free agent";

    // Released for the credits the request carries, back among the free agents.
    const auto released = ok(send("PUT", "v1/standard/action/free/A/m-101", json::array({{{"id", a}, {"cost", 7}}})));
    // The player was bought at 12 and is released at 7, so the test can tell the typed value from
    // the price paid. The budget then stands at the start less 15 plus 7, that is 8 below where it
    // began.
    EXPECT_EQ(released[0]["cost"], 7) << "the value typed for the player";
    EXPECT_FALSE(inRoster(70, a));
    EXPECT_EQ(ok(send("GET", "v1/standard/action/roster/A/m-101"))["budg"], credits - 15 + 7);

    const auto closed = ok(send("GET", "v1/standard/purchases/closed/A/m-101?lastId="));
    // The request named a before b, so newest first turns the two around even within one purchase.
    // Player a stays listed although released since: the list records what happened, not who is
    // held now.
    EXPECT_EQ(players(closed["oprs"]), (std::vector<int>{b, a})) << "the purchases, newest first, not the release";
    EXPECT_EQ(closed["oprs"][0]["date"].get<std::string>().size(), 14u);
    // Releases have a list of their own under the freeagency path, and only a is in it.
    EXPECT_EQ(players(ok(send("GET", "v1/standard/purchases/freeagency/A/m-101?lastId="))["oprs"]), std::vector<int>{a});
    EXPECT_EQ(players(ok(send("GET", "v1/standard/purchases/closed/player/A/m-101/" + std::to_string(b) + "?lastId="))["oprs"]),
              std::vector<int>{b});
    EXPECT_TRUE(ok(send("GET", "v1/standard/purchases/closed/team/A/m-101/71?lastId="))["oprs"].empty());

    // A player held by team 71 serves the rows about somebody else's player: buying him is refused
    // as taken, releasing him as not in the caller's roster.
    const int theirs = book().roster(71).front();
    // The list was read while a and b were both owned, so this player is neither of them and
    // belongs to nobody. The rows below that use him are then refused for their own reason, not
    // because he is taken.
    const int free = left[2];
    // The first row asks for the starting budget, which is now 8 credits more than the team has
    // left. The row with one good and one bad player shows that a request is taken whole or not at
    // all: the good player alone would pass, yet the revision must not move. A market that exists
    // but is of another kind answers MK02, an unknown id MK01.
    expectRefused({
        {"more than the credits", "POST", "v1/standard/action/purchase/A/m-101", json::array({{{"id", free}, {"cost", credits}}}),
         409, "MK14"},
        {"another team's player", "POST", "v1/standard/action/purchase/A/m-101", json::array({{{"id", theirs}, {"cost", 1}}}),
         409, "MK13"},
        {"a price of nothing", "POST", "v1/standard/action/purchase/A/m-101", json::array({{{"id", free}, {"cost", 0}}}), 400,
         "MK23"},
        {"no players", "POST", "v1/standard/action/purchase/A/m-101", json::array(), 400, "MK20"},
        {"a player without a price", "POST", "v1/standard/action/purchase/A/m-101", json::array({{{"id", free}}}), 400, "MK21"},
        {"one good and one bad", "POST", "v1/standard/action/purchase/A/m-101",
         json::array({{{"id", free}, {"cost", 1}}, {{"id", theirs}, {"cost", 1}}}), 409, "MK13"},
        {"releasing a player not in the roster", "PUT", "v1/standard/action/free/A/m-101",
         json::array({{{"id", theirs}, {"cost", 1}}}), 409, "MK15"},
        {"the expired market", "POST", "v1/standard/action/purchase/A/m-110", json::array({{{"id", free}, {"cost", 1}}}), 409,
         "MK04"},
        {"a market of another kind", "POST", "v1/standard/action/purchase/A/m-104", json::array({{{"id", free}, {"cost", 1}}}),
         404, "MK02"},
        {"an unknown market", "GET", "v1/standard/action/A/m-999", nullptr, 404, "MK01"},
    });
}

TEST_F(MarketKinds, QuotationBuysAtTheQuotationCountsThePurchasesAndCancelsAMovement) {
    const auto item = ok(send("GET", "v1/playerquotation/action/A/m-104"));
    // The number of purchases the team still has, not the number it has made: it starts at 5 and
    // falls to 4 with the purchase below.
    const int credits = item["budg"], purchases = item["prchs"];
    EXPECT_EQ(purchases, 5);
    const int player = ok(send("GET", "v1/playerquotation/action/freeagency/A/m-104"))[0];
    // In this kind the client's price has to equal the quotation. One credit more is refused,
    // which also shows that the server compares the price and does not quietly replace it.
    const int quotation = book().quotationOf(player);
    expectRefused({{"a price other than the quotation", "POST", "v1/playerquotation/action/purchase/A/m-104",
                    json::array({{{"id", player}, {"cost", quotation + 1}}}), 400, "MK25"}});
    // Unlike the standard purchase, which echoes the players bought, this one answers with the
    // market's item, already carrying the new budget and the purchases left.
    const auto after =
        ok(send("POST", "v1/playerquotation/action/purchase/A/m-104", json::array({{{"id", player}, {"cost", quotation}}})));
    EXPECT_EQ(after["budg"], credits - quotation);
    EXPECT_EQ(after["prchs"], purchases - 1);
    EXPECT_EQ(ok(send("GET", "v1/playerquotation/action/purchase/A/m-104/70")), purchases - 1);
    EXPECT_TRUE(inRoster(70, player));

    // The list is newest first, so the first movement is the purchase just made; its id is what
    // the cancellation needs.
    const auto movement = ok(send("GET", "v1/playerquotation/purchases/closed/A/m-104?lastId="))["oprs"][0];
    EXPECT_EQ(movement["pid"], player);
    // A cancellation undoes the three effects of the purchase together: the player leaves the
    // roster, and the credits and the spent purchase come back.
    EXPECT_EQ(ok(send("DELETE", "v1/playerquotation/action/cancel/A/m-104/" + movement["id"].get<std::string>())), true);
    EXPECT_FALSE(inRoster(70, player));
    const auto restored = ok(send("GET", "v1/playerquotation/action/A/m-104"));
    EXPECT_EQ(restored["budg"], credits);
    EXPECT_EQ(restored["prchs"], purchases);
    // The cancelled movement stays in the list with its del mark instead of disappearing, and a
    // second cancellation of the same id is refused, so the credits cannot be given back twice.
    EXPECT_TRUE(ok(send("GET", "v1/playerquotation/purchases/closed/A/m-104?lastId="))["oprs"][0]["del"]);
    expectRefused({{"cancelling twice", "DELETE", "v1/playerquotation/action/cancel/A/m-104/" + movement["id"].get<std::string>(),
                    nullptr, 409, "MK27"}});
}

TEST_F(MarketKinds, TheAdministratorAssignsAndReleasesForAnyTeam) {
    const int team = 73;
    // These paths name the division and the team but no market id, and the session is the same
    // jwt-7 that elsewhere buys for team 70.
    const auto before = ok(send("GET", "v1/admin/action/roster/A/" + std::to_string(team)));
    const int credits = before["budg"];
    const int player = ok(send("GET", "v1/admin/action/freeagency/A"))[0];
    EXPECT_EQ(ok(send("POST", "v1/admin/action/purchase/A/" + std::to_string(team),
                      json::array({{{"id", player}, {"cost", 9}}})))[0]["id"],
              player);
    EXPECT_TRUE(inRoster(team, player));
    const auto after = ok(send("GET", "v1/admin/action/roster/A/" + std::to_string(team)));
    EXPECT_EQ(after["budg"], credits - 9);
    EXPECT_TRUE(std::any_of(after["plyrs"].begin(), after["plyrs"].end(), [&](const json& p) { return p["id"] == player; }));

    // The test counts on the first player of the roster not being the one just bought: the refusal
    // of a player of another team, further down, needs the bought one still in team 73.
    const int gone = book().roster(team).front();
    ok(send("PUT", "v1/admin/action/free/A/" + std::to_string(team), json::array({{{"id", gone}, {"cost", 4}}})));
    EXPECT_FALSE(inRoster(team, gone));
    // Nine credits spent and four given back leave the budget 5 below the start.
    EXPECT_EQ(ok(send("GET", "v1/admin/action/roster/A/" + std::to_string(team)))["budg"], credits - 5);
    EXPECT_EQ(players(ok(send("GET", "v1/admin/purchases/closed/A?lastId="))["oprs"]), std::vector<int>{player})
        << "a release is not a purchase";
    EXPECT_EQ(players(ok(send("GET", "v1/admin/purchases/freeagency/team/A/" + std::to_string(team) + "?lastId="))["oprs"]),
              std::vector<int>{gone});
    // The answer's sense depends on the kind in the path. For the roster market, type 9, true
    // means that it is running; for a standard market, type 1, true means that the start date is
    // free.
    EXPECT_EQ(ok(send("GET", "v1/overlaps/A/9?startDate=" + sample::marketDate(backend.marketAnchor()))), true)
        << "the roster market runs";
    // The player now belongs to team 73, so assigning him to 71 is refused even for the
    // administrator, who has to release him first. Team 90 is answered as not found.
    expectRefused({
        {"a team of another league", "POST", "v1/admin/action/purchase/A/90", json::array({{{"id", player}, {"cost", 1}}}), 404,
         "MK10"},
        {"a player of another team", "POST", "v1/admin/action/purchase/A/71", json::array({{{"id", player}, {"cost", 1}}}), 409,
         "MK13"},
        {"a negative release value", "PUT", "v1/admin/action/free/A/73", json::array({{{"id", player}, {"cost", -1}}}), 400,
         "MK12"},
    });
}

TEST_F(MarketKinds, TokensBuyOncePerMatchdayUntilItStarts) {
    const auto item = ok(send("GET", "v1/token/action/A/m-107"));
    // As in the quotation market, prchs is what the team has left, so a purchase lowers it by one.
    const int matchday = item["mday"], credits = item["budg"], left = item["prchs"];
    EXPECT_EQ(matchday, sample::Season::currentDay) << "an hour before its kick-off, the current matchday is open";
    EXPECT_FALSE(item.contains("mpuch"));
    // The entries are objects with a pid, not the bare ids that the freeagency lists of the other
    // kinds return.
    const auto agents = ok(send("GET", "v1/token/action/playerslineup/A/m-107"));
    ASSERT_GE(agents.size(), 2u);
    const int player = agents[0]["pid"], second = agents[1]["pid"];
    // The body is one object, not a list, and carries no price: the market sets it, here one
    // credit, as the budget check below shows. The matchday goes out as a number and comes back as
    // text.
    const auto bought = ok(send("POST", "v1/token/action/purchase/A/m-107", {{"pid", player}, {"tid", 70}, {"mday", matchday}}));
    EXPECT_EQ(bought["mpuch"]["pid"], player);
    EXPECT_EQ(bought["mpuch"]["mday"], std::to_string(matchday));
    EXPECT_TRUE(inRoster(70, player));
    const auto after = ok(send("GET", "v1/token/action/A/m-107"));
    EXPECT_EQ(after["budg"], credits - 1);
    EXPECT_EQ(after["prchs"], left - 1);
    EXPECT_EQ(after["mpuch"]["pid"], player);
    EXPECT_EQ(ok(send("GET", "v1/token/purchases/A/m-107?order=desc&lastId="))["tmktp"][0]["pid"], player);
    // The rows use a second player who is still free, so it is the matchday, the team or the
    // missing field that gets them refused, not the player. The last row leaves mday out
    // altogether instead of sending a wrong one.
    expectRefused({
        {"a second purchase on the matchday",
         "POST",
         "v1/token/action/purchase/A/m-107",
         {{"pid", second}, {"tid", 70}, {"mday", matchday}},
         409,
         "MK43"},
        {"a matchday already started",
         "POST",
         "v1/token/action/purchase/A/m-107",
         {{"pid", second}, {"tid", 70}, {"mday", matchday - 1}},
         409,
         "MK42"},
        {"for another team",
         "POST",
         "v1/token/action/purchase/A/m-107",
         {{"pid", second}, {"tid", 71}, {"mday", matchday}},
         403,
         "MK41"},
        {"without the matchday", "POST", "v1/token/action/purchase/A/m-107", {{"pid", second}, {"tid", 70}}, 400, "MK40"},
    });
    // A week on, the next matchday is open and the purchase of the last one stays.
    const auto nextWeek = backend.season().dayStart(matchday) + 60000;
    // The clock stands one minute after the start of the matchday bought for, which is enough to
    // close it, so the item moves on to the following one.
    const auto later = ok(send("GET", "v1/token/action/A/m-107", nullptr, nextWeek));
    EXPECT_EQ(later["mday"], matchday + 1);
    // The field shows the purchase for the open matchday only. The earlier purchase still exists
    // and is still paid for, but it is no longer shown here.
    EXPECT_FALSE(later.contains("mpuch"));
    // The path names team, matchday and player. The later clock must be passed on as the last
    // argument; at the default anchor the matchday would not have started yet.
    expectRefused({{"taking back a started matchday's purchase", "DELETE",
                    "v1/token/action/purchase/A/m-107/70/" + std::to_string(matchday) + "/" + std::to_string(player), nullptr,
                    409, "MK42"}},
                  nextWeek);
    // The second player is refused in every row above and accepted here, because one purchase per
    // matchday starts afresh with the next matchday.
    ok(send("POST", "v1/token/action/purchase/A/m-107", {{"pid", second}, {"tid", 70}, {"mday", matchday + 1}}, nextWeek));
    const auto undone =
        ok(send("DELETE", "v1/token/action/purchase/A/m-107/70/" + std::to_string(matchday + 1) + "/" + std::to_string(second),
                nullptr, nextWeek));
    // Only the second purchase is refunded. The one credit still missing is the first purchase,
    // whose matchday has started.
    EXPECT_EQ(undone["budg"], credits - 1);
    EXPECT_FALSE(inRoster(70, second));
}

TEST_F(MarketKinds, ATokenPurchaseKeepsTheRosterWithinItsRolesMaximum) {
    const auto item = ok(send("GET", "v1/token/action/A/m-107"));
    const int matchday = item["mday"];
    // The roster rules the markets' items show, the strikers' maximum last.
    const int maximum = ok(send("GET", "v1/standard/action/A/m-101"))["maxrl"][3];
    // Candidates come from the token market's own list, so the last purchase is refused for the
    // roster's limit and not because the player is unavailable.
    std::vector<int> strikers;
    for (const auto& agent : ok(send("GET", "v1/token/action/playerslineup/A/m-107")))
        if (book().roleOf(agent["pid"]) == "A") strikers.push_back(agent["pid"]);
    const auto roster = book().roster(70);
    const auto held = std::count_if(roster.begin(), roster.end(), [&](int id) { return book().roleOf(id) == "A"; });
    // The scenario needs room to fill and one striker to spare. With a maximum of 8 and 6 held,
    // for example, two are assigned and a third must remain for the refused purchase, so the pool
    // needs at least 3.
    ASSERT_LT(held, maximum);
    ASSERT_GT(strikers.size(), static_cast<std::size_t>(maximum - held));
    // The administrator fills the team's strikers up to the maximum.
    json assigned = json::array();
    // Each striker assigned is also taken off the end of the pool, so the one at the back after
    // the loop belongs to nobody and can be tried over the maximum.
    for (auto i = held; i < maximum; ++i) {
        assigned.push_back({{"id", strikers.back()}, {"cost", 1}});
        strikers.pop_back();
    }
    // Filled through the administrator's path because a token purchase is limited to one per
    // matchday and could not add several strikers.
    ok(send("POST", "v1/admin/action/purchase/A/70", assigned));
    expectRefused({{"a striker over the maximum",
                    "POST",
                    "v1/token/action/purchase/A/m-107",
                    {{"pid", strikers.back()}, {"tid", 70}, {"mday", matchday}},
                    409,
                    "MK27"}});
    // Sent a second time only to read the wording, which expectRefused does not hand back. The
    // first refusal changed nothing, so the same reply is due.
    const auto reply =
        send("POST", "v1/token/action/purchase/A/m-107", {{"pid", strikers.back()}, {"tid", 70}, {"mday", matchday}});
    // Said as Italian says it: "gli" before eight.
    ASSERT_EQ(maximum, 8);
    EXPECT_EQ(reply.parsed.value("message", ""), "La rosa supererebbe gli 8 attaccanti");
    EXPECT_FALSE(inRoster(70, strikers.back()));
}

TEST_F(MarketKinds, AHiddenReleaseStaysSecretUntilTheMarketEndsAndThenPaysItsPromise) {
    const auto item = ok(send("GET", "v1/hiddenrelease/action/A/m-108"));
    const int credits = item["budg"];
    const int player = book().roster(70).front();
    // What the team gave for the player, noted before the release because it is the amount
    // expected back.
    const int paid = book().costOf(70, player);
    // The request carries a cost of 0 and the reply the price paid: the server works out the
    // promise itself and does not take the client's figure.
    const auto promised =
        ok(send("POST", "v1/hiddenrelease/action/release/A/m-108", json::array({{{"id", player}, {"cost", 0}}})));
    EXPECT_EQ(promised[0]["cost"], paid) << "the promise is the market's release value";
    EXPECT_TRUE(inRoster(70, player)) << "released only when the market ends";
    const auto open = ok(send("GET", "v1/hiddenrelease/releases/open/A/m-108?lastId="));
    ASSERT_EQ(players(open["oprs"]), std::vector<int>{player});
    EXPECT_TRUE(ok(send("GET", "v1/hiddenrelease/releases/closed/A/m-108?lastId="))["oprs"].empty());
    // Counts the promises still open, here the single one just made.
    EXPECT_EQ(ok(send("GET", "v1/hiddenrelease/action/A/m-108"))["tpops"], 1);
    // An open promise leaves the player in the roster, so being held is not enough to promise him;
    // this refusal keeps one player from being paid for twice.
    expectRefused({{"promising the same player twice", "POST", "v1/hiddenrelease/action/release/A/m-108",
                    json::array({{{"id", player}, {"cost", 0}}}), 409, "MK51"}});

    // The market's end carries the release out.
    const auto end = *sample::marketDateValue(item["mkt"]["meDat"]) + 60000;
    // This read, one minute after the market's end, is what brings the release into the state. The
    // checks below must follow it, because book stays at the anchor and would otherwise still find
    // the player in the roster.
    const auto closed = ok(send("GET", "v1/hiddenrelease/releases/closed/A/m-108?lastId=", nullptr, end));
    EXPECT_EQ(players(closed["oprs"]), std::vector<int>{player});
    EXPECT_FALSE(inRoster(70, player));
    // The promised sum is credited at the end, not when the promise was made.
    EXPECT_EQ(book().credits(70), credits + paid);
    EXPECT_TRUE(ok(send("GET", "v1/hiddenrelease/releases/open/A/m-108?lastId=", nullptr, end))["oprs"].empty());
}

TEST_F(MarketKinds, AWithdrawnHiddenReleaseIsNeverCarriedOut) {
    const int player = book().roster(70).back();
    ok(send("POST", "v1/hiddenrelease/action/release/A/m-108", json::array({{{"id", player}, {"cost", 0}}})));
    // Withdrawing goes by the movement's id, which only the list of open releases supplies here.
    const auto id = ok(send("GET", "v1/hiddenrelease/releases/open/A/m-108?lastId="))["oprs"][0]["id"].get<std::string>();
    EXPECT_EQ(ok(send("DELETE", "v1/hiddenrelease/action/release/A/m-108/" + id)), true);
    const auto end = *sample::marketDateValue(ok(send("GET", "v1/hiddenrelease/action/A/m-108"))["mkt"]["meDat"]) + 60000;
    // Reading after the end would carry out a promise still standing, so this request has to come
    // before the roster check; without it, a player still in the roster would prove nothing.
    EXPECT_TRUE(ok(send("GET", "v1/hiddenrelease/releases/closed/A/m-108?lastId=", nullptr, end))["oprs"].empty());
    EXPECT_TRUE(inRoster(70, player));
}

TEST_F(MarketKinds, TheWizardCreatesAndModifiesMarketsWithTheServersChecks) {
    const auto anchor = backend.marketAnchor();
    // Far enough ahead that the market is only scheduled and clear of the running September one;
    // the refused rows move one date at a time from here.
    const auto start = sample::marketDate(anchor + 60 * day), end = sample::marketDate(anchor + 70 * day);
    const json recovery = {{"fType", 1}, {"value", 50}};
    const json standard = {{"divis", "A"},      {"msDat", start},
                           {"meDat", end},      {"mLabl", {{"title", "Mercato di primavera"}, {"color", "#ff0000"}}},
                           {"frees", recovery}, {"frews", recovery}};
    // True before the market is created, because the start date is free for a standard market; the
    // same question for day 65, inside the 60 to 70 just taken, answers false below.
    EXPECT_EQ(ok(send("GET", "v1/overlaps/A/1?startDate=" + start)), true);
    const auto created = send("POST", "v1/standard/create", standard);
    ASSERT_EQ(created.status, 200) << created.body;
    const auto id = created.parsed["id"].get<std::string>();
    // The version is text, starts at 1 and goes up with each accepted modification. A modification
    // has to send back the version it was based on.
    EXPECT_EQ(created.parsed["vers"], "1");
    const auto scheduled = ok(send("GET", "v1/scheduled/A?lastId="))["mkts"];
    EXPECT_TRUE(std::any_of(scheduled.begin(), scheduled.end(), [&](const json& m) { return m["id"] == id; }));
    EXPECT_EQ(ok(send("GET", "v1/overlaps/A/1?startDate=" + sample::marketDate(anchor + 65 * day))), false);
    EXPECT_EQ(ok(send("GET", "v1/standard/A/" + id))["mLabl"]["title"], "Mercato di primavera");

    // Starts from the created reply, so it carries the id and version 1. It is not refreshed after
    // the save, which is what makes it the stale copy in the table below.
    auto modify = created.parsed;
    modify["mLabl"]["title"] = "Mercato di marzo";
    const auto modified = ok(send("PUT", "v1/standard/modify", modify));
    EXPECT_EQ(modified["mLabl"]["title"], "Mercato di marzo");
    EXPECT_EQ(modified["vers"], "2");

    // Works on a copy and sets one value at a JSON pointer, so each row differs from an accepted
    // body in a single place.
    auto changed = [&](const json& body, const std::string& at, const json& value) {
        auto out = body;
        out[json::json_pointer(at)] = value;
        return out;
    };
    const json token = {{"divis", "A"},
                        {"msDat", sample::marketDate(anchor + 80 * day)},
                        {"meDat", sample::marketDate(anchor + 90 * day)},
                        {"mLabl", {{"title", "Gettoni"}, {"color", "#00ff00"}}},
                        {"otime", false},
                        {"elply", false},
                        {"cost", 2},
                        {"plys", {{"lply", 1}, {"value", 0}}},
                        {"prchs", {{"pType", 1}, {"value", 3}}}};
    // Most standard rows keep the dates of the market just created and still get their own code,
    // not the overlap's, so the values are checked before the overlap. The name is counted in
    // letters: "Mè" is two letters but three bytes in UTF-8, "Mercato di primavera" has 20 and
    // passes, one more is refused. The stale copy sent to the token path gets MK02, so the kind is
    // checked before the version.
    expectRefused({
        {"no name", "POST", "v1/standard/create", changed(standard, "/mLabl/title", ""), 400, "MK60"},
        {"a name of two letters", "POST", "v1/standard/create", changed(standard, "/mLabl/title", "Mè"), 400, "MK60"},
        {"a name longer than the wizard's field", "POST", "v1/standard/create",
         changed(standard, "/mLabl/title", "Mercato di primaverae"), 400, "MK60"},
        {"no end", "POST", "v1/standard/create", changed(standard, "/meDat", ""), 400, "MK63"},
        {"an end already past", "POST", "v1/standard/create", changed(standard, "/meDat", sample::marketDate(anchor - day)), 400,
         "MK75"},
        {"a start that is no date", "POST", "v1/standard/create", changed(standard, "/msDat", "domani"), 400, "MK62"},
        {"an end before the start", "POST", "v1/standard/create",
         changed(standard, "/meDat", sample::marketDate(anchor + 50 * day)), 400, "MK76"},
        {"another division", "POST", "v1/standard/create", changed(standard, "/divis", "Z"), 400, "MK61"},
        {"a recovery over 100%", "POST", "v1/standard/create", changed(standard, "/frees/value", 150), 400, "MK65"},
        {"overlapping September's market", "POST", "v1/standard/create", changed(standard, "/msDat", sample::marketDate(anchor)),
         409, "MK70"},
        {"a token price of nothing", "POST", "v1/token/create", changed(token, "/cost", 0), 400, "MK80"},
        {"a stale version", "PUT", "v1/standard/modify", changed(modify, "/mLabl/title", "Altro"), 409, "MK72"},
        {"modifying a market of another kind", "PUT", "v1/token/modify", changed(modify, "/mLabl/title", "Altro"), 404, "MK02"},
    });
    // A token market may not overlap September's token market either.
    EXPECT_EQ(send("POST", "v1/token/create", changed(token, "/msDat", sample::marketDate(anchor))).code(), "MK70");
    // The unchanged body is accepted, so the token refusals above come from the one value each of
    // them altered.
    EXPECT_EQ(send("POST", "v1/token/create", token).status, 200);
}

// The administrator's roster market has no kind word: it is read with an empty
// kind segment and saved by the quotation wizard's request, and stays a roster
// market. What the rest of the table refuses changes nothing.
TEST_F(MarketKinds, TheRosterMarketIsReadWithoutAKindWordAndSavedAsTheQuotationWizardSendsIt) {
    // The two slashes in a row are the empty kind segment and must stay: this market is addressed
    // by its division and id alone.
    auto roster = ok(send("GET", "v1//A/m-105"));
    ASSERT_EQ(roster["mType"], 9) << roster;
    EXPECT_EQ(roster["mLabl"]["title"], "Gestione rose");
    ASSERT_TRUE(roster.contains("prchs") && roster.contains("plys") && roster.contains("brks")) << roster;

    // Takes the body by value, so changing it leaves the caller's copy as it was and the rows can
    // share one body.
    auto changed = [](json body, const std::string& at, const json& value) {
        body[json::json_pointer(at)] = value;
        return body;
    };
    auto body = changed(roster, "/mLabl/title", "Rose di gennaio");
    // The quotation wizard writes its purchases rule's kind in lower case.
    body["prchs"] = {{"ptype", 1}, {"value", 8}};
    const auto member = "Bearer " + accountMarketToken(backend, SampleBackend::memberUsername, 7);
    const auto asMember = httplib::Headers{{"app_key", SampleBackend::apiKey}, {"Authorization", member}};
    {
        // Done by hand because expectRefused sends with the session jwt-7, while this save must
        // come from an ordinary member. The body is the same one that is accepted further down, so
        // only the sender makes the difference.
        const auto before = backend.state().revision();
        EXPECT_EQ(sendMarket(backend, "PUT", "v1/playerquotation/modify", body, asMember).code(), "AD01");
        EXPECT_EQ(backend.state().revision(), before) << "a member's save changed the state";
    }
    // These rows run before the good save, while the body still carries the market's current
    // version; after it, they could be refused as stale instead. A wrong division is answered like
    // an unknown market, a wrong or missing kind word as another kind.
    expectRefused({
        {"another division", "GET", "v1//B/m-105", nullptr, 404, "MK01"},
        {"a quotation market without its kind word", "GET", "v1//A/m-104", nullptr, 404, "MK02"},
        {"saved as a standard market", "PUT", "v1/standard/modify", body, 404, "MK02"},
        {"a purchases rule the wizard has not", "PUT", "v1/playerquotation/modify", changed(body, "/prchs/ptype", 7), 400,
         "MK68"},
        {"a stale version", "PUT", "v1/playerquotation/modify", changed(body, "/vers", "0"), 409, "MK72"},
    });

    const auto saved = ok(send("PUT", "v1/playerquotation/modify", body));
    // The save went through the quotation path, so the type has to be checked: the market must not
    // turn into a quotation market on the way.
    EXPECT_EQ(saved["mType"], 9) << "still the roster market";
    EXPECT_EQ(saved["mLabl"]["title"], "Rose di gennaio");
    EXPECT_EQ(saved["prchs"]["value"], 8);
    EXPECT_EQ(saved["vers"], "2");
    EXPECT_EQ(saved["msDat"], roster["msDat"]) << "a running market keeps its start";
    EXPECT_EQ(ok(send("GET", "v1//A/m-105"))["mLabl"]["title"], "Rose di gennaio");
    EXPECT_EQ(ok(send("GET", "v1/overlaps/A/9")), true) << "the roster management still open";

    // Closed from its menu, the roster management ends.
    ok(send("DELETE", "v1//close/A/m-105"));
    // For this kind false means closed, the reverse of the answer just before the close.
    EXPECT_EQ(ok(send("GET", "v1/overlaps/A/9")), false);
}

// Every kind the wizard makes, in the bodies the wizard sends: created,
// then modified as a scheduled market (the change read back), and each
// kind's own values refused when out of the wizard's ranges.
TEST_F(MarketKinds, EveryKindIsCreatedAndModifiedAndItsOwnValuesAreChecked) {
    const auto anchor = backend.marketAnchor();
    // Dates counted from the anchor in whole days and, where needed, hours: at(60, 1) is one hour
    // into day 60. Comparing replies with the same call works because equal moments give equal
    // text.
    const auto at = [&](int days, int hours = 0) { return sample::marketDate(anchor + days * day + hours * 3600000LL); };
    const auto& teams = backend.season().league(7)->teams;
    const std::string team = std::to_string(teams.front().id), other = std::to_string(teams.back().id);
    const int freeAgent = book().freeAgents().front();
    const json recovery = {{"fType", 1}, {"value", 50}},
               pause = {{"brk", false}, {"abrkDp", false}, {"brkDp", false}, {"lbrk", false}};
    const auto label = [](const char* title) { return json{{"title", title}, {"color", "#5765E2"}}; };
    // The rounds are given latest first, day 64 before day 62, and no end date is sent, as the end
    // of an auction comes from its rounds.
    const json smart = {{"divis", "A"},
                        {"msDat", at(60)},
                        {"mLabl", label("Asta di primavera")},
                        {"rnds", {{{"roles", {3, 4}}, {"eDate", at(64)}}, {{"roles", {1, 2}}, {"eDate", at(62)}}}},
                        {"paftw", true},
                        {"tmout", 20},
                        {"crnds", 30},
                        {"nrnds", 30},
                        {"timef", 60},
                        {"abid", false},
                        {"shighb", true},
                        {"pfree", 1},
                        {"frees", recovery},
                        {"frews", recovery},
                        {"iauvs", {{"iaTyp", 1}}}};
    // Again out of time order: the round of days 62 to 63 comes before the one that opens an hour
    // into day 60. The checks after the loop expect them the other way round.
    const json sealed = {{"msDat", at(60)},
                         {"rnds",
                          {{{"sDate", at(62)}, {"eDate", at(63)}, {"roles", {3, 4}}},
                           {{"sDate", at(60, 1)}, {"eDate", at(61)}, {"roles", {1, 2}}}}},
                         {"paftw", false},
                         {"mLabl", label("Buste di primavera")},
                         {"shbid", true},
                         {"pfree", 2},
                         {"frees", recovery},
                         {"frews", recovery},
                         {"iauvs", {{"iaTyp", 2}, {"value", 50}}},
                         {"divis", "A"}};
    const json trades = {{"divis", "A"},  {"msDat", at(60)}, {"meDat", at(70)},   {"mLabl", label("Scambi di primavera")},
                         {"brks", pause}, {"pfree", 1},      {"frees", recovery}, {"prchs", {{"pType", 1}, {"value", 5}}}};
    // The purchases rule is spelled ptype here and pType in the trades and token bodies. The JSON
    // pointers in the table must follow each spelling, or they would add a new member instead of
    // changing the rule.
    const json quotation = {{"divis", "A"},
                            {"msDat", at(60)},
                            {"meDat", at(70)},
                            {"mLabl", label("Quotazioni")},
                            {"brks", pause},
                            {"plys", {{"lply", 3}, {"value", 40}}},
                            {"prchs", {{"ptype", 1}, {"value", 3}}},
                            {"cprtm", {{{"tid", team}, {"mprch", 5}}}},
                            {"paftw", false},
                            {"frees", recovery},
                            {"frews", recovery},
                            {"imkt", false}};
    const json token = {{"divis", "A"},
                        {"msDat", at(60)},
                        {"meDat", at(70)},
                        {"mLabl", label("Gettoni di primavera")},
                        {"otime", true},
                        {"elply", true},
                        {"cost", 2},
                        {"plys", {{"lply", 2}, {"value", 30}, {"plyrs", {freeAgent}}}},
                        {"prchs", {{"pType", 1}, {"value", 3}}}};
    const json hidden = {{"divis", "A"},      {"msDat", at(60)},   {"meDat", at(70)}, {"mLabl", label("Svincoli di marzo")},
                         {"frees", recovery}, {"frews", recovery}, {"lmapr", 2}};
    // No end date and no rounds, so this auction stays open-ended; that is why a second one is
    // refused later even though it starts 40 days on.
    const json live = {{"divis", "A"}, {"msDat", at(60)}, {"mLabl", label("Asta dal vivo")},
                       {"tmky", 1},    {"aid", team},     {"tmsis", {team, other}}};
    // A kind's path word, an accepted body and one change to it, given as a JSON pointer with the
    // new value, so a single loop can serve all the kinds.
    struct Kind {
        const char* word;
        json body;
        const char* changedAt;
        json changedTo;
    };
    const std::vector<Kind> kinds = {
        {"smartauction", smart, "/tmout", 15},
        {"sealedbid", sealed, "/shbid", false},
        {"trades", trades, "/prchs/value", 9},
        {"playerquotation", quotation, "/plys/value", 25},
        {"token", token, "/cost", 4},
        {"hiddenrelease", hidden, "/lmapr", 0},
        {"liveauction", live, "/tmsis", json{team}},
    };
    // Each kind is created, found among the scheduled markets, read, modified and read again, so
    // the change is judged by what was stored and not by the reply to the save. All of them start
    // on day 60 and are accepted side by side. A failed ASSERT ends the whole test, since what
    // follows needs these markets.
    for (const auto& kind : kinds) {
        const auto created = send("POST", std::string("v1/") + kind.word + "/create", kind.body);
        ASSERT_EQ(created.status, 200) << kind.word << ": " << created.body;
        const auto id = created.parsed["id"].get<std::string>();
        const auto scheduled = ok(send("GET", "v1/scheduled/A?lastId="))["mkts"];
        EXPECT_TRUE(std::any_of(scheduled.begin(), scheduled.end(), [&](const json& m) { return m["id"] == id; }))
            << kind.word << " is not among the scheduled markets";
        auto modify = ok(send("GET", std::string("v1/") + kind.word + "/A/" + id));
        modify[json::json_pointer(kind.changedAt)] = kind.changedTo;
        modify["mLabl"]["title"] = "Cambiato";
        const auto modified = send("PUT", std::string("v1/") + kind.word + "/modify", modify);
        ASSERT_EQ(modified.status, 200) << kind.word << ": " << modified.body;
        const auto read = ok(send("GET", std::string("v1/") + kind.word + "/A/" + id));
        EXPECT_EQ(read[json::json_pointer(kind.changedAt)], kind.changedTo) << kind.word;
        EXPECT_EQ(read["mLabl"]["title"], "Cambiato") << kind.word;
        EXPECT_EQ(read["vers"], "2") << kind.word;
    }

    // The auction kinds' rounds are kept in time order and the market ends with the last one;
    // a sealed-bid round keeps its identifier through a modification that leaves its dates.
    const auto auctions = book().markets();
    for (const auto& m : auctions) {
        // Found by kind and start date because the loop has renamed every market to the same
        // title.
        if (m["mType"] != static_cast<int>(sample::MarketKind::sealedBids) || m["msDat"] != at(60)) continue;
        ASSERT_EQ(m["rnds"].size(), 2u);
        EXPECT_EQ(m["rnds"][0]["sDate"], at(60, 1));
        EXPECT_EQ(m["meDat"], at(63)) << "a sealed-bid market ends with its last round";
        EXPECT_FALSE(m["rnds"][0].value("id", std::string()).empty());
    }
    // Built in place from the first sealed body, moved to day 80 so that it stays clear of that
    // market, which ends on day 63.
    const auto sealedAgain = send("POST", "v1/sealedbid/create", [&] {
        auto body = sealed;
        body["msDat"] = at(80);
        body["rnds"] = json::array({{{"sDate", at(80, 1)}, {"eDate", at(81)}, {"roles", {1}}}});
        return body;
    }());
    ASSERT_EQ(sealedAgain.status, 200) << sealedAgain.body;
    const auto roundId = sealedAgain.parsed["rnds"][0]["id"];
    auto withNewRound = sealedAgain.parsed;
    // The device's zone in the end date the sealed-bid modification carries is not read.
    withNewRound["meDat"] = "garbage";
    // The new round is sent without an identifier and has to receive its own, while the first one
    // goes back with the identifier it was given.
    withNewRound["rnds"].push_back({{"sDate", at(82)}, {"eDate", at(83)}, {"roles", {2}}});
    const auto twoRounds = ok(send("PUT", "v1/sealedbid/modify", withNewRound));
    ASSERT_EQ(twoRounds["rnds"].size(), 2u);
    EXPECT_EQ(twoRounds["rnds"][0]["id"], roundId);
    EXPECT_NE(twoRounds["rnds"][1]["id"], roundId);
    // The end follows the added round, day 83, so the unreadable end date was passed over and not
    // refused.
    EXPECT_EQ(twoRounds["meDat"], at(83));

    auto changed = [](json body, const std::string& where, const json& value) {
        body[json::json_pointer(where)] = value;
        return body;
    };
    // Moves a body to day 100 and on. All its rounds get the same dates, so only the first is
    // kept: two of them would run at once and be refused for that. The smart auction's rounds have
    // no start date and the live auction has neither rounds nor end, hence the checks before each
    // change.
    auto later = [&](json body) {
        // Clear of the markets just made: the checks below are the values', not the overlap's.
        body["msDat"] = at(100);
        if (body.contains("meDat")) body["meDat"] = at(110);
        if (body.contains("rnds"))
            for (auto& round : body["rnds"]) {
                if (round.contains("sDate")) round["sDate"] = at(100, 1);
                round["eDate"] = at(101);
            }
        if (body.contains("rnds") && body["rnds"].size() > 1) body["rnds"].erase(1);
        return body;
    };
    const auto smart2 = later(smart), sealed2 = later(sealed), trades2 = later(trades), quotation2 = later(quotation),
               token2 = later(token), hidden2 = later(hidden), live2 = later(live);
    // In the row with two sealed rounds at once, the pointer to index 1 appends to a list of one:
    // the new round opens two hours into day 100, while the first runs from one hour in until day
    // 101. The last two rows are about overlap: smart still has its day 60 dates, and live2 meets
    // the open-ended auction.
    expectRefused({
        {"an auction without rounds", "POST", "v1/smartauction/create", changed(smart2, "/rnds", json::array()), 400, "MK77"},
        {"a round ending before the market starts", "POST", "v1/smartauction/create", changed(smart2, "/rnds/0/eDate", at(99)),
         400, "MK67"},
        {"a round without roles", "POST", "v1/smartauction/create", changed(smart2, "/rnds/0/roles", json::array()), 400, "MK78"},
        {"a round with a role of the other mode", "POST", "v1/smartauction/create", changed(smart2, "/rnds/0/roles", {1, 12}),
         400, "MK78"},
        {"an auction time-out of five minutes", "POST", "v1/smartauction/create", changed(smart2, "/tmout", 5), 400, "MK86"},
        {"more auctions than players a round", "POST", "v1/smartauction/create", changed(smart2, "/nrnds", 31), 400, "MK86"},
        {"a timeshift of ten seconds", "POST", "v1/smartauction/create", changed(smart2, "/timef", 10), 400, "MK86"},
        {"a starting bid of no kind", "POST", "v1/smartauction/create", changed(smart2, "/iauvs/iaTyp", 4), 400, "MK83"},
        {"a promise without its level", "POST", "v1/smartauction/create", changed(smart2, "/pfree", 0), 400, "MK84"},
        {"a sealed round starting before the market", "POST", "v1/sealedbid/create", changed(sealed2, "/rnds/0/sDate", at(99)),
         400, "MK67"},
        {"two sealed rounds at once", "POST", "v1/sealedbid/create",
         changed(sealed2, "/rnds/1", {{"sDate", at(100, 2)}, {"eDate", at(102)}, {"roles", {1}}}), 400, "MK67"},
        {"a starting percentage over 100", "POST", "v1/sealedbid/create", changed(sealed2, "/iauvs/value", 150), 400, "MK83"},
        {"trades of no rule", "POST", "v1/trades/create", changed(trades2, "/prchs/pType", 3), 400, "MK68"},
        {"a fixed number of no trades", "POST", "v1/trades/create", changed(trades2, "/prchs/value", 0), 400, "MK85"},
        {"per-team purchases of a stranger", "POST", "v1/playerquotation/create", changed(quotation2, "/cprtm/0/tid", "999999"),
         400, "MK69"},
        {"an availability of no kind", "POST", "v1/playerquotation/create", changed(quotation2, "/plys/lply", 4), 400, "MK81"},
        {"a limited availability without its number", "POST", "v1/playerquotation/create",
         changed(quotation2, "/plys", {{"lply", 3}}), 400, "MK81"},
        {"a fixed number of no purchases", "POST", "v1/playerquotation/create", changed(quotation2, "/prchs/value", 0), 400,
         "MK79"},
        {"a token price over 100", "POST", "v1/token/create", changed(token2, "/cost", 101), 400, "MK80"},
        {"an exclusion of no kind", "POST", "v1/token/create", changed(token2, "/plys/lply", 5), 400, "MK81"},
        {"an excluded player who does not exist", "POST", "v1/token/create", changed(token2, "/plys/plyrs", {999999}), 400,
         "MK82"},
        {"more hidden releases than 50", "POST", "v1/hiddenrelease/create", changed(hidden2, "/lmapr", 51), 400, "MK66"},
        {"a live auction with a stranger", "POST", "v1/liveauction/create", changed(live2, "/tmsis/1", "999999"), 400, "MK87"},
        {"a live auction run by a stranger", "POST", "v1/liveauction/create", changed(live2, "/aid", "999999"), 400, "MK87"},
        {"a smart auction over the one just made", "POST", "v1/smartauction/create", smart, 409, "MK70"},
        {"a live auction while the open-ended one is on", "POST", "v1/liveauction/create", live2, 409, "MK70"},
    });
    // Accepting the unchanged bodies shows that each refusal above came from the value altered.
    // The live auction is left out because its unchanged body is itself refused while the first
    // one is open.
    for (const auto& body : {smart2, sealed2, trades2, quotation2, token2, hidden2})
        EXPECT_EQ(send(
                      "POST",
                      std::string("v1/") +
                          [&] {
                              // The kind's word is found again by the label, which moving the
                              // dates did not touch. This needs a different title for each kind;
                              // with two alike, the body would go to the path of the first.
                              for (const auto& k : kinds)
                                  if (k.body["mLabl"] == body["mLabl"]) return k.word;
                              return "";
                          }() +
                          "/create",
                      body)
                      .status,
                  200)
            << "the unchanged bodies of the table are accepted: " << body.dump();
}

} // namespace
} // namespace drovo::test
