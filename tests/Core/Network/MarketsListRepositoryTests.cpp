// The markets list loaded page by page from the loopback server.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "NetworkTestSupport.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Builds one reply with count markets numbered from first. page(20, 3, std::nullopt) holds m20,
// m21 and m22 and has no "lstid", which marks the last page.
std::string page(int first, int count, std::optional<std::string> cursor) {
    std::string body = R"({"mkts":[)";
    for (int i = 0; i < count; ++i) {
        if (i) body += ",";
        body += R"({"id":"m)" + std::to_string(first + i) + R"(","divis":"A","msDat":"202409011230"})";
    }
    body += "]";
    if (cursor) body += R"(,"lstid":")" + *cursor + "\"";
    return body + "}";
}

// Records what the repository sends while it loads, so the tests can check the sequence of loading
// changes and list sizes as well as the final state.
class MarketsListRepositoryTest : public NetworkTest {
protected:
    // Subscribes before any load starts, so no change is missed. The division "A" is the last part
    // of the routes used in the tests.
    std::shared_ptr<DefaultNetworkMarketsListRepository> make(MarketsListType type) {
        auto repository = std::make_shared<DefaultNetworkMarketsListRepository>(std::make_shared<MarketsListService>(type, "A"));
        subscriptions.push_back(repository->itemsObservable().subscribe(
            [this](const std::vector<MarketsListItem>& items) { sentCounts.push_back(items.size()); }));
        subscriptions.push_back(repository->loadingObservable().subscribe([this](bool l) { loading.push_back(l); }));
        return repository;
    }
    // Returns whether the completion was called, not whether the load succeeded: a server error
    // also gives true. Tests that care have to look at the items or at errorRelay.
    bool load(DefaultNetworkMarketsListRepository& repository, bool append) {
        bool done = false;
        repository.load(append, [&] { done = true; });
        return pumpUntil([&] { return done; });
    }
    // The subscriptions write into members of this fixture, so they are ended before the base
    // class tears down.
    void TearDown() override {
        for (auto& s : subscriptions) s.dispose();
        NetworkTest::TearDown();
    }

    std::vector<rx::Disposable> subscriptions;
    std::vector<std::size_t> sentCounts;
    std::vector<bool> loading;
};

TEST_F(MarketsListRepositoryTest, PagesWithTheServersCursor) {
    auto repository = make(MarketsListType::scheduled);
    server.route("/ms/market/v1/scheduled/A", Route(200, {}, page(0, 20, "c/1"), "application/json"));
    ASSERT_TRUE(load(*repository, false));
    EXPECT_EQ(repository->items().size(), 20u);
    EXPECT_EQ(repository->lastMarketId(), "c/1");
    // The cursor is also handed to the service, which puts it into the query of the next request.
    // The first request had none and sent an empty lastId.
    EXPECT_EQ(repository->service()->lastMarketId, "c/1");
    EXPECT_EQ(server.requests().back().query, "lastId=");
    // The text 202409011230 is read as 12:30 UTC on 1 September 2024, which is 1725193800 seconds.
    EXPECT_EQ(repository->items()[0].startingDate.timeIntervalSince1970(), 1725193800);

    server.route("/ms/market/v1/scheduled/A", Route(200, {}, page(20, 3, std::nullopt), "application/json"));
    repository->loadNextPage();
    // loadNextPage takes no completion, so the end is seen through isLoading. This relies on the
    // flag being true by the time the call returns; otherwise the wait would end at once.
    ASSERT_TRUE(pumpUntil([&] { return !repository->isLoading(); }));
    EXPECT_EQ(server.requests().back().query, "lastId=c%2F1") << "the cursor is percent-encoded";
    // The 3 new markets are added after the first 20, so the last one, m22, is at index 22.
    ASSERT_EQ(repository->items().size(), 23u);
    EXPECT_EQ(repository->items()[22].id, "m22");
    EXPECT_EQ(sentCounts.back(), 23u);
    EXPECT_FALSE(repository->lastMarketId());
    EXPECT_EQ(loading, (std::vector<bool>{true, false, true, false}));

    // The count is taken before the call and compared after the queues have run, so a request
    // started in error would show.
    auto requests = server.requestCount();
    repository->loadNextPage();
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(server.requestCount(), requests) << "nothing after the last page";
}

TEST_F(MarketsListRepositoryTest, FailureKeepsItemsAndCursorUntilTheNextSuccess) {
    auto repository = make(MarketsListType::expired);
    server.route("/ms/market/v1/expired/A", Route(200, {}, page(0, 2, "k"), "application/json"));
    ASSERT_TRUE(load(*repository, false));
    server.route("/ms/market/v1/expired/A", Route(400, {}, R"({"code":"MK9"})", "application/json"));
    // The completion runs on failure too. The items and the cursor "k" stay, so the same page can
    // be asked for again.
    ASSERT_TRUE(load(*repository, true));
    EXPECT_EQ(repository->items().size(), 2u);
    EXPECT_EQ(repository->lastMarketId(), "k");
    ASSERT_TRUE(repository->errorRelay.value());
    EXPECT_EQ(repository->errorRelay.value()->domain(), "Server error");

    // An empty page without a cursor, loaded without append, replaces the two items and clears
    // both the cursor and the earlier error. The empty list is also sent to subscribers.
    server.route("/ms/market/v1/expired/A", Route(200, {}, R"({"mkts":[]})", "application/json"));
    ASSERT_TRUE(load(*repository, false));
    EXPECT_TRUE(repository->items().empty());
    EXPECT_FALSE(repository->lastMarketId());
    EXPECT_FALSE(repository->errorRelay.value());
    EXPECT_EQ(sentCounts.back(), 0u);
}

TEST_F(MarketsListRepositoryTest, CallDuringALoadOnlyCallsItsCompletion) {
    auto repository = make(MarketsListType::current);
    Route slow(200, {}, page(0, 1, std::nullopt), "application/json");
    // The delay of 0.2 seconds keeps the first load running while the second call is made.
    slow.delaySeconds = 0.2;
    server.route("/ms/market/v1/currents/A", slow);
    bool first = false, second = false;
    repository->load(false, [&] { first = true; });
    repository->load(true, [&] { second = true; });
    EXPECT_TRUE(second) << "at once, on the calling thread";
    EXPECT_FALSE(first);
    ASSERT_TRUE(pumpUntil([&] { return first; }));
    EXPECT_EQ(server.requestCount(), 1u);
    // One start and one end: the refused call does not touch the loading state.
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
}

TEST_F(MarketsListRepositoryTest, ReplyAfterReleaseOnlyCallsTheCompletion) {
    auto repository = make(MarketsListType::current);
    server.route("/ms/market/v1/currents/A", Route(200, {}, page(0, 1, std::nullopt), "application/json"));
    bool done = false;
    repository->load(false, [&] { done = true; });
    // A weak pointer lets the test see the repository's end without prolonging its life. The
    // completion must still run afterwards, so a waiting caller is not left hanging.
    std::weak_ptr<DefaultNetworkMarketsListRepository> watch = repository;
    repository.reset();
    EXPECT_TRUE(watch.expired()) << "a running load does not keep the repository";
    ASSERT_TRUE(pumpUntil([&] { return done; }));
}

TEST(MarketsListItem, DefaultsOfAnEmptyRecord) {
    MarketsListItem item{MarketsListItemDTO{}};
    EXPECT_EQ(item.id, "");
    EXPECT_EQ(item.leagueId, "");
    EXPECT_EQ(item.division, "A");
    EXPECT_EQ(item.label, (MarketsItemLabel{"null", ""}));
    EXPECT_EQ(item.status, MarketsListItemStatus::running);
    EXPECT_EQ(item.marketsType, MarketsType::standard);
    MarketsListItemDTO paused;
    // Two of the four flags are set at once, yet the item takes a single status.
    paused.brks = MarketsListItemPauseDTO{true, false, true, false};
    EXPECT_EQ(MarketsListItem(paused).status, MarketsListItemStatus::pausedByMatchDay);
}

TEST(MarketsListItem, MarketKindFromItsNumber) {
    // A missing number, zero, a negative one and one past the last known kind all fall back to
    // standard instead of failing. The number 1 is standard in its own right.
    const std::pair<std::optional<std::int64_t>, MarketsType> cases[] = {
        {std::nullopt, MarketsType::standard},
        {0, MarketsType::standard},
        {-3, MarketsType::standard},
        {static_cast<std::int64_t>(marketsTypeCount) + 1, MarketsType::standard},
        {1, MarketsType::standard},
        {2, MarketsType::playerQuotation},
        {5, MarketsType::liveAuction},
        {9, MarketsType::admin},
        {10, MarketsType::hiddenReleases},
    };
    for (const auto& [raw, kind] : cases) {
        MarketsListItemDTO dto;
        dto.mType = raw;
        EXPECT_EQ(MarketsListItem(dto).marketsType, kind) << (raw ? std::to_string(*raw) : "absent");
    }
    // The kinds are numbered from 1 up to and including marketsTypeCount without gaps, and each
    // must convert back to the number it came from.
    for (std::int64_t raw = 1; raw <= static_cast<std::int64_t>(marketsTypeCount); ++raw) {
        ASSERT_TRUE(marketsTypeFromRaw(raw));
        EXPECT_EQ(toRaw(*marketsTypeFromRaw(raw)), raw);
    }
    // The number travels as a JSON number; a text fails the whole page.
    auto page = fnd::json::decode<MarketsListResponse>(R"({"mkts":[{"id":"a","mType":6},{"id":"b"}]})");
    ASSERT_TRUE(page.isSuccess());
    EXPECT_EQ(MarketsListItem(page.value().markets[0]).marketsType, MarketsType::sealedBid);
    EXPECT_TRUE(fnd::json::decode<MarketsListResponse>(R"({"mkts":[{"mType":"6"}]})").isFailure());
}

} // namespace
