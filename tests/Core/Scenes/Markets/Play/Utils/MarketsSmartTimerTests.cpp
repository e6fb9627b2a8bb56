// The clock of one running auction: the countdown on the server clock and
// the refresh ticks whose period follows the end, on the virtual clock.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsSmartAuctionTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlaySmartTimer.hpp"
#include "Platform/Rx/Rx.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

class MarketsSmartTimerTest : public MarketsSmartAuctionTest {
protected:
    // The id is fixed, so successive values read as updates of one auction in which only the end
    // or the winning bid changed.
    static MarketsPlaySmartAuctionDetail timerDetail(fnd::Date end, std::int64_t bid = 10) {
        MarketsPlaySmartAuctionDetail detail;
        detail.id = "a7";
        detail.winningBid = bid;
        detail.endDate = end;
        return detail;
    }
};

} // namespace

TEST_F(MarketsSmartTimerTest, TheRefreshPeriodByTheTimeLeft) {
    // The server clock is set an hour ahead of the device's. A timer that read the device clock
    // would be 3600 s off and miss the expected values.
    const auto now = fnd::Date::now() + 3600;
    setServerNow(now);
    // The pairs sit on both sides of each step: 30 s from a minute up, 10 s from 30 to 59, 5 s
    // from 6 to 29, 1 s from 1 to 5. At the end and 10 s past it the period is 10000, and two
    // minutes past it is 30 again.
    const std::vector<std::pair<double, std::int64_t>> cases{{7200, 30}, {60, 30}, {59, 10},   {30, 10},     {29, 5},   {6, 5},
                                                             {5, 1},     {1, 1},   {0, 10000}, {-10, 10000}, {-120, 30}};
    for (const auto& [left, period] : cases)
        EXPECT_EQ(MarketsPlaySmartTimer::refreshInterval(now + left), period) << left << " s left";
    EXPECT_EQ(MarketsPlaySmartTimer::refreshInterval(0.7), 10000) << "part of a second is no second";
}

TEST_F(MarketsSmartTimerTest, TheCountdownRunsOnAndRestartsOnlyForANewEnd) {
    const auto now = fnd::Date::now() + 3600;
    setServerNow(now);
    rx::BehaviorRelay<MarketsPlaySmartAuctionDetail> relay(timerDetail(now + 10));
    MarketsPlaySmartTimer timer(relay);
    std::vector<double> left;
    auto subscription = timer.timer.subscribe([&](double seconds) { left.push_back(seconds); });
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(left, (std::vector<double>{10, 10})) << "two values at once";
    dispatch::TestMode::advance(1);
    EXPECT_EQ(left, (std::vector<double>{10, 10, 9}));

    // Only the bid differs, so no value is emitted and the next second gives 8, still counted from
    // the first start.
    relay.accept(timerDetail(now + 10, 30));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(left.size(), 3u) << "the same end keeps the running countdown";
    dispatch::TestMode::advance(1);
    EXPECT_EQ(left.back(), 8);

    // Two virtual seconds have passed, so an end 40 s after the start leaves 38. The restart again
    // emits two values, which makes six in all.
    relay.accept(timerDetail(now + 40));
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(left.size(), 6u);
    EXPECT_EQ(left[4], 38);
    EXPECT_EQ(left[5], 38);
    // One second adds one value; an old ticker still running beside the new one would make it
    // eight.
    dispatch::TestMode::advance(1);
    EXPECT_EQ(left.size(), 7u) << "the old ticker is gone";

    // Three seconds have passed by now, so this end is already a second behind and the countdown
    // starts below zero.
    relay.accept(timerDetail(now + 2));
    dispatch::TestMode::advance(5);
    EXPECT_LT(left.back(), 0) << "it goes on past the end";
    subscription.dispose();
}

TEST_F(MarketsSmartTimerTest, TheRefreshTicksRestartOnlyForANewPeriod) {
    const auto now = fnd::Date::now() + 3600;
    setServerNow(now);
    rx::BehaviorRelay<MarketsPlaySmartAuctionDetail> relay(timerDetail(now + 45));
    MarketsPlaySmartTimer timer(relay);
    int ticks = 0;
    auto subscription = timer.refreshTimer.subscribe([&](const rx::Void&) { ++ticks; });
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(ticks, 1) << "the first at once";
    dispatch::TestMode::advance(10);
    EXPECT_EQ(ticks, 2) << "every 10 s with 45 s left";

    // At 10 s this end leaves 34 s, still in the 10 s band. The third tick therefore falls at 20
    // s, ten after the second, and the update itself causes none.
    relay.accept(timerDetail(now + 44, 12));
    dispatch::TestMode::advance(5);
    EXPECT_EQ(ticks, 2) << "the same period keeps its schedule";
    dispatch::TestMode::advance(5);
    EXPECT_EQ(ticks, 3);

    relay.accept(timerDetail(now + 34));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(ticks, 4) << "14 s left: a new period, a tick at once";
    dispatch::TestMode::advance(5);
    EXPECT_EQ(ticks, 5);
    subscription.dispose();
}
