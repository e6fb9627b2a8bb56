// The standard market's requests on the wire (a loopback markets host and a
// real store file): the item and the roster paths, the free agents completed
// from the stored players, the purchase body of the priced players only, the
// release body, the roster read with the market's limits, the movement lists'
// paths and cursor, the headers without a login, and changes never answered
// from a stored body.
#include <gtest/gtest.h>

#include <set>

#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsStandardTestSupport.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using MarketsStandardEndpoints = MarketsStandardTest;

// A JSON array of {"id","cost"} as a multiset: the set's order is no contract.
std::multiset<std::pair<std::int64_t, std::int64_t>> sentPairs(const std::string& body) {
    std::multiset<std::pair<std::int64_t, std::int64_t>> out;
    // The body is read back through the request's own record type, so this compares ids and prices
    // but not the key names. Those are fixed by the literal body in the purchase test.
    auto decoded = fnd::json::decode<std::vector<MarketsPlayStandardPurchasePlayerRequest>>(body);
    EXPECT_TRUE(decoded.isSuccess()) << body;
    // EXPECT does not stop the helper, so the value is read only after a successful decode. A body
    // that fails to decode gives an empty multiset, and the caller's comparison fails too.
    if (decoded.isSuccess())
        for (const auto& element : decoded.value()) out.insert({element.id, element.cost});
    return out;
}

} // namespace

// The paths are checked on the services alone, with no request. The item and the roster are then
// read through their repositories, because the two report a failure in different ways.
TEST_F(MarketsStandardEndpoints, TheItemAndTheRosterOfDivisionAMarketM1) {
    EXPECT_EQ(MarketsPlayStandardItemService("A", "m1").path(), "v1/standard/action/A/m1");
    EXPECT_EQ(MarketsPlayStandardRosterInfoService("A", "m1").path(), "v1/standard/action/roster/A/m1");
    EXPECT_EQ(MarketsPlayStandardFreeAgentsService("A", "m1").path(), "v1/standard/action/freeagency/A/m1");
    EXPECT_EQ(MarketsPlayStandardPurchaseService("A", "m1", std::nullopt).path(), "v1/standard/action/purchase/A/m1");
    EXPECT_EQ(MarketsPlayStandardReleasePlayersService(http::HTTPMethod::put, std::nullopt, "A", "m1").path(),
              "v1/standard/action/free/A/m1");

    // "budg" becomes remainingCredits, and the id comes from the nested "mkt" object.
    answer("v1/standard/action/A/m1", 200, R"({"mkt":{"id":"m1","divis":"A"},"budg":80})");
    auto repository = std::make_shared<DefaultMarketsPlayStandardRepository>();
    auto item = first(repository->getItem("A", "m1"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, "m1");
    EXPECT_EQ(item->remainingCredits, 80);
    ASSERT_EQ(requestsTo("v1/standard/action/A/m1").size(), 1u);
    EXPECT_EQ(requestsTo("v1/standard/action/A/m1")[0].method, "GET");

    // getItem has no failure value: its stream ends without emitting. The roster below emits an
    // empty optional instead, and the free agents emit a failed result, so a caller has to handle
    // each one differently.
    answer("v1/standard/action/A/m2", 500, R"({"code":"9","message":"no"})");
    EXPECT_TRUE(endedWith(repository->getItem("A", "m2"))) << "a failed item ends the stream";

    // The two numbers of the player differ on purpose: releaseValue must be the 4 of "cpidf", not
    // the 9 of "cost".
    answer("v1/standard/action/roster/A/m1", 200, R"({"rstln":[1,2,3,4],"plyrs":[{"id":10,"cpidf":4,"cost":9}],"budg":50})");
    DefaultMarketsPlayStandardPurchaseCartRepository cart;
    auto roster = first(cart.rosterInfo("A", "m1"));
    // There are two layers to test: the outer optional says that the stream emitted something, the
    // inner one that a roster was read. For m3 below the outer is set and the inner is empty.
    ASSERT_TRUE(roster && *roster);
    EXPECT_EQ((*roster)->playersInRole, (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ((*roster)->availableCredits, 50);
    ASSERT_EQ((*roster)->playersInRoster.size(), 1u);
    EXPECT_EQ((*roster)->playersInRoster[0].releaseValue, 4);
    answer("v1/standard/action/roster/A/m3", 404, R"({"code":"1"})");
    auto missing = first(cart.rosterInfo("A", "m3"));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(*missing) << "a failed roster is no roster, not an error";
}

TEST_F(MarketsStandardEndpoints, FreeAgentsKeepTheStoredPlayersInTheServersOrder) {
    // 12 is stored before 10, so the expected order of 10 then 12 cannot come from the order of
    // storing.
    storePlayer(12, "Dodici", "D", 20);
    storePlayer(10, "Dieci", "A", 30);
    answer("v1/standard/action/freeagency/A/m1", 200, "[10, 11, 12]");
    auto repository = std::make_shared<DefaultMarketsPlayStandardRepository>();
    auto agents = first(repository->getFreeAgents("A", "m1", false));
    ASSERT_TRUE(agents && agents->isSuccess());
    ASSERT_EQ(agents->value().size(), 2u) << "11 is not stored";
    EXPECT_EQ(agents->value()[0].id, 10);
    EXPECT_EQ(agents->value()[1].id, 12);

    // The stream is made while the repository lives and is read only after the reset. It must not
    // own the repository: if it did, the players 10 and 12 would still be listed. The result is an
    // empty success, not a failure.
    auto stream = repository->getFreeAgents("A", "m1", false);
    repository.reset();
    auto late = first(stream);
    ASSERT_TRUE(late && late->isSuccess());
    EXPECT_TRUE(late->value().empty()) << "an answer after the repository is gone lists nobody";

    answer("v1/standard/action/freeagency/A/m4", 404, R"({"code":"3"})");
    // The temporary repository lives until the end of the full expression, so it is still there
    // while first() waits. Storing the stream and reading it in a later statement would give the
    // empty list tested above.
    auto failed = first(std::make_shared<DefaultMarketsPlayStandardRepository>()->getFreeAgents("A", "m4", false));
    ASSERT_TRUE(failed && failed->isFailure()) << "a failure arrives as a value";

    MarketsPlayStandardItem item;
    // The item's own order counts here, not the ids: 12 with its 25 comes first, 11 is dropped
    // together with its 99 because it is not stored, and 10 stays although its value is 0.
    item.topPlayers = {{12, 25}, {11, 99}, {10, 0}};
    const auto tops = DefaultMarketsPlayStandardRepository().topPlayers(item);
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops[0].first.id, 12);
    EXPECT_EQ(tops[0].second, 25);
    EXPECT_EQ(tops[1].first.id, 10);
}

TEST_F(MarketsStandardEndpoints, APurchasePostsOnlyThePricedPlayersAndNeverAStoredState) {
    const std::string path = "v1/standard/action/purchase/A/m1";
    // A state and a body are stored under the purchase's own URL before anything is sent. Without
    // them, the missing "state" header and the offline failure below would prove nothing, as there
    // would be nothing to send or to fall back on.
    storeState(server.url(marketPath(path)), 5, R"([{"id":1,"cost":1}])");
    DefaultMarketsPlayStandardPurchaseCartRepository cart;
    const MarketsPlayStandardSelection selection{standardAgent(501), standardAgent(502)};

    // The repository alone: the unpriced player is left out.
    answer(path, 200, R"([{"id":501,"cost":15}])");
    // Selection and prices are separate arguments: 502 is selected, but its price is nullopt, so
    // only 501 with 15 may reach the body. In the next purchase 502 has the price 0 and must be
    // sent.
    auto one = first(cart.purchase(selection, {{501, 15}, {502, std::nullopt}}, "A", "m1"));
    ASSERT_TRUE(one && one->isSuccess());
    answer(path, 200, "[]");
    auto both = first(cart.purchase(selection, {{501, 15}, {502, 0}}, "A", "m1"));
    ASSERT_TRUE(both && both->isSuccess()) << "an empty answer is a success";
    auto sent = requestsTo(path);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "POST");
    // With a single element the order cannot vary, so the exact text is compared, which also fixes
    // the key names. The body with two players goes through sentPairs instead.
    EXPECT_EQ(sent[0].body, R"([{"id":501,"cost":15}])");
    EXPECT_EQ(sentPairs(sent[1].body), (std::multiset<std::pair<std::int64_t, std::int64_t>>{{501, 15}, {502, 0}}))
        << "0 is a price";
    for (const auto& request : sent) {
        EXPECT_FALSE(request.hasHeader("state"));
        EXPECT_EQ(request.header("Content-Type"), "application/json");
    }

    // The status is 200, so only the decoding of the answer can fail. A purchase therefore counts
    // as done only when the answer can be read, while the 400 further down is a refusal by status.
    answer(path, 200, R"([{"id":501}])");
    auto undecoded = first(cart.purchase(selection, {{501, 15}}, "A", "m1"));
    ASSERT_TRUE(undecoded && undecoded->isFailure()) << "an element without its price fails the purchase";
    answer(path, 400, R"({"code":"12","message":"crediti"})");
    auto refused = first(cart.purchase(selection, {{501, 15}}, "A", "m1"));
    ASSERT_TRUE(refused && refused->isFailure());

    // Offline: the transport's failure, never the stored body.
    server.stop();
    // This has to be the last request, as the host is gone from here on. The URL error domain
    // shows that the failure comes from the connection and not from decoding or from a status.
    auto offline = first(cart.purchase(selection, {{501, 15}}, "A", "m1"));
    ASSERT_TRUE(offline && offline->isFailure());
    EXPECT_EQ(offline->error().domain(), fnd::Error::urlErrorDomain);
}

TEST_F(MarketsStandardEndpoints, AReleasePutsTheTypedValuesAndReadsTheRosterWithItsLimits) {
    const std::string path = "v1/standard/action/free/A/m1";
    storeState(server.url(marketPath(path)), 5, "[]");
    MarketsPlayStandardReleaseNetworkRepository releases;
    // Three players cover the three cases of a typed value: 501 has 5, 502 has 0 and 503 has none.
    // Two pairs are sent, since 0 is a value and nullopt is not.
    const MarketsPlayStandardReleaseSelection selection{standardReleasable(501), standardReleasable(502),
                                                        standardReleasable(503)};
    answer(path, 200, "[]");
    auto released = first(releases.releasePlayers(selection, {{501, 5}, {502, 0}, {503, std::nullopt}}, "A", "m1"));
    ASSERT_TRUE(released && released->isSuccess());
    auto sent = requestsTo(path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_FALSE(sent[0].hasHeader("state"));
    EXPECT_EQ(sentPairs(sent[0].body), (std::multiset<std::pair<std::int64_t, std::int64_t>>{{501, 5}, {502, 0}}))
        << "a player without a value is not sent";

    // The cost is a string here. It is not converted to the number 5, so the whole release fails
    // in spite of the 200.
    answer(path, 200, R"([{"id":501,"cost":"5"}])");
    auto undecoded = first(releases.releasePlayers(selection, {{501, 5}}, "A", "m1"));
    ASSERT_TRUE(undecoded && undecoded->isFailure());
    // Only 501 was released, yet the answer lists three players, one of them never selected. The
    // elements must decode but are not compared with the request.
    answer(path, 200, R"([{"id":501,"cost":5},{"id":502,"cost":0},{"id":9,"cost":1}])");
    auto any = first(releases.releasePlayers(selection, {{501, 5}}, "A", "m1"));
    ASSERT_TRUE(any && any->isSuccess()) << "whatever the elements";

    // "msltc" and "xsltc" are the lower and the upper limit of the roster, so 20 and 25 become
    // range(20, 25).
    answer("v1/standard/action/roster/A/m1", 200,
           R"({"rstln":[1,2,3,4],"plyrs":[{"id":501,"cpidf":4,"cost":9}],"budg":50,"msltc":20,"xsltc":25})");
    auto roster = first(releases.rosterInfo("A", "m1"));
    ASSERT_TRUE(roster && *roster);
    EXPECT_EQ((*roster)->playersConstraint, MarketsPlayRosterConstraint::range(20, 25));
    ASSERT_EQ((*roster)->playersInRoster.size(), 1u);
    EXPECT_EQ((*roster)->playersInRoster[0].cost, 9);
    answer("v1/standard/action/roster/A/m2", 500, "{}");
    auto failed = first(releases.rosterInfo("A", "m2"));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(*failed);
}

TEST_F(MarketsStandardEndpoints, MovementListsPageByTheirCursorAndTheTeamsPageFollowsTheListType) {
    using T = MarketsPlayMovementsListType;
    // These services take the market before the division, while the path has the division first:
    // ("m1", "A") gives A/m1. Both are strings, so the compiler does not notice a swap. A missing
    // cursor still sends "lastId=" with nothing after it.
    const std::vector<std::pair<std::string, std::string>> paths{
        {MarketsPlayStandardMovementsService("m1", "A", T::movements).path(), "v1/standard/purchases/closed/A/m1?lastId="},
        {MarketsPlayStandardMovementsService("m1", "A", T::releasedPlayers).path(),
         "v1/standard/purchases/freeagency/A/m1?lastId="},
        {MarketsPlayStandardMovementsService("m1", "A", T::releasedPlayers, "x9").path(),
         "v1/standard/purchases/freeagency/A/m1?lastId=x9"},
        {MarketsPlayStandardTeamMovementsService("m1", "A", 12, T::movements).path(),
         "v1/standard/purchases/closed/team/A/m1/12?lastId="},
        {MarketsPlayStandardPlayerMovementsService("m1", "A", 9, T::releasedPlayers).path(),
         "v1/standard/purchases/freeagency/player/A/m1/9?lastId="},
    };
    for (const auto& [path, expected] : paths) EXPECT_EQ(path, expected);

    const std::string released = "v1/standard/purchases/freeagency/A/m1";
    answer(released, 200, R"({"oprs":[{"id":"a","pid":1,"tid":2}],"lstid":"x9"})");
    // The repository gets its list type from the service passed in, so the same class serves the
    // closed purchases and the released players.
    auto list = std::make_shared<MarketsPlayStandardMovementsNetworkRepository>(
        std::make_shared<MarketsPlayStandardMovementsService>("m1", "A", T::releasedPlayers));
    auto page = first(list->loadFirstPage());
    ASSERT_TRUE(page && page->isSuccess());
    EXPECT_EQ(page->value().size(), 1u);
    EXPECT_TRUE(list->hasMore());
    answer(released, 200, R"({"oprs":[{"id":"b"}]})");
    // The next page emits the whole list so far, not just the new rows: one row from the first
    // page and one from this make 2. It is a plain list, whereas loadFirstPage emits a result that
    // can fail.
    auto all = first(list->loadNextPage());
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 2u);
    EXPECT_FALSE(list->hasMore()) << "a page without a cursor is the last";
    auto sent = requestsTo(released);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].query, "lastId=");
    EXPECT_EQ(sent[1].query, "lastId=x9");

    answer("v1/standard/purchases/closed/team/A/m1/12", 200, R"({"oprs":[]})");
    // This repository is built for movements, so its team page must ask "closed" and not
    // "freeagency". The team page also starts with an empty cursor.
    auto closed = std::make_shared<MarketsPlayStandardMovementsNetworkRepository>(
        std::make_shared<MarketsPlayStandardMovementsService>("m1", "A", T::movements));
    auto team = first(closed->teamMovements("A", "m1", 12));
    ASSERT_TRUE(team && team->isSuccess());
    ASSERT_EQ(requestsTo("v1/standard/purchases/closed/team/A/m1/12").size(), 1u);
    EXPECT_EQ(requestsTo("v1/standard/purchases/closed/team/A/m1/12")[0].query, "lastId=");

    // The count is taken before both calls and compared after both, so a request from either one
    // would show. Each error is made on the device, with its own domain and code.
    const auto before = server.requests().size();
    auto refused = first(closed->deleteMovement("A", "m1", "a"));
    ASSERT_TRUE(refused && refused->isFailure());
    EXPECT_EQ(refused->error().domain(), "You can't delete operations in a standard market");
    EXPECT_EQ(refused->error().code(), 0);
    auto detail = first(closed->auctionDetail("A", "m1", "a"));
    ASSERT_TRUE(detail && detail->isFailure());
    EXPECT_EQ(detail->error().domain(), "Errore Generico");
    EXPECT_EQ(detail->error().code(), 1001);
    EXPECT_EQ(server.requests().size(), before) << "neither sends anything";
}

TEST_F(MarketsStandardEndpoints, WithALoginTheBearerTokenGoesAlong) {
    answer("v1/standard/action/A/m1", 200, R"({"mkt":{"id":"m1"}})");
    // As with the free agents, the temporary repository lasts until first() has returned.
    ASSERT_TRUE(first(std::make_shared<DefaultMarketsPlayStandardRepository>()->getItem("A", "m1")));
    auto sent = requestsTo("v1/standard/action/A/m1");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer T");
    EXPECT_EQ(sent[0].header("app_key"), testAppKey);
}

// No stored login at all.
using MarketsStandardWithoutLogin = MarketsStoreTest;

// A missing login must not hold a request back: the read and the change both go out, with the
// application key and no Authorization header at all.
TEST_F(MarketsStandardWithoutLogin, OnlyTheApplicationKeyIsSent) {
    server.route("/ms/market/v1/standard/action/A/m1", Route(200, {}, R"({"mkt":{"id":"m1"}})", "application/json"));
    server.route("/ms/market/v1/standard/action/free/A/m1", Route(200, {}, "[]", "application/json"));
    std::optional<MarketsPlayStandardItem> item;
    auto repository = std::make_shared<DefaultMarketsPlayStandardRepository>();
    // The callback writes into a local by reference, so the item is declared before the
    // subscription, which is disposed once the value has arrived.
    auto subscription = repository->getItem("A", "m1").subscribe([&](const MarketsPlayStandardItem& value) { item = value; });
    ASSERT_TRUE(pumpUntil([&] { return item.has_value(); }));
    subscription.dispose();
    std::optional<fnd::VoidResult> released;
    MarketsPlayStandardReleaseNetworkRepository releases;
    auto release =
        releases.releasePlayers({standardReleasable(1)}, {{1, 3}}, "A", "m1").subscribe([&](const fnd::VoidResult& value) {
            released = value;
        });
    ASSERT_TRUE(pumpUntil([&] { return released.has_value(); }));
    release.dispose();
    const auto sent = server.requests();
    // One request for the item and one for the release: nothing else, such as an attempt to log
    // in, is sent along the way.
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& request : sent) {
        EXPECT_EQ(request.header("app_key"), testAppKey) << request.path;
        EXPECT_FALSE(request.hasHeader("Authorization")) << request.path;
    }
}

TEST_F(MarketsStandardEndpoints, AFailedFirstPageEmptiesTheListAFailedNextPageKeepsItAndTheCursor) {
    using T = MarketsPlayMovementsListType;
    const std::string closed = "v1/standard/purchases/closed/A/m1";
    auto list = std::make_shared<MarketsPlayStandardMovementsNetworkRepository>(
        std::make_shared<MarketsPlayStandardMovementsService>("m1", "A", T::movements));
    // The first page leaves one row and the cursor "p2", the starting point for the two next pages
    // that follow.
    answer(closed, 200, R"({"oprs":[{"id":"a"}],"lstid":"p2"})");
    ASSERT_TRUE(first(list->loadFirstPage()));
    answer(closed, 500, R"({"code":"1"})");
    // The failure is not visible in the emitted value, which is the old list of one row. The
    // cursor stays at "p2", so a further call would send "lastId=p2" again.
    auto kept = first(list->loadNextPage());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 1u) << "a failed next page is swallowed";
    EXPECT_TRUE(list->hasMore()) << "asking again repeats the same page";
    EXPECT_FALSE(list->isLoading());
    EXPECT_EQ(requestsTo(closed).back().query, "lastId=p2");

    // "oprs" is missing altogether, which is read as no operations and not as a decoding failure.
    // Since "lstid" is there, more pages remain although the list did not grow.
    answer(closed, 200, R"({"lstid":"p3"})");
    auto none = first(list->loadNextPage());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->size(), 1u) << "a page without operations adds no rows";
    EXPECT_TRUE(list->hasMore()) << "but moves the cursor";

    answer(closed, 500, R"({"code":"1"})");
    // Unlike a next page, a failed first page reports its failure and clears both the row and the
    // cursor. The request carries an empty lastId although the cursor stood at "p3".
    auto failed = first(list->loadFirstPage());
    ASSERT_TRUE(failed && failed->isFailure());
    EXPECT_TRUE(list->items().empty());
    EXPECT_FALSE(list->hasMore());
    EXPECT_EQ(requestsTo(closed).back().query, "lastId=") << "a reload starts from the first page";
}
