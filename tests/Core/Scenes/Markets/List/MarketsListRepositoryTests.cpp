// The markets list pages, decoded and converted, and the repositories that
// load them: the network one against the loopback server, the mock on the
// virtual clock.
#include <gtest/gtest.h>

#include "Core/Network/NetworkTestSupport.hpp"
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Rx/Rx.hpp"
#include "tests/Core/Scenes/Markets/List/MockMarketsListRepository.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Writes a page by hand: prefix "s", count 2 and cursor "k1" give
// {"mkts":[{"id":"s0"},{"id":"s1"}],"lstid":"k1"}. Without a cursor the lstid key is left out
// altogether, which marks the last page. The prefix in the ids lets a test tell which reply a
// market came from. Texts are not escaped, so pass plain ones.
std::string marketsListPage(const std::string& prefix, int count, std::optional<std::string> cursor) {
    std::string body = R"({"mkts":[)";
    for (int i = 0; i < count; ++i) {
        if (i) body += ",";
        body += R"({"id":")" + prefix + std::to_string(i) + R"("})";
    }
    body += "]";
    if (cursor) body += R"(,"lstid":")" + *cursor + "\"";
    return body + "}";
}

// Runs the network repository against the loopback server and records the lists it publishes, so a
// test can check what was shown along the way as well as the final items.
class MarketsListLoadTest : public NetworkTest {
protected:
    // Makes a repository for division A and subscribes before handing it back, so the lists
    // published by the test's first load are recorded too. Nothing is requested here; a test
    // starts the load with changeListType() or refresh().
    std::shared_ptr<DefaultNetworkMarketsListRepository> make(MarketsListType type) {
        auto repository = std::make_shared<DefaultNetworkMarketsListRepository>(std::make_shared<MarketsListService>(type, "A"));
        bag.push_back(repository->itemsObservable().subscribe(
            [this](const std::vector<MarketsListItem>& items) { published.push_back(items); }));
        return repository;
    }
    // Reduces items to their ids, which is enough to check order, duplicates and origin, and keeps
    // failure messages short.
    static std::vector<std::string> ids(const std::vector<MarketsListItem>& items) {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item.id);
        return out;
    }
    // The subscriptions write into this fixture through the captured this, so they are disposed
    // before the base fixture is torn down and before published is destroyed.
    void TearDown() override {
        for (auto& d : bag) d.dispose();
        NetworkTest::TearDown();
    }
    std::vector<rx::Disposable> bag;
    std::vector<std::vector<MarketsListItem>> published;
};

} // namespace

TEST(MarketsListPages, ItemsTakeTheirDefaults) {
    // Test mode holds the clock still, so the now taken when the item is made equals the one read
    // in the checks below.
    dispatch::TestMode::enable();
    auto page = fnd::json::decode<MarketsListResponse>(R"({"mkts":[{}]})");
    ASSERT_TRUE(page.isSuccess());
    ASSERT_EQ(page.value().markets.size(), 1u);
    MarketsListItem item(page.value().markets[0]);
    EXPECT_EQ(item.id, "");
    EXPECT_EQ(item.division, "A");
    // A market without a label gets the text "null" as its title, four letters and not a missing
    // value, and an empty colour.
    EXPECT_EQ(item.label, (MarketsItemLabel{"null", ""}));
    EXPECT_EQ(item.status, MarketsListItemStatus::running);
    EXPECT_EQ(item.marketsType, MarketsType::standard);
    EXPECT_EQ(item.startingDate, fnd::Date::now()) << "the injected now";
    EXPECT_EQ(item.endingDate, fnd::Date::now());
    EXPECT_FALSE(page.value().lastMarketId);

    auto live = fnd::json::decode<MarketsListResponse>(
        R"({"mkts":[{"mType":5,"msDat":"202409011230","brks":{"abrkDp":false,"brkDp":true,"brk":true,"lbrk":false}}]})");
    ASSERT_TRUE(live.isSuccess());
    MarketsListItem paused(live.value().markets[0]);
    EXPECT_EQ(paused.marketsType, MarketsType::liveAuction);
    // The date text is read as year, month, day, hour and minute without separators, in UTC:
    // 202409011230 is 1 September 2024 at 12:30, or 1725193800 seconds.
    EXPECT_EQ(paused.startingDate.timeIntervalSince1970(), 1725193800) << "12:30 UTC";
    // Here brk and brkDp are true while abrkDp and lbrk are false, and that combination gives the
    // match day's pause.
    EXPECT_EQ(paused.status, MarketsListItemStatus::pausedByMatchDay);
    dispatch::TestMode::disable();
}

TEST(MarketsListPages, ABadPageFailsWhole) {
    // Four ways to fail: a kind sent as text, a break object with only one of its keys, no mkts
    // key, and no JSON at all. In the second body the first market is valid, yet it is not kept:
    // the error in the next one fails the whole page.
    for (const char* body :
         {R"({"mkts":[{"mType":"5"}]})", R"({"mkts":[{},{"brks":{"brk":true}}]})", R"({"lstid":"x"})", "not JSON"})
        EXPECT_TRUE(fnd::json::decode<MarketsListResponse>(body).isFailure()) << body;
}

TEST(MarketsListPages, LabelsAndTheSample) {
    auto label = fnd::json::decode<MarketsItemLabel>(R"({"title":"T"})");
    EXPECT_TRUE(label.isFailure()) << "both keys are required";
    const auto& sample = MarketsListItem::mock();
    // The addresses are compared, not the contents: mock() hands out one shared sample and does
    // not make a new one per call.
    EXPECT_EQ(&sample, &MarketsListItem::mock());
    EXPECT_EQ(sample.label.color, "#ff0000");
    EXPECT_EQ(sample.label.title.size(), 42u);
    EXPECT_EQ(sample.endingDate.timeIntervalSince1970() - sample.startingDate.timeIntervalSince1970(), 3600);
}

TEST_F(MarketsListLoadTest, PagingStopsWithoutACursorAndKeepsItAfterAFailure) {
    auto repository = make(MarketsListType::scheduled);
    server.route("/ms/market/v1/scheduled/A", Route(200, {}, marketsListPage("s", 2, "k1"), "application/json"));
    // The repository already has this type, but the call still loads the first page. It has to be
    // loading by the time the call returns, or the wait below would end before the request was
    // made.
    repository->changeListType(MarketsListType::scheduled);
    ASSERT_TRUE(pumpUntil([&] { return !repository->isLoading(); }));
    // A first page is asked with an empty lastId; the parameter is sent and not left out.
    EXPECT_EQ(server.requests().back().query, "lastId=");

    // The same path now answers 500, so the second request fails while the markets and the key of
    // the first page are in place.
    server.route("/ms/market/v1/scheduled/A", Route(500, {}, "", "application/json"));
    repository->loadNextPage();
    ASSERT_TRUE(pumpUntil([&] { return !repository->isLoading(); }));
    EXPECT_EQ(server.requests().back().query, "lastId=k1");
    EXPECT_EQ(repository->lastMarketId(), "k1") << "a failed page keeps the key";
    EXPECT_TRUE(repository->errorRelay.value());
    EXPECT_EQ(ids(repository->items()), (std::vector<std::string>{"s0", "s1"}));

    // The retry goes out with k1 again because the failure did not use it up. Its page is added
    // after s0 and s1, and having no cursor it ends the paging.
    server.route("/ms/market/v1/scheduled/A", Route(200, {}, marketsListPage("t", 1, std::nullopt), "application/json"));
    repository->loadNextPage();
    ASSERT_TRUE(pumpUntil([&] { return !repository->isLoading(); }));
    EXPECT_EQ(server.requests().back().query, "lastId=k1") << "the same page asked again";
    EXPECT_EQ(ids(repository->items()), (std::vector<std::string>{"s0", "s1", "t0"}));
    const auto sent = server.requestCount();
    repository->loadNextPage();
    // The queue is run until nothing is left before counting, so a request that was only scheduled
    // would still show up in the count.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(server.requestCount(), sent) << "no lstid: no next request";
}

TEST_F(MarketsListLoadTest, ARefreshWaitsForNoPageAndAFailedOneKeepsTheMarketsShown) {
    auto repository = make(MarketsListType::expired);
    server.route("/ms/market/v1/expired/A", Route(200, {}, marketsListPage("e", 2, "k1"), "application/json"));
    repository->changeListType(MarketsListType::expired);
    ASSERT_TRUE(pumpUntil([&] { return !repository->isLoading(); }));

    // A pull while the next page loads is over at once; that page still lands after the others.
    Route slow(200, {}, marketsListPage("f", 1, "k2"), "application/json");
    // The delay keeps the next page on its way while refresh() is called; with a quick answer the
    // two might not overlap.
    slow.delaySeconds = 0.2;
    server.route("/ms/market/v1/expired/A", slow);
    repository->loadNextPage();
    bool refreshed = false;
    repository->refresh([&] { refreshed = true; });
    // Checked straight after the call, with no pumping in between: during a load the refresh calls
    // back before it returns. It sends nothing, so the count below stays at 2, the first page and
    // the slow one.
    EXPECT_TRUE(refreshed);
    ASSERT_TRUE(pumpUntil([&] { return !repository->isLoading(); }));
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(server.requests().back().query, "lastId=k1");
    EXPECT_EQ(ids(repository->items()), (std::vector<std::string>{"e0", "e1", "f0"}));
    EXPECT_EQ(repository->lastMarketId(), "k2");

    // A failed refresh: the markets stay shown with its error, and there is no next page to ask.
    server.route("/ms/market/v1/expired/A", Route(500, {}, "", "application/json"));
    refreshed = false;
    repository->refresh([&] { refreshed = true; });
    ASSERT_TRUE(pumpUntil([&] { return refreshed; }));
    // The refresh asks for the first page again, with an empty lastId and not with k2.
    EXPECT_EQ(server.requests().back().query, "lastId=");
    EXPECT_TRUE(repository->errorRelay.value());
    EXPECT_EQ(ids(published.back()), (std::vector<std::string>{"e0", "e1", "f0"}));
    EXPECT_EQ(ids(repository->items()), ids(published.back()));
    // Unlike a failed next page, which keeps its key, a failed refresh leaves none. loadNextPage()
    // then has nothing to ask for until a later refresh succeeds, and the request count must not
    // move.
    EXPECT_FALSE(repository->lastMarketId());
    const auto sent = server.requestCount();
    repository->loadNextPage();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(server.requestCount(), sent);

    // The next refresh's page replaces them.
    server.route("/ms/market/v1/expired/A", Route(200, {}, marketsListPage("g", 1, std::nullopt), "application/json"));
    refreshed = false;
    repository->refresh([&] { refreshed = true; });
    ASSERT_TRUE(pumpUntil([&] { return refreshed; }));
    // The new page takes the place of e0, e1 and f0 and is not added after them; the success also
    // clears the error left by the failed refresh.
    EXPECT_EQ(ids(published.back()), (std::vector<std::string>{"g0"}));
    EXPECT_FALSE(repository->errorRelay.value());
}

TEST_F(MarketsListLoadTest, ASwitchDuringALoadShowsTheNewTypeOnly) {
    auto repository = make(MarketsListType::current);
    Route slow(200, {}, marketsListPage("c", 3, std::nullopt), "application/json");
    // The current list's answer is held back for 0.2 seconds so that the switch to the scheduled
    // type comes while it is still awaited.
    slow.delaySeconds = 0.2;
    server.route("/ms/market/v1/currents/A", slow);
    server.route("/ms/market/v1/scheduled/A", Route(200, {}, marketsListPage("s", 1, std::nullopt), "application/json"));
    // Records the loading values in order. Two calls to changeListType() give two true values, and
    // the only false is the one after the new type's page; a false from the abandoned load would
    // hide the indicator too early.
    std::vector<bool> loading;
    auto watch = repository->loadingObservable().subscribe([&](const bool& l) { loading.push_back(l); });
    repository->changeListType(MarketsListType::current);
    repository->changeListType(MarketsListType::scheduled);
    EXPECT_EQ(repository->listType(), MarketsListType::scheduled);
    // Waiting for loading to end is not enough by itself: the count of 2 makes sure that both
    // requests did reach the server.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 2 && !repository->isLoading(); }));
    EXPECT_EQ(ids(repository->items()), (std::vector<std::string>{"s0"}));
    // Goes through the lists published so far and not just the last one, so a current market shown
    // for a moment and then replaced would be caught.
    for (const auto& items : published)
        for (const auto& item : items) EXPECT_NE(item.id[0], 'c') << "a current market was shown";
    EXPECT_EQ(repository->service()->type, MarketsListType::scheduled);
    // Loading all along until the new type's page: never idle with no market in between.
    EXPECT_EQ(loading, (std::vector<bool>{true, true, false}));
    watch.dispose();
}

TEST_F(MarketsListLoadTest, DivisionAndRefresh) {
    auto repository = make(MarketsListType::current);
    // Setting the division changes the service straight away, so the refresh that follows asks
    // under B and the route is needed for that path only.
    repository->setCurrentDivision("B");
    EXPECT_EQ(repository->service()->division, "B") << "at once";
    server.route("/ms/market/v1/currents/B", Route(500, {}, "", "application/json"));
    bool refreshed = false;
    repository->refresh([&] { refreshed = true; });
    ASSERT_TRUE(pumpUntil([&] { return refreshed; })) << "after a failure too";

    // Watches the repository without keeping it alive. After reset() and the cleared bag it must
    // be gone although a refresh is still on its way, so the pending request may not own it.
    std::weak_ptr<DefaultNetworkMarketsListRepository> watch = repository;
    bool afterRelease = false;
    // The callback has to be held apart from the repository: it is called once the request ends,
    // even though the object that started it no longer exists. Without this a caller waiting for
    // the end of a refresh would wait for good.
    repository->refresh([&] { afterRelease = true; });
    repository.reset();
    bag.clear();
    EXPECT_TRUE(watch.expired());
    ASSERT_TRUE(pumpUntil([&] { return afterRelease; })) << "and after the repository went";
}

TEST(MarketsListMock, SampleItemsASecondLater) {
    dispatch::TestMode::enable();
    // The three results are used in turn by the first load, the next page and the refresh: three
    // items, two more, then an error.
    auto mock = std::make_shared<MockMarketsListRepository>(
        MarketsListType::expired, MockMarketsListRepository::DataLoadingResult::items(3),
        MockMarketsListRepository::DataLoadingResult::items(2), MockMarketsListRepository::DataLoadingResult::error());
    std::vector<std::size_t> counts;
    auto subscription =
        mock->itemsObservable().subscribe([&](const std::vector<MarketsListItem>& items) { counts.push_back(items.size()); });
    mock->changeListType(MarketsListType::current);
    EXPECT_EQ(mock->listType(), MarketsListType::expired) << "the mock keeps its type";
    // Both lists are empty: one comes on subscribing, the other when changeListType() starts the
    // load. The sample items are not there yet because the clock has not moved.
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 0}));
    // The mock answers after one second of virtual time; 1.01 goes just past it, and the idle run
    // then delivers what has become due.
    dispatch::TestMode::advance(1.01);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(counts.back(), 3u);
    mock->loadNextPage();
    dispatch::TestMode::advance(1.01);
    dispatch::TestMode::runUntilIdle();
    // The next page is added to the first, 3 + 2 = 5.
    EXPECT_EQ(counts.back(), 5u);
    bool done = false;
    mock->refresh([&] { done = true; });
    dispatch::TestMode::advance(1.01);
    dispatch::TestMode::runUntilIdle();
    // The refresh calls back although its result is an error, as the network repository does, and
    // the error is left in errorRelay.
    EXPECT_TRUE(done);
    ASSERT_TRUE(mock->errorRelay.value());
    EXPECT_EQ(*mock->errorRelay.value(), fnd::Error("Errore mock mercato", 1000));
    subscription.dispose();
    dispatch::TestMode::disable();
}
