// The quotation market's requests on the wire (a loopback markets host and a
// real store file): the item, the free agents completed from the stored
// players, the purchase and the release bodies (changes never sent with a
// stored state), one team's available purchases, the movement lists' paths
// and cursor, and a cancellation answered false.
#include <gtest/gtest.h>

#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationRepositories.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsQuotationTestSupport.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using MarketsQuotationEndpoints = MarketsQuotationTest;

// The quotation set here is what the purchase body later sends as the player's cost.
MarketsPlayGenericFreeAgent quotationAgent(std::int64_t id, std::int64_t quotation) {
    MarketsPlayGenericFreeAgent agent;
    agent.id = id;
    agent.playerName = "Player " + std::to_string(id);
    agent.currentQuotation = quotation;
    return agent;
}

// The id sits in the nested player model, while the release value, sent as the cost, sits on the
// outer record.
MarketsPlayReleasablePlayer quotationReleasable(std::int64_t id, std::int64_t value) {
    MarketsPlayReleasablePlayer player;
    player.playerModel.id = id;
    player.releaseValue = value;
    return player;
}

} // namespace

TEST_F(MarketsQuotationEndpoints, TheItemIsAskedForTheMarketAndAFailureEndsTheStream) {
    // Each answer is registered before the call that needs it. Here budg becomes the remaining
    // credits and prchs the limit of 3 operations.
    answer("v1/playerquotation/action/A/42", 200, R"({"mkt":{"id":"42","divis":"A"},"budg":80,"prchs":3})");
    auto repository = std::make_shared<DefaultMarketsPlayQuotationRepository>();
    auto item = first(repository->getItem("A", "42"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, "42");
    EXPECT_EQ(item->remainingCredits, 80);
    EXPECT_EQ(item->remainingOpertions, MarketsPlayRemainingOperations::limited(3));
    ASSERT_EQ(requestsTo("v1/playerquotation/action/A/42").size(), 1u);
    EXPECT_EQ(requestsTo("v1/playerquotation/action/A/42")[0].method, "GET");

    answer("v1/playerquotation/action/A/43", 500, R"({"code":"9","message":"no"})");
    // getItem emits a plain item, so a failure can only end the stream; the free agents and the
    // purchase below emit a result instead and report failure as a value.
    EXPECT_TRUE(endedWith(repository->getItem("A", "43")));
}

TEST_F(MarketsQuotationEndpoints, FreeAgentsKeepTheStoredPlayersInTheServersOrder) {
    // Stored as 12 then 10, the reverse of the server's list, so the order checked below can only
    // come from the answer.
    storePlayer(12, "Dodici", "D", 20);
    storePlayer(10, "Dieci", "A", 30);
    // The server sends bare ids; everything else about a player has to come from the store, so id
    // 11, which is not stored, is left out rather than listed half empty.
    answer("v1/playerquotation/action/freeagency/A/42", 200, "[10, 11, 12]");
    auto repository = std::make_shared<DefaultMarketsPlayQuotationRepository>();
    auto agents = first(repository->getFreeAgents("A", "42", false));
    ASSERT_TRUE(agents && agents->isSuccess());
    ASSERT_EQ(agents->value().size(), 2u) << "11 is not stored";
    EXPECT_EQ(agents->value()[0].id, 10);
    EXPECT_EQ(agents->value()[1].id, 12);

    // An answer that arrives once the repository is gone lists nobody.
    auto stream = repository->getFreeAgents("A", "42", false);
    // The stream does not keep its repository alive. Dropping the last owner before subscribing
    // gives a successful empty list, not a failure and not a stream without a value.
    repository.reset();
    auto late = first(stream);
    ASSERT_TRUE(late && late->isSuccess());
    EXPECT_TRUE(late->value().empty());

    answer("v1/playerquotation/action/freeagency/A/44", 404, R"({"code":"3"})");
    // The temporary repository lives until the end of this full expression, so it is still there
    // while first waits for the answer, unlike in the case above.
    auto failed = first(std::make_shared<DefaultMarketsPlayQuotationRepository>()->getFreeAgents("A", "44", false));
    ASSERT_TRUE(failed && failed->isFailure()) << "a failure arrives as a value";

    MarketsPlayQuotationItem item;
    // Each entry pairs a player id with a cost. Unknown 11 is skipped, and the rest keep the
    // item's order instead of being sorted by cost: 12 at 25, then 10 at 31.
    item.topPlayers = {{12, 25}, {11, 99}, {10, 31}};
    const auto tops = DefaultMarketsPlayQuotationRepository().topPlayers(item);
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops[0].first.id, 12);
    EXPECT_EQ(tops[0].second, 25);
    EXPECT_EQ(tops[1].first.id, 10);
}

TEST_F(MarketsQuotationEndpoints, APurchasePostsEachPlayerAtHisQuotationAndAnswersTheNewItem) {
    const std::string path = "v1/playerquotation/action/purchase/A/42";
    // Stores a state for exactly the address the purchase will use. Without it the missing state
    // header checked below would prove nothing.
    storeState(server.url(marketPath(path)), 5, R"({"budg":1})");
    answer(path, 200, R"({"mkt":{"id":"42"},"budg":40,"prchs":1})");
    DefaultMarketsPlayQuotationPurchaseCartRepository cart;
    auto bought = first(cart.purchase({quotationAgent(10, 30), quotationAgent(12, 20)}, "A", "42"));
    ASSERT_TRUE(bought && bought->isSuccess());
    EXPECT_EQ(bought->value().remainingCredits, 40);
    auto sent = requestsTo(path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // One entry per player, in cart order, with the cost taken from currentQuotation. The exact
    // string also fixes the key order.
    EXPECT_EQ(sent[0].body, R"([{"id":10,"cost":30},{"id":12,"cost":20}])");
    EXPECT_FALSE(sent[0].hasHeader("state"));

    // The same path now answers 400, and the error has to reach the cart as a failure, so a
    // refused purchase cannot pass for a new item.
    answer(path, 400, R"({"code":"12","message":"crediti"})");
    auto refused = first(cart.purchase({quotationAgent(10, 30)}, "A", "42"));
    ASSERT_TRUE(refused && refused->isFailure()) << "a server error is the stream's error, not an item";
}

TEST_F(MarketsQuotationEndpoints, AReleasePutsTheReleaseValuesAndDropsTheAnsweredItem) {
    const std::string path = "v1/playerquotation/action/free/A/42";
    answer(path, 200, R"({"budg":90})");
    MarketsPlayQuotationReleasePlayersRepository releases;
    // The ids are passed as 7 then 3, so the body below also shows that the players are not sorted
    // on the way.
    auto released = first(releases.releasePlayers({quotationReleasable(7, 15), quotationReleasable(3, 4)}, "A", "42"));
    ASSERT_TRUE(released && released->isSuccess());
    auto sent = requestsTo(path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(sent[0].body, R"([{"id":7,"cost":15},{"id":3,"cost":4}])");
    EXPECT_FALSE(sent[0].hasHeader("state"));

    // Status 200, but budg is a string where a number is needed. The caller never gets the item,
    // yet the answer must still decode for the release to count as done.
    answer(path, 200, R"({"budg":"90"})");
    auto undecoded = first(releases.releasePlayers({quotationReleasable(7, 15)}, "A", "42"));
    ASSERT_TRUE(undecoded && undecoded->isFailure());
}

TEST_F(MarketsQuotationEndpoints, OneTeamsAvailablePurchasesAreABareInteger) {
    answer("v1/playerquotation/action/purchase/A/42/12", 200, "3");
    // The service is built with the division and the market only; the team is supplied per call.
    MarketsPlayQuotationRulesAvailablePurchasesNetworkRepository repository(
        std::make_shared<MarketsPlayQuotationAvailablePurchasesService>("A", "42"));
    auto answered = first(repository.getPurchases(12));
    ASSERT_TRUE(answered && answered->isSuccess());
    EXPECT_EQ(answered->value(), 3);
    // getPurchases writes the team into the shared service before the request, which is how 12
    // ends up as the last part of the path.
    EXPECT_EQ(repository.service->teamId, 12);
    ASSERT_EQ(requestsTo("v1/playerquotation/action/purchase/A/42/12").size(), 1u);
}

TEST_F(MarketsQuotationEndpoints, MovementListsPageByTheirCursorAndTheTeamsPageFollowsTheListType) {
    using T = MarketsPlayMovementsListType;
    // The list services take the market id before the division, the delete service the division
    // before the market id, while every path puts the division first. Swapping two strings would
    // still compile, so these exact paths are the guard.
    const std::vector<std::pair<std::string, std::string>> paths{
        {MarketsPlayQuotationMovementsService("42", "A", T::movements).path(),
         "v1/playerquotation/purchases/closed/A/42?lastId="},
        {MarketsPlayQuotationMovementsService("42", "A", T::releasedPlayers, "c 1").path(),
         "v1/playerquotation/purchases/freeagency/A/42?lastId=c%201"},
        {MarketsPlayQuotationTeamMovementsService("42", "A", 7, T::releasedPlayers).path(),
         "v1/playerquotation/purchases/freeagency/team/A/42/7?lastId="},
        {MarketsPlayQuotationPlayerMovementsService("42", "A", 9, T::movements).path(),
         "v1/playerquotation/purchases/closed/player/A/42/9?lastId="},
        {MarketsPlayQuotationDeleteMovementService("A", "42", "m1").path(), "v1/playerquotation/action/cancel/A/42/m1"},
    };
    for (const auto& [path, expected] : paths) EXPECT_EQ(path, expected);

    // lstid is the cursor: its presence makes hasMore true, and its value is sent as lastId with
    // the next request.
    answer("v1/playerquotation/purchases/closed/A/42", 200, R"({"oprs":[{"id":"a","pid":1,"tid":2}],"lstid":"p2"})");
    auto list = std::make_shared<MarketsPlayQuotationMovementsNetworkRepository>(
        std::make_shared<MarketsPlayQuotationMovementsService>("42", "A", T::movements));
    auto page = first(list->loadFirstPage());
    ASSERT_TRUE(page && page->isSuccess());
    EXPECT_EQ(page->value().size(), 1u);
    EXPECT_TRUE(list->hasMore());
    // Replaces the first page's answer, since both pages share one path and differ only in the
    // query.
    answer("v1/playerquotation/purchases/closed/A/42", 200, R"({"oprs":[{"id":"b"}]})");
    auto all = first(list->loadNextPage());
    ASSERT_TRUE(all);
    // The next page emits the whole list so far, one movement from each page, and not just the new
    // one.
    EXPECT_EQ(all->size(), 2u);
    EXPECT_FALSE(list->hasMore()) << "a page without a cursor is the last";
    const auto sent = requestsTo("v1/playerquotation/purchases/closed/A/42");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].query, "lastId=");
    EXPECT_EQ(sent[1].query, "lastId=p2");

    // The repository remembers its list type: teamMovements names no type, yet asks the freeagency
    // path because the service was made for released players.
    auto released = std::make_shared<MarketsPlayQuotationMovementsNetworkRepository>(
        std::make_shared<MarketsPlayQuotationMovementsService>("42", "A", T::releasedPlayers));
    answer("v1/playerquotation/purchases/freeagency/team/A/42/7", 200, R"({"oprs":[]})");
    auto team = first(released->teamMovements("A", "42", 7));
    ASSERT_TRUE(team && team->isSuccess());
    EXPECT_EQ(requestsTo("v1/playerquotation/purchases/freeagency/team/A/42/7").size(), 1u);

    // The request itself succeeds with 200; it is the body false that has to be turned into a
    // failure.
    answer("v1/playerquotation/action/cancel/A/42/m1", 200, "false");
    auto kept = first(released->deleteMovement("A", "42", "m1"));
    ASSERT_TRUE(kept && kept->isFailure()) << "false: the server kept the movement";
    EXPECT_EQ(requestsTo("v1/playerquotation/action/cancel/A/42/m1")[0].method, "DELETE");
}
