// The movements lists page by page over a loopback server: a list's reloads
// and next pages with their cursor, the numbered reloads, and one team's or
// player's movements for the detail screens.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsSmartAuctionTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Platform/Rx/Rx.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using MarketsPagingList = MarketsPlaySmartAuctionMovementsListType;
// The service built in SetUp with "m1" and "A" asks for this path, with the two in the other
// order: A first, then m1.
const std::string marketsPagingPath = "v1/smartauction/purchases/closed/A/m1";

// Keeps one repository on the auctions list type for the tests of reloads and next pages. The
// other two tests build their own objects, because the list type or the team is part of the path
// they ask for.
class MarketsSmartAuctionPagingTest : public MarketsSmartAuctionTest {
protected:
    void SetUp() override {
        MarketsSmartAuctionTest::SetUp();
        storeLogin("league", "T");
        repository = std::make_shared<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository>(
            std::make_shared<MarketsPlaySmartAuctionMovementsService>("m1", "A", MarketsPagingList::auctions),
            MarketsPagingList::auctions);
    }
    // The page after a cursor ("" for the first).
    void page(const std::string& cursor, int status, const std::string& body, double delay = 0) {
        // Answers are keyed by path and query, so a cursor has its own answer. Routing the same
        // cursor again replaces the earlier one: in the failed page test c5 first gives 500 and
        // later 200.
        Route route(status, {}, body, "application/json");
        route.delaySeconds = delay;
        server.route(marketPath(marketsPagingPath) + "?lastId=" + cursor, route);
    }
    static std::vector<std::string> ids(const std::vector<MarketsPlayMovementDTO>& records) {
        std::vector<std::string> out;
        for (const auto& record : records) {
            const auto* id = record.json.find("id");
            // A record without an id, or with one that is not a string, becomes "?" instead of
            // being skipped, so the result keeps one entry per record and a comparison shows where
            // the odd one stands.
            out.push_back(id && id->asString() ? *id->asString() : "?");
        }
        return out;
    }

    std::shared_ptr<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository> repository;
};

// The lstid here is what makes a second page exist: the next request must carry c2. The second
// body has no lstid, which ends the paging.
const char* const marketsPagingFirst = R"({"auct":[{"id":"a1"},{"id":"a2"}],"lstid":"c2"})";
const char* const marketsPagingSecond = R"({"auct":[{"id":"a3"},{"id":"a4"},{"id":"a5"}]})";

} // namespace

TEST_F(MarketsSmartAuctionPagingTest, PagesFollowTheCursorUntilItEnds) {
    page("", 200, marketsPagingFirst);
    page("c2", 200, marketsPagingSecond);
    auto reloaded = first(repository->loadFirstPage());
    ASSERT_TRUE(reloaded && reloaded->isSuccess());
    EXPECT_EQ(ids(reloaded->value()), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_TRUE(repository->hasMore());
    EXPECT_FALSE(repository->isLoading());

    // A next page emits the whole list so far, not just what arrived: two records held plus three
    // new ones give five.
    auto all = first(repository->loadNextPage());
    ASSERT_TRUE(all);
    EXPECT_EQ(ids(*all), (std::vector<std::string>{"a1", "a2", "a3", "a4", "a5"}));
    EXPECT_FALSE(repository->hasMore());
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, marketPath(marketsPagingPath));
    // The first page sends the parameter with an empty value instead of leaving it out.
    EXPECT_EQ(sent[0].query, "lastId=");
    EXPECT_EQ(sent[1].query, "lastId=c2");
}

TEST_F(MarketsSmartAuctionPagingTest, AFailedPageKeepsTheListAndAFailedReloadEmptiesIt) {
    page("", 200, marketsPagingFirst);
    ASSERT_TRUE(first(repository->loadFirstPage()));
    page("c2", 200, R"({"auct":[{"id":"a3"},{"id":"a4"},{"id":"a5"}],"lstid":"c5"})");
    ASSERT_TRUE(first(repository->loadNextPage()));
    page("c5", 500, R"({"code":"X"})");
    // The failure comes out as a normal emission of the records already held. The cursor stays at
    // c5, so the next call can ask for the same page.
    auto kept = first(repository->loadNextPage());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 5u) << "a failed page is not reported";
    EXPECT_TRUE(repository->hasMore());
    EXPECT_FALSE(repository->isLoading());
    // The answer has no auct key, so a missing list has to count as zero records: five stay five
    // while the cursor goes from c5 to c9.
    page("c5", 200, R"({"lstid":"c9"})");
    auto again = first(repository->loadNextPage());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), 5u) << "a page without records still moves the cursor";
    EXPECT_EQ(server.requests().back().query, "lastId=c5") << "the same page asked again";
    EXPECT_TRUE(repository->hasMore());

    // Unlike a failed next page, a failed reload reports its failure, and it drops the records and
    // the cursor together, so paging cannot go on from the old list.
    page("", 500, R"({"code":"X"})");
    auto failed = first(repository->loadFirstPage());
    ASSERT_TRUE(failed && failed->isFailure());
    EXPECT_TRUE(repository->items().empty());
    EXPECT_FALSE(repository->hasMore());
}

TEST_F(MarketsSmartAuctionPagingTest, APageAnsweringAfterAReloadChangesNothing) {
    page("", 200, marketsPagingFirst);
    ASSERT_TRUE(first(repository->loadFirstPage()));
    // The delay of 0.3 s keeps this answer back until the reload below has finished.
    page("c2", 200, R"({"auct":[{"id":"late"}],"lstid":"late-cursor"})", 0.3);
    std::optional<std::vector<MarketsPlayMovementDTO>> latePage;
    // Subscribed by hand instead of through first(), so that the reload can start while this page
    // is still on its way.
    auto pending = repository->loadNextPage().subscribe([&](const auto& records) { latePage = records; });
    page("", 200, R"({"auct":[{"id":"b1"}],"lstid":"d1"})");
    auto reloaded = first(repository->loadFirstPage());
    ASSERT_TRUE(reloaded && reloaded->isSuccess());
    // The late page must have emitted before the list is checked; otherwise the checks below could
    // pass simply because its answer had not arrived yet.
    ASSERT_TRUE(pumpUntil([&] { return latePage.has_value(); }));
    pending.dispose();
    EXPECT_EQ(ids(repository->items()), (std::vector<std::string>{"b1"}));
    // The cursor has to belong to the reloaded list. Had late-cursor replaced d1, the next page
    // would continue the list that was thrown away.
    EXPECT_EQ(repository->service->lastId(), std::optional<std::string>("d1"));
    EXPECT_FALSE(repository->isLoading());
}

TEST_F(MarketsSmartAuctionPagingTest, TeamAndPlayerFirstPagesUseTheListType) {
    auto released = std::make_shared<MarketsPlaySmartAuctionClosedAuctionsNetworkRepository>(
        std::make_shared<MarketsPlaySmartAuctionMovementsService>("m1", "A", MarketsPagingList::releasedPlayers),
        MarketsPagingList::releasedPlayers);
    answer("v1/smartauction/purchases/freeagency/team/A/m1/5", 200, R"({"auct":[{"id":"r1","tid":5}],"lstid":"n"})");
    // An empty object is still a success, but its items are absent, not an empty list, so a caller
    // has to test them before reading.
    answer("v1/smartauction/purchases/freeagency/player/A/m1/101", 200, "{}");
    auto team = first(released->teamMovements("A", "m1", 5));
    ASSERT_TRUE(team && team->isSuccess());
    EXPECT_EQ(team->value().lastId, std::optional<std::string>("n"));
    EXPECT_EQ(team->value().items->size(), 1u);
    auto player = first(released->playerMovements("A", "m1", 101));
    ASSERT_TRUE(player && player->isSuccess());
    EXPECT_FALSE(player->value().items);
    EXPECT_TRUE(released->items().empty()) << "the list's own records are not touched";
    EXPECT_FALSE(released->hasMore());
}

TEST_F(MarketsSmartAuctionPagingTest, OneTeamsMovementsAccumulate) {
    // As the team's page shows them: the shared detail's paging over the market's endpoint (the
    // service held here too, so a page asked before the repository goes still runs).
    auto service = std::make_shared<MarketsPlaySmartAuctionTeamMovementsService>("m1", "A", 5, MarketsPagingList::auctions);
    auto detail = std::make_shared<DefaultMarketsPlaySmartAuctionMovementDetailNetworkRepository>(service, "eDate");
    const std::string path = marketPath("v1/smartauction/purchases/closed/team/A/m1/5");
    server.route(path + "?lastId=", Route(200, {}, marketsPagingFirst, "application/json"));
    server.route(path + "?lastId=c2", Route(500, {}, "", "application/json"));
    // No first page is loaded beforehand: with no cursor yet, the next page is the first one and
    // asks with an empty lastId.
    auto pageOne = first(detail->loadNextPage());
    ASSERT_TRUE(pageOne);
    EXPECT_EQ(ids(*pageOne), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_TRUE(detail->hasMore());
    auto failed = first(detail->loadNextPage());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->size(), 2u) << "a failed page emits the list so far";
    EXPECT_FALSE(detail->isLoading());
    server.route(path + "?lastId=c2", Route(200, {}, marketsPagingSecond, "application/json"));
    auto last = first(detail->loadNextPage());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->size(), 5u);
    EXPECT_FALSE(detail->hasMore()) << "the last page has no cursor";

    // Gone before the answer: an empty list.
    std::optional<std::vector<MarketsPlayMovementDTO>> empty;
    // The subscription is made while the repository exists and outlives it. The answer then has no
    // list to join, so the subscriber gets an empty one instead of the five records gathered
    // above.
    auto orphan = detail->loadNextPage().subscribe([&](const std::vector<MarketsPlayMovementDTO>& page) { empty = page; });
    detail.reset();
    pumpUntil([&] { return empty.has_value(); });
    orphan.dispose();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}
