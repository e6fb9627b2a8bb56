// The token endpoints on the wire (a loopback markets host): paths, methods
// and bodies, the item that ends with its error, the free agents joined with
// the stored players, the strict purchases page, the identifiers that cannot
// form a path, and the changes that never use a stored reply.
#include <gtest/gtest.h>

#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsTokenTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"
#include "Platform/Rx/Rx.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Runs the token market's services and repository against a local server and checks both sides:
// the request that was sent and what the client made of the answer. A test prepares an answer for
// a path, runs a service or subscribes to a repository stream, then reads server.requests() in
// sending order. storeState and storedState reach the saved replies, kept by full URL, which lets
// a test prove that one was neither used nor written. Failures arrive in two ways: the item's
// stream ends with an error, which endedWith collects, while free agents and single services
// deliver a Result that holds it.
class MarketsTokenEndpointsTest : public MarketsTokenTest {
protected:
    void SetUp() override {
        MarketsTokenTest::SetUp();
        storeLogin("league", "T");
    }

    // Returns the error that ended the stream, or nothing when a value came first or the wait ran
    // out. A value also stops the wait, because a stream that stays open, like the item's, would
    // give no other signal.
    template <class T>
    std::optional<fnd::Error> endedWith(rx::Observable<T> stream) {
        std::optional<fnd::Error> error;
        bool delivered = false;
        auto subscription = stream.subscribe([&](const T&) { delivered = true; }, [&](const fnd::Error& e) { error = e; });
        pumpUntil([&] { return error.has_value() || delivered; });
        // The callbacks hold references to the locals above, so the subscription must end before
        // they go out of scope.
        subscription.dispose();
        return error;
    }
};

} // namespace

TEST_F(MarketsTokenEndpointsTest, EveryPathAsTheServerNamesIt) {
    // Argument order and path order differ. The movements service takes the market before the
    // division, unlike the others, and since both are strings a swap still compiles. The
    // deletion's arguments 5, 12, 8 appear in the path as 12/8/5. A team adds a segment to the
    // movements path, while lastId is always in the query, with no value when there is none.
    const std::vector<std::pair<std::string, std::string>> paths{
        {MarketsPlayTokenItemService("A", "m1").path(), "v1/token/action/A/m1"},
        {MarketsPlayTokenFreeAgentsService("A", "m1").path(), "v1/token/action/playerslineup/A/m1"},
        {MarketsPlayTokenPurchaseService("A", "m1", std::nullopt).path(), "v1/token/action/purchase/A/m1"},
        {MarketsPlayTokenMovementsService("m1", "A").path(), "v1/token/purchases/A/m1?order=desc&lastId="},
        {MarketsPlayTokenMovementsService("m1", "A", 12, 340).path(), "v1/token/purchases/A/m1/12?order=desc&lastId=340"},
        {MarketsPlayTokenMovementsService("m1", "A", std::nullopt, 7).path(), "v1/token/purchases/A/m1?order=desc&lastId=7"},
        {MarketsPlayTokenDeleteMovementService("A", "m1", 5, 12, 8).path(), "v1/token/action/purchase/A/m1/12/8/5"},
        // Outside values stay one segment each.
        {MarketsPlayTokenMovementsService("m 1", "A/B").path(), "v1/token/purchases/A%2FB/m%201?order=desc&lastId="},
        {MarketsPlayTokenDeleteMovementService("A?", "m#", 5, 12, 8).path(), "v1/token/action/purchase/A%3F/m%23/12/8/5"},
    };
    // The escapes matter: a bare slash would add a segment, a question mark would start the query
    // and a hash would start a fragment.
    for (const auto& [path, expected] : paths) EXPECT_EQ(path, expected);
    EXPECT_EQ(MarketsPlayTokenPurchaseService("A", "m1", std::nullopt).method(), http::HTTPMethod::post);
    EXPECT_EQ(MarketsPlayTokenDeleteMovementService("A", "m1").method(), http::HTTPMethod::delete_);
}

TEST_F(MarketsTokenEndpointsTest, TheItemEndsWithItsErrorAndStoresNothingThatFails) {
    NetworkMarketsPlayTokenRepository market;
    answer("v1/token/action/A/m1", 200, R"({"mkt":{"id":"m1","divis":"A","cost":10},"budg":50,"prchs":2,"mday":8})");
    bool completed = false;
    std::optional<MarketsPlayTokenItem> item;
    // The error callback is left empty on purpose of the wait: a failure shows up as a missing
    // item at the assertion below.
    auto subscription = market.getItem("A", "m1").subscribe([&](const MarketsPlayTokenItem& value) { item = value; },
                                                            [](const fnd::Error&) {}, [&] { completed = true; });
    pumpUntil([&] { return item.has_value(); });
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, "m1");
    EXPECT_EQ(item->remainingCredits, 50);
    EXPECT_EQ(item->remainingPurchases, 2);
    EXPECT_EQ(item->purchaseCost, 10);
    EXPECT_EQ(item->matchDay, 8);
    EXPECT_FALSE(completed) << "the item stays open";
    subscription.dispose();

    // Both bodies come with status 200, so the failure is one of decoding: the first is valid JSON
    // with text in place of a number, the second is not JSON.
    const std::vector<std::string> bodies{R"({"mkt":{"cost":"10"}})", "not json"};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Each body gets its own market id, so the saved reply looked up below can only belong to
        // that body.
        const std::string path = "v1/token/action/A/bad" + std::to_string(i);
        answer(path, 200, bodies[i]);
        EXPECT_TRUE(endedWith(market.getItem("A", "bad" + std::to_string(i)))) << bodies[i];
        EXPECT_FALSE(storedState(server.url(marketPath(path)))) << bodies[i];
    }
    answer("v1/token/action/A/gone", 500, R"({"code":"X1","message":"no"})");
    auto error = endedWith(market.getItem("A", "gone"));
    ASSERT_TRUE(error);
    // The code is the HTTP status, not the X1 inside the body.
    EXPECT_EQ(error->code(), 500);
}

TEST_F(MarketsTokenEndpointsTest, FreeAgentsAreTheStoredPlayersInTheServersOrder) {
    logIn(7);
    // Stored as 10 then 20, while the server lists 20 first, so the order of the result shows
    // which side decides it.
    storePlayer(10, "Rossi", "P", 12);
    storePlayer(20, "Bianchi", "A", 30);
    // Five records give two agents: 99 is not stored, one record has no pid and one has pid 0.
    // Those are dropped without failing the list.
    answer("v1/token/action/playerslineup/A/m1", 200,
           R"([{"pid":20,"stop":false,"stuts":1,"perc":80,"tmchm":"INT","tmcaw":"MIL","home":true},
               {"pid":99,"stop":false},{"stop":false},{"pid":0},{"pid":10,"stuts":2}])");
    NetworkMarketsPlayTokenRepository market;
    auto agents = first(market.getFreeAgents("A", "m1", LeagueType::classic));
    ASSERT_TRUE(agents && agents->isSuccess());
    ASSERT_EQ(agents->value().size(), 2u);
    const auto& starter = agents->value()[0];
    EXPECT_EQ(starter.id, 20);
    EXPECT_EQ(starter.playerName, "Bianchi");
    EXPECT_TRUE(starter.isPurchasable);
    EXPECT_EQ(starter.availabilityIndex, 80);
    // stuts 1 makes a starter, who carries both teams and the home flag; stuts 2, used by the
    // second agent, makes an injured player.
    EXPECT_EQ(starter.state, MarketsPlayTokenFreeAgentState(MarketsPlayTokenFreeAgentState::Kind::starter, "INT", "MIL", true));
    const auto& injured = agents->value()[1];
    EXPECT_EQ(injured.id, 10);
    EXPECT_FALSE(injured.isPurchasable) << "no \"stop\" may not be bought";
    EXPECT_EQ(injured.availabilityIndex, 0) << "no \"perc\" is 0, not none";
    EXPECT_EQ(injured.state.kind, MarketsPlayTokenFreeAgentState::Kind::injured);
    auto sent = server.requests();
    // One call makes one request; the players' names come from the database, not from a second
    // call.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].path, "/ms/market/v1/token/action/playerslineup/A/m1");

    answer("v1/token/action/playerslineup/A/m2", 200, "[]");
    auto none = first(market.getFreeAgents("A", "m2", LeagueType::classic));
    ASSERT_TRUE(none && none->isSuccess());
    EXPECT_TRUE(none->value().empty());

    // A player the server lists twice, around one that is not stored, is two agents with each record's own values.
    answer("v1/token/action/playerslineup/A/m4", 200,
           R"([{"pid":10,"perc":30,"stop":false},{"pid":99,"perc":50},{"pid":10,"perc":70,"stop":true}])");
    // The join goes record by record. Grouping by player would lose one of the two records for 10,
    // or give both the same index and purchasable flag.
    auto twice = first(market.getFreeAgents("A", "m4", LeagueType::classic));
    ASSERT_TRUE(twice && twice->isSuccess());
    ASSERT_EQ(twice->value().size(), 2u);
    for (const auto& agent : twice->value()) EXPECT_EQ(agent.playerName, "Rossi");
    EXPECT_EQ(twice->value()[0].availabilityIndex, 30);
    EXPECT_TRUE(twice->value()[0].isPurchasable);
    EXPECT_EQ(twice->value()[1].availabilityIndex, 70);
    EXPECT_FALSE(twice->value()[1].isPurchasable);

    // A failure is a value: the stream does not fail.
    answer("v1/token/action/playerslineup/A/m3", 503, "{}");
    // Two levels: an empty optional means nothing arrived, while a failed Result inside it is a
    // failure delivered as a value.
    std::optional<fnd::Result<std::vector<MarketsPlayTokenFreeAgent>>> failed;
    bool streamFailed = false;
    auto subscription =
        market.getFreeAgents("A", "m3", LeagueType::classic)
            .subscribe([&](const auto& value) { failed = value; }, [&](const fnd::Error&) { streamFailed = true; });
    pumpUntil([&] { return failed.has_value() || streamFailed; });
    subscription.dispose();
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->isFailure());
    EXPECT_EQ(failed->error().code(), 503);
    EXPECT_FALSE(streamFailed);
}

TEST_F(MarketsTokenEndpointsTest, APurchaseSendsNumbersAndNeverUsesAStoredReply) {
    const std::string url = server.url(marketPath("v1/token/action/purchase/A/m1"));
    // Plants a saved reply with state 5 under the very URL of the purchase, so that any use of it
    // would show in the request or in the result.
    storeState(url, 5, R"({"mpuch":{"pid":1}})");
    answer("v1/token/action/purchase/A/m1", 200, R"({"mpuch":{"tid":12,"mday":"8","pid":5,"spnt":10}})");
    MarketsPlayTokenPurchaseService purchase("A", "m1", MarketsPlayTokenPurchaseRequest{5, 12, 8});
    auto bought = run(purchase);
    ASSERT_TRUE(bought && bought->isSuccess());
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // The matchday is sent as a number, although the answer above carries it as text.
    EXPECT_EQ(sent[0].body, R"({"pid":5,"tid":12,"mday":8})");
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    // The saved state 5 is not announced to the server either.
    EXPECT_FALSE(sent[0].hasHeader("state"));
    auto stored = storedState(url);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->state(), 5) << "the answer of a purchase is not stored";

    MarketsPlayTokenDeleteMovementService deletion("A", "m1", 5, 12, 8);
    const std::string deleteURL = server.url(marketPath("v1/token/action/purchase/A/m1/12/8/5"));
    storeState(deleteURL, 5, R"({"prchs":9})");
    answer("v1/token/action/purchase/A/m1/12/8/5", 200, R"({"prchs":2,"mday":8})");
    auto deleted = run(deletion);
    ASSERT_TRUE(deleted && deleted->isSuccess());
    // The deletion's answer can build an item. Its 2 remaining purchases come from the server; the
    // saved reply planted above says 9.
    EXPECT_EQ(MarketsPlayTokenItem(deleted->value()).remainingPurchases, 2);
    // Read again because sent is a copy taken before the deletion; the new request is at index 1.
    sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].method, "DELETE");
    EXPECT_EQ(sent[1].path, "/ms/market/v1/token/action/purchase/A/m1/12/8/5");
    EXPECT_FALSE(sent[1].hasHeader("state"));

    // Offline: the transport's failure, never the stored body.
    server.stop();
    auto offline = run(purchase);
    ASSERT_TRUE(offline && offline->isFailure());
    EXPECT_EQ(offline->error().domain(), fnd::Error::urlErrorDomain);
    auto offlineDelete = run(deletion);
    ASSERT_TRUE(offlineDelete && offlineDelete->isFailure());
    EXPECT_EQ(offlineDelete->error().domain(), fnd::Error::urlErrorDomain);
}

TEST_F(MarketsTokenEndpointsTest, APageNeedsItsPurchasesAndStoresNothingThatFails) {
    // The answer is registered by path alone; the query is recorded apart and checked on its own
    // below.
    answer("v1/token/purchases/A/m1", 200, R"({"tmktp":[{"tid":12,"mday":"8","pid":5,"spnt":10}],"lstid":340})");
    MarketsPlayTokenMovementsService list("m1", "A");
    auto page = run(list);
    ASSERT_TRUE(page && page->isSuccess());
    ASSERT_EQ(page->value().tmktp.size(), 1u);
    EXPECT_EQ(page->value().lstid, 340);
    EXPECT_EQ(server.requests().at(0).path, "/ms/market/v1/token/purchases/A/m1");
    EXPECT_EQ(server.requests().at(0).query, "order=desc&lastId=");

    answer("v1/token/purchases/A/m1/12", 200, R"({"tmktp":[]})");
    // The same service is changed and run again, and the second request follows the new values:
    // team 12 becomes a segment and 340 the cursor in the query.
    list.teamId = 12;
    list.lastId = 340;
    auto teamPage = run(list);
    ASSERT_TRUE(teamPage && teamPage->isSuccess());
    EXPECT_FALSE(teamPage->value().lstid) << "no \"lstid\", no next page";
    EXPECT_EQ(server.requests().at(1).path, "/ms/market/v1/token/purchases/A/m1/12");
    EXPECT_EQ(server.requests().at(1).query, "order=desc&lastId=340");

    // A page without tmktp is refused even though its cursor is valid, whereas an empty tmktp, as
    // in the team's page above, is a valid page.
    for (const std::string body : {R"({"lstid":3})", "not json"}) {
        answer("v1/token/purchases/A/m2", 200, body);
        MarketsPlayTokenMovementsService bad("m2", "A");
        auto failed = run(bad);
        ASSERT_TRUE(failed && failed->isFailure()) << body;
        // The query is part of the key of a saved reply, so it has to be added here for the lookup
        // to mean anything.
        EXPECT_FALSE(storedState(server.url(marketPath("v1/token/purchases/A/m2") + "?order=desc&lastId="))) << body;
    }
}

TEST_F(MarketsTokenEndpointsTest, ADotSegmentFailsBeforeSending) {
    NetworkMarketsPlayTokenRepository market;
    // Dot segments are removed when a URL is resolved, which would turn the request into one for
    // another path. Escaping is no help, since a dot and its escaped form are equivalent.
    for (const char* id : {".", ".."}) {
        auto agents = first(market.getFreeAgents("A", id, LeagueType::classic));
        ASSERT_TRUE(agents && agents->isFailure()) << id;
        EXPECT_EQ(agents->error().code(), 404);
        // rfind with position 0 tests for a prefix: the domain must begin with this text, and the
        // rest may vary.
        EXPECT_EQ(agents->error().domain().rfind("URL not valid: ", 0), 0u) << agents->error().domain();
        MarketsPlayTokenPurchaseService purchase("A", id, MarketsPlayTokenPurchaseRequest{1, 2, 3});
        auto bought = run(purchase);
        ASSERT_TRUE(bought && bought->isFailure());
        EXPECT_EQ(bought->error().code(), 404);
    }
    // No request reached the server, so the 404 codes above were made by the client.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(MarketsTokenEndpointsTest, TheSampleIsTwentyPurchasesOfTheCurrentTeam) {
    logIn(7);
    // Bound by reference, because the address comparison at the end needs the object itself and
    // not a copy.
    const auto& sample = MarketsPlayTokenMovementsResponse::sample();
    ASSERT_EQ(sample.tmktp.size(), 20u);
    EXPECT_EQ(sample.lstid, 0);
    for (const auto& purchase : sample.tmktp) {
        EXPECT_EQ(purchase.pid, 5839);
        EXPECT_EQ(purchase.spnt, 5);
        // The matchday is text here too, as in the pages the server sends.
        EXPECT_EQ(purchase.mday, "8");
        EXPECT_EQ(purchase.mid, "");
    }
    EXPECT_EQ(&sample, &MarketsPlayTokenMovementsResponse::sample()) << "built once";
}
