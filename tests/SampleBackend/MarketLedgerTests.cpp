// The markets ledger: the demo league's markets by phase on the program's
// clock, rosters and credits that move together, movements kept per market,
// all of it lasting across a restart and shown by the main API's teams.
#include <gtest/gtest.h>

#include <algorithm>

#include "MarketsTestSupport.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::MarketBook;
using sample::MarketRefusal;
using sample::SampleBackend;

// Keeps the order of the reply, so comparing the result with a list checks the order the back end
// sends as well as the titles. The reply has to hold "mkts", so callers use it on answers they
// expect to succeed.
std::vector<std::string> titles(const MarketReply& reply) {
    std::vector<std::string> out;
    for (const auto& m : reply.parsed["mkts"]) out.push_back(m["mLabl"]["title"]);
    return out;
}

// The first player of the roster, its team's cost and the team's credits as the main API shows them.
json teamOf(SampleBackend& backend, int teamId) {
    // Goes over HTTP rather than through the ledger's own objects, so the tests see what a client
    // of the main API would see after a market change. Each call opens a session for its token.
    httplib::Client client("127.0.0.1", backend.server().port());
    auto result = client.Get("/v1_lega/squadre", {{"app_key", SampleBackend::apiKey},
                                                  {"user_token", backend.openSession(SampleBackend::demoUsername)->userToken},
                                                  {"lega_token", "token-7"}});
    // A failed request and an absent team both come back as null. A caller that then looks up a
    // field in a const null gets an exception from nlohmann json, so the test fails instead of
    // comparing an empty value.
    if (!result) return nullptr;
    const auto teams = json::parse(result->body);
    for (const auto& t : teams["data"])
        if (t["id"] == teamId) return t;
    return nullptr;
}

bool listed(const std::string& ids, int player) {
    // The added separators make the match cover whole ids. With ids "12;345" the text is
    // ";12;345;", where ";12;" is found but ";2;" is not, and the first and last ids need no
    // special case.
    const auto text = ";" + ids + ";";
    return text.find(";" + std::to_string(player) + ";") != std::string::npos;
}

TEST(MarketLedger, ListsTheDemoMarketsByPhaseOnTheProgramsClock) {
    SampleBackend backend;
    const auto anchor = backend.marketAnchor();
    const auto current = sendMarket(backend, "GET", "v1/currents/A", nullptr, marketHeaders("jwt-7", anchor));
    // Stops here on a refused request, because titles() below needs a body with a list in it.
    ASSERT_TRUE(current.ok()) << current.body;
    EXPECT_EQ(titles(current),
              (std::vector<std::string>{"Mercato di settembre", "Asta smart", "Scambi d'autunno", "Mercato a quotazione",
                                        "Gestione rose", "Buste chiuse", "Mercato a gettoni", "Svincoli segreti"}));
    EXPECT_EQ(titles(sendMarket(backend, "GET", "v1/scheduled/A?lastId=", nullptr, marketHeaders("jwt-7", anchor))),
              (std::vector<std::string>{"Buste di gennaio", "Gettoni di febbraio", "Asta di Carnevale"}));
    EXPECT_EQ(titles(sendMarket(backend, "GET", "v1/expired/A?lastId=", nullptr, marketHeaders("jwt-7", anchor))),
              std::vector<std::string>{"Mercato estivo"});
    // Thirty-one days on, January's envelopes are open and September's market is over.
    const auto later = anchor + 31LL * 24 * 3600 * 1000;
    // Only the instant given to marketHeaders differs from the first request; the back end is the
    // same and nothing in it was edited, so the phases must follow from the time. The LL above
    // matters: 31 days are 2,678,400,000 milliseconds, more than a 32-bit int holds.
    const auto moved = titles(sendMarket(backend, "GET", "v1/currents/A", nullptr, marketHeaders("jwt-7", later)));
    EXPECT_NE(std::find(moved.begin(), moved.end(), "Buste di gennaio"), moved.end());
    EXPECT_EQ(std::find(moved.begin(), moved.end(), "Mercato di settembre"), moved.end());
    EXPECT_TRUE(titles(sendMarket(backend, "GET", "v1/currents/B", nullptr, marketHeaders("jwt-7", anchor))).empty())
        << "another division has no markets";

    // Each case spoils one credential. The last one carries the good bearer token and builds its
    // headers by hand, so the missing application key alone explains its different code.
    struct Case {
        const char* what;
        httplib::Headers with;
        int status;
        const char* code;
    } refused[] = {
        {"no bearer token", marketHeaders(""), 401, "AU01"},
        {"another token", marketHeaders("jwt-guess"), 401, "AU01"},
        {"no application key", {{"Authorization", "Bearer jwt-7"}}, 401, "AK01"},
    };
    for (const auto& c : refused) {
        const auto reply = sendMarket(backend, "GET", "v1/currents/A", nullptr, c.with);
        EXPECT_EQ(reply.status, c.status) << c.what;
        EXPECT_EQ(reply.code(), c.code) << c.what << ": " << reply.body;
    }
    EXPECT_EQ(sendMarket(backend, "GET", "v1/nowhere/A").status, 404);
}

TEST(MarketLedger, PurchasesAndReleasesMoveThePlayerAndTheCreditsTogetherAndLast) {
    TempDir dir;
    const auto stateFile = dir.path() / "state.json";
    int bought = 0, released = 0;
    {
        // The inner scope destroys this back end before another one opens the same state file, so
        // what is read later has to come from the file.
        SampleBackend backend(SampleBackend::Options{stateFile});
        const auto& league = *backend.season().league(7);
        const auto before = teamOf(backend, 70);
        json movement;
        // Both moves and the movement record happen in one change of the document. The book edits
        // the document it is given, which is why it is built inside the callback.
        backend.state().change([&](json& doc) {
            MarketBook book(backend.season(), league, doc, backend.marketAnchor());
            // Players are picked from the book rather than by fixed id. The bought one is a free
            // agent and the released one is already in the roster, so the two always differ.
            bought = book.freeAgents().front();
            released = book.roster(70).front();
            const int credits = book.credits(70);
            // The price leaves the credits and the refund returns to them: from 100, buying at 7
            // gives 93 and releasing for 3 gives 96, hence minus 7 here and minus 4 below.
            book.buy(70, bought, 7);
            EXPECT_EQ(book.credits(70), credits - 7);
            EXPECT_EQ(book.ownerOf(bought), 70);
            book.release(70, released, 3);
            EXPECT_EQ(book.credits(70), credits - 4);
            // Owner 0 stands for a free player.
            EXPECT_EQ(book.ownerOf(released), 0);
            movement = book.record("m-101", {{"pid", bought}, {"tid", 70}, {"cost", 7}}, backend.marketAnchor());
        });
        EXPECT_FALSE(movement.value("id", std::string()).empty());
        EXPECT_EQ(movement["date"].get<std::string>().size(), 14u) << movement.dump();
        const auto after = teamOf(backend, 70);
        // The same net change, 7 paid less 3 refunded, has to show in the credits the main API
        // reports.
        EXPECT_EQ(after["cr"], before["cr"].get<int>() - 4);
        EXPECT_TRUE(listed(after["cal"], bought));
        EXPECT_FALSE(listed(after["cal"], released));
    }
    SampleBackend restarted(SampleBackend::Options{stateFile});
    const auto& league = *restarted.season().league(7);
    MarketBook book(restarted.season(), league, restarted.state().snapshot(), restarted.marketAnchor(), true);
    EXPECT_EQ(book.ownerOf(bought), 70);
    EXPECT_EQ(book.costOf(70, bought), 7);
    EXPECT_EQ(book.ownerOf(released), 0);
    // The size is asserted first because the next line indexes the first movement.
    ASSERT_EQ(book.movements("m-101").size(), 1u);
    EXPECT_EQ(book.movements("m-101")[0]["pid"], bought);
    EXPECT_TRUE(listed(teamOf(restarted, 70)["cal"], bought));
}

TEST(MarketLedger, RefusesWhatWouldBreakTheLedgerAndChangesNothing) {
    SampleBackend backend;
    const auto& league = *backend.season().league(7);
    const MarketBook look(backend.season(), league, backend.state().snapshot(), backend.marketAnchor(), true);
    // One player of each standing: free, in team 70, and in team 71. The cases below capture these
    // locals by reference, along with the credits, where one credit more than the balance is the
    // smallest excess.
    const int free = look.freeAgents().front();
    const int mine = look.roster(70).front();
    const int theirs = look.roster(71).front();
    const int credits = look.credits(70);
    struct Case {
        const char* what;
        std::function<void(MarketBook&)> edit;
        const char* code;
    } cases[] = {
        {"a player of another team", [&](MarketBook& b) { b.buy(70, theirs, 1); }, "MK13"},
        {"a player already in the roster", [&](MarketBook& b) { b.buy(70, mine, 1); }, "MK13"},
        {"more than the credits", [&](MarketBook& b) { b.buy(70, free, credits + 1); }, "MK14"},
        {"a negative price", [&](MarketBook& b) { b.buy(70, free, -1); }, "MK12"},
        {"an unknown player", [&](MarketBook& b) { b.buy(70, 999999, 1); }, "MK11"},
        {"releasing a player of another team", [&](MarketBook& b) { b.release(70, theirs, 0); }, "MK15"},
        {"a team of another league", [&](MarketBook& b) { b.buy(90, free, 1); }, "MK10"},
        {"an unknown market", [&](MarketBook& b) { b.record("m-1", json::object(), 0); }, "MK01"},
        {"half a change",
         [&](MarketBook& b) {
             // The first purchase is valid on its own and the second is refused. The checks after
             // the loop show that the first did not stay: the free player has no owner and the
             // credits are whole.
             b.buy(70, free, 1);
             b.buy(70, theirs, 1);
         },
         "MK13"},
    };
    // All cases share one back end, so a change left by one would disturb those after it; a free
    // player kept by mistake, for instance, would alter the next refusal.
    for (const auto& c : cases) {
        const auto before = backend.state().revision();
        // The refusal thrown by the book has to travel out through change() to reach this catch,
        // and the document must be left as it was, which the unchanged revision confirms for each
        // case.
        try {
            backend.state().change([&](json& doc) {
                MarketBook book(backend.season(), league, doc, backend.marketAnchor());
                c.edit(book);
            });
            ADD_FAILURE() << c.what << " was taken";
        } catch (const MarketRefusal& refusal) {
            EXPECT_EQ(refusal.code, c.code) << c.what;
            EXPECT_FALSE(refusal.message.empty()) << c.what;
        }
        EXPECT_EQ(backend.state().revision(), before) << c.what;
    }
    // A new book on a new snapshot, since the earlier one was built from the state before the
    // cases ran.
    const MarketBook after(backend.season(), league, backend.state().snapshot(), backend.marketAnchor(), true);
    EXPECT_EQ(after.ownerOf(free), 0);
    EXPECT_EQ(after.credits(70), credits);
}

} // namespace
} // namespace drovo::test
