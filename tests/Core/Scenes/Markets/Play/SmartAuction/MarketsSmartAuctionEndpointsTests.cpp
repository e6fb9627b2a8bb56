// The smart-auction endpoints on the wire (a loopback markets host): paths,
// methods, headers and bodies, the answers each repository hands on, the
// identifiers that cannot form a path, and the changes that never use a
// stored reply.
#include <gtest/gtest.h>

#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsSmartAuctionTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Rx.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using MarketsSmartList = MarketsPlaySmartAuctionMovementsListType;

// Adds a stored login to the smart-auction fixture and a helper for streams that end with an
// error. The host, the canned answers and the waiting helpers come from the base class.
class MarketsSmartAuctionEndpointsTest : public MarketsSmartAuctionTest {
protected:
    void SetUp() override {
        MarketsSmartAuctionTest::SetUp();
        // The token stored here is the one the first request must show as "Bearer T". It comes
        // after the base SetUp, which prepares what the login is stored in.
        storeLogin("league", "T");
    }

    // Every item request fails and leaves nothing stored for its URL.
    template <class T>
    std::optional<fnd::Error> endedWith(rx::Observable<T> stream) {
        // Waits for whichever comes first, an error or a value. A stream that wrongly delivers
        // then ends the wait at once and gives an empty optional, which the caller reports. The
        // callbacks write to these locals by reference, so the subscription is disposed before
        // they go out of scope.
        std::optional<fnd::Error> error;
        bool delivered = false;
        auto subscription = stream.subscribe([&](const T&) { delivered = true; }, [&](const fnd::Error& e) { error = e; });
        pumpUntil([&] { return error.has_value() || delivered; });
        subscription.dispose();
        return error;
    }
};

} // namespace

TEST_F(MarketsSmartAuctionEndpointsTest, EveryPathAsTheServerNamesIt) {
    using L = MarketsSmartList;
    // Each pair holds the path a service builds and the literal the server expects. Details that
    // are easy to break: the round, create and raise paths end in a slash and the others do not, a
    // movements request without a cursor still sends an empty lastId, and the movements services
    // take "m1" before "A" although the path has them the other way round.
    const std::vector<std::pair<std::string, std::string>> paths{
        {MarketsPlaySmartAuctionListService("A", "m1").path(), "v1/smartauction/action/open/A/m1"},
        {MarketsPlaySmartAuctionDetailService("A", "m1", "a7").path(), "v1/smartauction/action/open/detail/A/m1/a7"},
        {MarketsPlaySmartAuctionFreeAgentsService("A", "m1").path(), "v1/smartauction/action/freeagency/A/m1"},
        {MarketsPlaySmartAuctionCreateRoundService("A", "m1", 2).path(), "v1/smartauction/action/round/A/m1/2/"},
        {MarketsPlaySmartAuctionCreateService(http::HTTPMethod::post, "A", "m1", std::nullopt).path(),
         "v1/smartauction/action/open/A/m1/"},
        {MarketsPlaySmartAuctionRaiseService(http::HTTPMethod::post, "A", "m1", std::nullopt).path(),
         "v1/smartauction/action/raise-bid/A/m1/"},
        {MarketsPlaySmartAuctionRosterService("A", "m1").path(), "v1/smartauction/action/roster/A/m1"},
        {MarketsPlaySmartAuctionMovementsService("m1", "A", L::auctions).path(), "v1/smartauction/purchases/closed/A/m1?lastId="},
        {MarketsPlaySmartAuctionMovementsService("m1", "A", L::releasedPlayers, "x9").path(),
         "v1/smartauction/purchases/freeagency/A/m1?lastId=x9"},
        {MarketsPlaySmartAuctionPlayerMovementsService("m1", "A", 101, L::auctions).path(),
         "v1/smartauction/purchases/closed/player/A/m1/101?lastId="},
        {MarketsPlaySmartAuctionTeamMovementsService("m1", "A", 5, L::releasedPlayers).path(),
         "v1/smartauction/purchases/freeagency/team/A/m1/5?lastId="},
        {MarketsPlaySmartAuctionDeleteMovementService("A", "m1", "a7").path(), "v1/smartauction/action/cancel/A/m1/a7"},
        {MarketsPlaySmartAuctionClosedDetailService("A", "m1", "a7").path(), "v1/smartauction/action/closed/detail/A/m1/a7"},
        {MarketsPlaySmartAuctionReleasePlayersService(http::HTTPMethod::post, "A", "m1", std::nullopt).path(),
         "v1/smartauction/purchases/freeagency/A/m1"},
        // Outside values stay one segment, and the cursor one query value.
        {MarketsPlaySmartAuctionDetailService("A/B", "m 1", "a?7").path(),
         "v1/smartauction/action/open/detail/A%2FB/m%201/a%3F7"},
        {MarketsPlaySmartAuctionMovementsService("m1", "A", L::auctions, "a&b=c").path(),
         "v1/smartauction/purchases/closed/A/m1?lastId=a%26b%3Dc"},
    };
    for (const auto& [path, expected] : paths) EXPECT_EQ(path, expected);
}

TEST_F(MarketsSmartAuctionEndpointsTest, TheListAndTheDetailOnTheWire) {
    // The second auction carries nothing but its id, so the list must also accept an entry without
    // player, team, cost or end.
    answer("v1/smartauction/action/open/A/m1", 200,
           R"([{"id":"a1","pid":9,"tid":5,"cost":30,"eDate":"20240301090530"},{"id":"a2"}])");
    answer("v1/smartauction/action/open/detail/A/m1/a1", 200, R"({"id":"a1","pid":9,"tid":5,"cost":30,"abid":40})");
    DefaultMarketsPlaySmartAuctionListNetworkRepository list;
    auto auctions = first(list.auctions("A", "m1"));
    ASSERT_TRUE(auctions && auctions->isSuccess());
    ASSERT_EQ(auctions->value().size(), 2u);
    EXPECT_EQ(auctions->value()[0].id, "a1");
    EXPECT_EQ(auctions->value()[1].id, "a2");
    auto detail = first(list.auctionDetail("A", "m1", "a1"));
    ASSERT_TRUE(detail && detail->isSuccess());
    EXPECT_EQ(detail->value().autoBidValue, 40);

    // The copy is taken before the later calls, so it holds exactly the list and the detail
    // request, in that order, because each was waited for before the next began.
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "GET");
    // The services build only the part from "v1" on; the "/ms/market/" prefix is added when the
    // request is made.
    EXPECT_EQ(sent[0].path, "/ms/market/v1/smartauction/action/open/A/m1");
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer T");
    EXPECT_EQ(sent[0].header("app_key"), testAppKey);

    // A different first segment gives this request a URL of its own, so neither the canned answer
    // nor anything kept for "A" can stand in for the failure.
    answer("v1/smartauction/action/open/B/m1", 500, R"({"code":"X1"})");
    auto failed = first(list.auctions("B", "m1"));
    ASSERT_TRUE(failed && failed->isFailure());
    answer("v1/smartauction/action/open/C/m1", 200, "[]");
    auto none = first(list.auctions("C", "m1"));
    ASSERT_TRUE(none && none->isSuccess()) << "an empty list is no failure";

    // A detail that fails is a value, the stream goes on.
    NetworkMarketsPlaySmartAuctionRepository market;
    // No answer is registered for "zz", so whatever the host replies to an unknown path must
    // arrive as a failed result inside the stream and not as the stream's error.
    auto missing = first(market.fetchAuctionDetail("A", "m1", "zz"));
    ASSERT_TRUE(missing && missing->isFailure());
}

TEST_F(MarketsSmartAuctionEndpointsTest, TheItemEndsWithItsErrorAndStoresNothingThatFails) {
    NetworkMarketsPlaySmartAuctionRepository market;
    // The reply is nested: the id is read from the inner "mkt" object, while the remaining credits
    // come from "budg" beside it.
    answer("v1/smartauction/action/A/m1", 200, R"({"mkt":{"id":"m1","divis":"A","rnds":[]},"budg":50})");
    auto item = first(market.fetchItem("A", "m1"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, "m1");
    EXPECT_EQ(item->remainingCredits, 50);

    // Three ways to be unusable: valid JSON that lacks most of the keys of the good reply above,
    // text that is no JSON, and JSON cut off in the middle.
    const std::vector<std::string> bodies{R"({"mkt":{"id":"m2"}})", "not json", R"({"mkt":{"rnds":[)"};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Every body gets its own id, "bad0" to "bad2", so the check for a stored reply looks at a
        // URL that only this body was served on.
        const std::string path = "v1/smartauction/action/A/bad" + std::to_string(i);
        answer(path, 200, bodies[i]);
        // Unlike the auction detail, a failing item ends the stream with an error, which is why
        // endedWith is used here and not first.
        auto error = endedWith(market.fetchItem("A", "bad" + std::to_string(i)));
        EXPECT_TRUE(error) << bodies[i];
        EXPECT_FALSE(storedState(server.url(marketPath(path)))) << bodies[i];
    }
}

TEST_F(MarketsSmartAuctionEndpointsTest, CreateAndRaiseSendTheirBodiesAndNoStoredState) {
    const std::string createURL = server.url(marketPath("v1/smartauction/action/open/A/m1/"));
    // Seeds a reply with state 5 under the very URL the create uses, trailing slash included. The
    // change must not send that state, overwrite it, or fall back to its body when offline.
    storeState(createURL, 5, R"({"id":"old"})");
    answer("v1/smartauction/action/open/A/m1/", 200, R"({"id":"a9","tid":5,"cost":20})");
    answer("v1/smartauction/action/raise-bid/A/m1/", 200, R"({"id":"a7","tid":5,"cost":31})");
    // The fields map to the body checked below: 0 becomes "abid", {9, 20} the player's id and
    // cost, "r1" becomes "rndid". The empty last field must leave no key behind.
    MarketsPlaySmartAuctionCreateService create(http::HTTPMethod::post, "A", "m1",
                                                MarketsPlaySmartAuctionCreateRequest{0, {9, 20}, "r1", std::nullopt});
    auto created = run(create);
    ASSERT_TRUE(created && created->isSuccess());
    MarketsPlaySmartAuctionRaiseService raise(http::HTTPMethod::post, "A", "m1",
                                              MarketsPlaySmartAuctionRaiseRequest{0, {9, 31}, "a7", std::nullopt});
    auto raised = run(raise);
    ASSERT_TRUE(raised && raised->isSuccess());
    EXPECT_EQ(raised->value().cost, 31);

    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].path, "/ms/market/v1/smartauction/action/open/A/m1/");
    // The body is compared as text, so the order of the keys is part of the check as well as their
    // values.
    EXPECT_EQ(sent[0].body, R"({"abid":0,"plyr":{"id":9,"cost":20},"rndid":"r1"})");
    EXPECT_FALSE(sent[0].hasHeader("state"));
    EXPECT_EQ(sent[1].body, R"({"abid":0,"plyr":{"id":9,"cost":31},"auid":"a7"})");
    auto stored = storedState(createURL);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->state(), 5) << "the answer of a change is not stored";

    // Offline: the transport's failure, never the stored body.
    server.stop();
    // The same service objects run again. For the create a stored body exists, so a fallback to it
    // would show up as a success; the error's domain shows that the connection failed and not the
    // decoding or an HTTP status.
    auto offlineCreate = run(create);
    ASSERT_TRUE(offlineCreate && offlineCreate->isFailure());
    EXPECT_EQ(offlineCreate->error().domain(), fnd::Error::urlErrorDomain);
    auto offlineRaise = run(raise);
    ASSERT_TRUE(offlineRaise && offlineRaise->isFailure());
    EXPECT_EQ(offlineRaise->error().domain(), fnd::Error::urlErrorDomain);
}

TEST_F(MarketsSmartAuctionEndpointsTest, ACancelAnsweredFalseIsAFailure) {
    auto repository = std::make_shared<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository>(
        std::make_shared<MarketsPlaySmartAuctionMovementsService>("m1", "A", MarketsSmartList::auctions),
        MarketsSmartList::auctions);
    // The status is 200 in all three cancels, so only the body can decide: false is a refusal,
    // true a success, and an object where a plain boolean is expected is a failure too.
    answer("v1/smartauction/action/cancel/A/m1/a7", 200, "false");
    auto kept = first(repository->deleteMovement("A", "m1", "a7"));
    ASSERT_TRUE(kept && kept->isFailure());
    // Answering the same path again replaces the earlier answer, so the second cancel of "a7" sees
    // true.
    answer("v1/smartauction/action/cancel/A/m1/a7", 200, "true");
    auto cancelled = first(repository->deleteMovement("A", "m1", "a7"));
    ASSERT_TRUE(cancelled && cancelled->isSuccess());
    answer("v1/smartauction/action/cancel/A/m1/a8", 200, R"({"ok":true})");
    auto garbled = first(repository->deleteMovement("A", "m1", "a8"));
    ASSERT_TRUE(garbled && garbled->isFailure());
    auto sent = server.requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].method, "DELETE");
    EXPECT_EQ(sent[0].path, "/ms/market/v1/smartauction/action/cancel/A/m1/a7");
}

TEST_F(MarketsSmartAuctionEndpointsTest, ADotSegmentFailsBeforeSending) {
    NetworkMarketsPlaySmartAuctionRepository market;
    // In a URL path "." and ".." mean the current and the parent level, so as an id they would
    // make the request point at another path. Both must be stopped while the URL is formed.
    for (const char* id : {".", ".."}) {
        auto detail = first(market.fetchAuctionDetail("A", "m1", id));
        ASSERT_TRUE(detail && detail->isFailure()) << id;
        EXPECT_EQ(detail->error().code(), 404);
        // Finding the text at position 0 makes this a prefix check; what follows the prefix is
        // left open and only printed on failure.
        EXPECT_EQ(detail->error().domain().rfind("URL not valid: ", 0), 0u) << detail->error().domain();
    }
    auto dotted = first(market.fetchAuctionDetail("A", "m1", ".a"));
    ASSERT_TRUE(dotted && dotted->isFailure()) << "not routed, but sent";
    // The one request counted is that of ".a", an ordinary segment. The 404 of the two ids before
    // it was therefore made locally, without reaching the host.
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(MarketsSmartAuctionEndpointsTest, RoundsReleasesAndTheClosedDetail) {
    answer("v1/smartauction/action/round/A/m1/2/", 200, R"({"id":"r1","eDate":"202403101200"})");
    NetworkMarketsPlaySmartAuctionPurchaseRepository purchase;
    // The role Difensore has to turn into the segment 2 of the round's path; any other number
    // would miss the canned answer.
    auto round = first(purchase.getRound("A", "m1", MarketsPlayerRole::Difensore));
    ASSERT_TRUE(round && round->isSuccess());
    EXPECT_EQ(round->value().roundId, "r1");

    answer("v1/smartauction/purchases/freeagency/A/m1", 200, R"({"safal":[{"id":"x","pid":4}]})");
    MarketsPlaySmartAuctionReleasePlayersRepository release;
    // The two numbers of each player differ (7 and 20, then 3 and 9), so the body checked at the
    // end shows which of them is sent. The trailing underscore keeps the name from hiding the
    // helper first, which is called below.
    MarketsPlayReleasablePlayer first_{MarketsPlayer{}, 7, 20};
    first_.playerModel.id = 4;
    MarketsPlayReleasablePlayer second_{MarketsPlayer{}, 3, 9};
    second_.playerModel.id = 8;
    auto released = first(release.releasePlayers({first_, second_}, "A", "m1"));
    ASSERT_TRUE(released && released->isSuccess());
    answer("v1/smartauction/purchases/freeagency/B/m1", 200, "{}");
    auto refused = first(release.releasePlayers({first_}, "B", "m1"));
    ASSERT_TRUE(refused && refused->isFailure()) << "an answer without its list";

    // Both bids cost 30, so the price alone cannot pick the winner. Only the first, whose team 5
    // is also the auction's team, may be marked.
    answer("v1/smartauction/action/closed/detail/A/m1/a7", 200,
           R"({"auct":{"id":"a7","tid":5,"cost":30},"bids":[{"tid":5,"cost":30},{"tid":6,"cost":30}]})");
    auto repository = std::make_shared<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository>(
        std::make_shared<MarketsPlaySmartAuctionMovementsService>("m1", "A", MarketsSmartList::auctions),
        MarketsSmartList::auctions);
    auto closed = first(repository->auctionDetail("A", "m1", "a7"));
    ASSERT_TRUE(closed && closed->isSuccess());
    ASSERT_EQ(closed->value().bids.size(), 2u);
    EXPECT_TRUE(closed->value().bids[0].isWinningBid);
    EXPECT_FALSE(closed->value().bids[1].isWinningBid);

    auto sent = server.requests();
    // The round, the two releases and the closed detail make four requests, so index 1 is the
    // release for "A" with both players.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].path, "/ms/market/v1/smartauction/action/round/A/m1/2/");
    EXPECT_EQ(sent[1].method, "POST");
    EXPECT_EQ(sent[1].body, R"([{"id":4,"cost":7},{"id":8,"cost":3}])") << "release values, in the chosen order";
}
