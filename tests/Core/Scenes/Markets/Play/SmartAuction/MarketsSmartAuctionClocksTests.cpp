// The market state and the running-list refresher on the server clock,
// driven by the virtual clock.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionList.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/List/MarketsPlaySmartAuctionListRefresher.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsSmartAuctionTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Platform/Rx/Rx.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Builds items and auctions that carry little more than their dates, so that each outcome depends
// on the clock and the values a case sets.
class MarketsSmartAuctionClocksTest : public MarketsSmartAuctionTest {
protected:
    // The server is a day ahead of the device: only the server clock gives these answers.
    fnd::Date serverStart() const { return fnd::Date::now() + 86400; }

    static MarketsPlaySmartAuctionItem clocksItem(fnd::Date end, bool paused, std::vector<fnd::Date> roundEnds) {
        MarketsPlaySmartAuctionItem item;
        item.endDate = end;
        item.isPaused = paused;
        // Each round gets one role, the same for all; the cases differ only in when the rounds
        // end.
        for (auto roundEnd : roundEnds) item.rounds.push_back({roundEnd, {MarketsPlayerRole::Portiere}});
        return item;
    }
    static MarketsPlaySmartAuction clocksAuction(const std::string& id, fnd::Date end) {
        MarketsPlaySmartAuction auction;
        auction.id = id;
        auction.endingDate = end;
        return auction;
    }
};

} // namespace

TEST_F(MarketsSmartAuctionClocksTest, TheMarketStateOnTheServerClock) {
    using S = MarketsPlaySmartAuctionState;
    // Read once and shared by the clock and the cases, so that "ends now" means exact equality and
    // not a few microseconds either side.
    const auto now = serverStart();
    setServerNow(now);
    struct Case {
        const char* what;
        MarketsPlaySmartAuctionItem item;
        S state;
    };
    // The cases follow the order of precedence: the market's end beats the pause, and the pause
    // beats the rounds. An end equal to now counts as over, for the market and for a round alike,
    // while now + 1 is still open.
    const std::vector<Case> cases{
        {"ends now", clocksItem(now, false, {now + 100}), S::closed},
        {"ends now, paused", clocksItem(now, true, {now + 100}), S::closed},
        {"paused, every round ended", clocksItem(now + 100, true, {now - 10}), S::paused},
        {"only round ends now", clocksItem(now + 100, false, {now}), S::noRemainingRounds},
        {"no rounds", clocksItem(now + 100, false, {}), S::noRemainingRounds},
        {"a round still open", clocksItem(now + 100, false, {now - 5, now + 1}), S::running},
    };
    for (const auto& c : cases) EXPECT_EQ(c.item.state(), c.state) << c.what;

    // Without a server time the device's clock is the judge.
    clearServerClock();
    const auto device = fnd::Date::now();
    EXPECT_EQ(clocksItem(device + 10, false, {device + 5}).state(), S::running);
    // now - 1 lies almost a day ahead of the device. By the server's clock this market would be
    // closed; by the device's, both it and its round are still open.
    EXPECT_EQ(clocksItem(now - 1, false, {now - 2}).state(), S::running) << "the server's day ahead no longer counts";
}

TEST_F(MarketsSmartAuctionClocksTest, TheRefresherIntervalRoundsHalfAwayFromZero) {
    // The seconds left are rounded first and then matched: from 60 up gives 30, from 30 gives 10,
    // from 6 gives 5, and less gives 1. So 59.6 becomes 60 and gives 30, 59.4 becomes 59 and gives
    // 10, and 5.5 becomes 6 and gives 5. Time already past gives 1, never zero or less.
    const std::vector<std::pair<double, std::int64_t>> cases{{59.6, 30}, {29.4, 5}, {5.5, 5},   {3600, 30}, {60, 30},
                                                             {59.4, 10}, {30, 10},  {29.5, 10}, {6, 5},     {5.4, 1},
                                                             {0, 1},     {-2.5, 1}, {-400, 1}};
    for (const auto& [left, interval] : cases)
        EXPECT_EQ(MarketsPlaySmartAuctionListRefresher::refreshInterval(left), interval) << left;

    const auto now = fnd::Date::now();
    using Answer = fnd::Result<std::vector<MarketsPlaySmartAuction>>;
    // A failed result has no end to wait for and yields a far-off date, over 1e9 seconds ahead,
    // instead of an empty value.
    const auto distant = MarketsPlaySmartAuctionListRefresher::nextEnd(Answer(fnd::Error("x", 1)), now);
    EXPECT_GT(distant, now + 1e9);
    // "c" is past and drops out; of the two left, "b" is nearer than "a" at now + 50.
    EXPECT_EQ(MarketsPlaySmartAuctionListRefresher::nextEnd(
                  Answer(std::vector{clocksAuction("a", now + 50), clocksAuction("b", now), clocksAuction("c", now - 1)}), now),
              now)
        << "an auction ending now has not ended";
    // When all the auctions have ended, the answer is the same far-off date as for a failure.
    EXPECT_EQ(MarketsPlaySmartAuctionListRefresher::nextEnd(Answer(std::vector{clocksAuction("c", now - 1)}), now), distant);
}

TEST_F(MarketsSmartAuctionClocksTest, TheGatePassesOnlyWhilePurchaseIsEnabledAndIdle) {
    setServerNow(serverStart());
    MarketsPlaySmartAuctionListRefresher refresher;
    int asked = 0;
    auto subscription = refresher.refreshData.asObservable().subscribe([&](const rx::Void&) { ++asked; });
    dispatch::TestMode::runUntilIdle();

    refresher.externalRefresh.accept(rx::Void{});
    EXPECT_EQ(asked, 0) << "nothing passes before the first isPurchaseEnabled";
    refresher.isPurchaseEnabled.accept(false);
    refresher.externalRefresh.accept(rx::Void{});
    EXPECT_EQ(asked, 0);

    refresher.isPurchaseEnabled.accept(true);
    refresher.externalRefresh.accept(rx::Void{});
    EXPECT_EQ(asked, 1) << "the first passes at once";
    EXPECT_TRUE(refresher.isRefreshing.value());
    dispatch::TestMode::advance(0.1);
    refresher.externalRefresh.accept(rx::Void{});
    // This goes well past the half-second window, so the refresh was dropped and not just put off.
    dispatch::TestMode::advance(1);
    EXPECT_EQ(asked, 1) << "dropped while a fetch runs";

    // The result ends the fetch: a burst gives one now and the latest at the window's end.
    refresher.data.accept(std::vector<MarketsPlaySmartAuction>{});
    // Accepting a result does two things at once: it opens the gate again and stamps the refresh
    // date with the server's time.
    EXPECT_FALSE(refresher.isRefreshing.value());
    ASSERT_TRUE(refresher.lastRefreshDate.value());
    EXPECT_EQ(*refresher.lastRefreshDate.value(), TimerManager::shared().serverNow());
    refresher.externalRefresh.accept(rx::Void{});
    EXPECT_EQ(asked, 2);
    // A failure ends the fetch just as a list does; otherwise one bad reply would block the
    // refreshes after it.
    refresher.data.accept(fnd::Error("x", 1));
    refresher.externalRefresh.accept(rx::Void{});
    refresher.data.accept(fnd::Error("x", 1));
    refresher.externalRefresh.accept(rx::Void{});
    EXPECT_EQ(asked, 2) << "within the window";
    // Two refreshes were asked for inside the window, yet only one comes out at its end.
    dispatch::TestMode::advance(0.5);
    EXPECT_EQ(asked, 3) << "the latest at the end of the window";
    // The subscriber writes to a local by reference, so it is cut off before that local goes.
    subscription.dispose();
}

TEST_F(MarketsSmartAuctionClocksTest, TimedRefreshesFollowTheNearestEnd) {
    const auto start = serverStart();
    setServerNow(start);
    MarketsPlaySmartAuctionListRefresher refresher;
    int asked = 0;
    auto subscription = refresher.refreshData.asObservable().subscribe([&](const rx::Void&) { ++asked; });
    dispatch::TestMode::runUntilIdle();
    refresher.isPurchaseEnabled.accept(true);
    dispatch::TestMode::advance(3);
    EXPECT_EQ(asked, 0) << "nothing on time before the first result";

    // 20 s left: a 5 s interval; no refresh 5 s after the result, one at 6 s.
    refresher.data.accept(std::vector{clocksAuction("a", start + 23), clocksAuction("b", start + 2)});
    for (int second = 1; second <= 5; ++second) {
        dispatch::TestMode::advance(1);
        EXPECT_EQ(asked, 0) << second << " s after the result";
    }
    dispatch::TestMode::advance(1);
    EXPECT_EQ(asked, 1);
    // The fetch answers with nothing running: every 30 s from then on.
    refresher.data.accept(std::vector<MarketsPlaySmartAuction>{});
    // With no end ahead the interval is the longest, 30 s, and it must be exceeded, not just
    // reached: the refresh comes at 31 s.
    dispatch::TestMode::advance(30);
    EXPECT_EQ(asked, 1);
    dispatch::TestMode::advance(1);
    EXPECT_EQ(asked, 2);
    subscription.dispose();
}

TEST_F(MarketsSmartAuctionClocksTest, WithoutServerTimeOnlyOutsideRefreshesPass) {
    // No server time is set in this test, unlike the others that drive the refresher.
    MarketsPlaySmartAuctionListRefresher refresher;
    int asked = 0;
    auto subscription = refresher.refreshData.asObservable().subscribe([&](const rx::Void&) { ++asked; });
    refresher.isPurchaseEnabled.accept(true);
    refresher.externalRefresh.accept(rx::Void{});
    EXPECT_EQ(asked, 1);
    refresher.data.accept(std::vector<MarketsPlaySmartAuction>{});
    EXPECT_FALSE(refresher.lastRefreshDate.value()) << "the clock is silent";
    // 120 s is four times the longest interval, so a timed refresh would have shown by now.
    dispatch::TestMode::advance(120);
    EXPECT_EQ(asked, 1);
    subscription.dispose();
}
