// The server clock's derived values: countdowns, phase flags and deadline
// timers over a stored timer in a real database, the clock stream on the
// virtual clock, and the clock's repository.
#include <gtest/gtest.h>

#include <vector>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/Timer/ServerClockTicker.hpp"
#include "Core/Manager/Timer/TimerDefaultRepository.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Scenes/Shared/Live/LiveInfo.hpp"
#include "Platform/Rx/Observable.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

// 2024-10-01 12:00:00 UTC.
const fnd::Date timerNoon = fnd::Date::fromTimeIntervalSince1970(1727784000);

std::shared_ptr<RLM_Timer> makeTimer(std::int64_t season, std::int64_t day, double deadlineMilliseconds,
                                     std::string liveEnd = "2024-10-01T12:00:00") {
    auto timer = std::make_shared<RLM_Timer>();
    timer->id_stagione = season;
    timer->giornata = day;
    timer->t_data = static_cast<std::int64_t>(timerNoon.timeIntervalSince1970());
    timer->termine_inserimento = deadlineMilliseconds;
    timer->data_fine_turno = std::move(liveEnd);
    return timer;
}

const ui::Color timerCalm(0 / 255.0, 170 / 255.0, 229 / 255.0);
const ui::Color timerWarning(240 / 255.0, 71 / 255.0, 71 / 255.0);

class TimerManagerTest : public ShellTest {
protected:
    // The stored timer is applied, so the server's now is its `t_data`.
    void anchor(const std::shared_ptr<RLM_Timer>& timer) {
        store(timer);
        TimerManager::shared().apply(*timer);
    }
    // A login in league 7 whose line-ups close `minutes` before the deadline.
    void closingMargin(std::int64_t minutes) {
        auto login = std::make_shared<RLM_Login>();
        login->id = 1;
        login->id_lega = 7;
        auto lineUp = std::make_shared<RLM_DrovoOpzioni_OpzioniFormazioni>();
        lineUp->id_lega = 7;
        lineUp->chiusura = minutes;
        auto options = std::make_shared<RLM_DrovoOpzioni>();
        options->id_lega = 7;
        options->opzioni_formazioni = lineUp;
        store(login, options);
    }
};

TEST_F(TimerManagerTest, CountdownTextsFollowTheLargestUnitAndKeepMinusSigns) {
    setServerNow(timerNoon);
    struct Case {
        double remaining;
        const char* text;
    };
    const Case cases[] = {
        {0, "0s"},
        {86'400 + 3 * 3'600 + 20 * 60, "1g 3h"},
        {3 * 3'600, "3h 0m"},
        {5 * 60 + 3, "5m 3s"},
        {59.9, "59s"},
        {-(5 * 60 + 3), "-5m -3s"},
        {-2 * 86'400, "-2g 0h"},
    };
    for (const auto& c : cases) {
        auto countdown = TimerManager::shared().timerDate(timerNoon + c.remaining, 36, 2);
        ASSERT_TRUE(countdown) << c.text;
        EXPECT_EQ(countdown->description, c.text);
    }
    auto late = TimerManager::shared().timerDate(timerNoon - (5 * 60 + 3), 36, 2);
    EXPECT_EQ(late->minute, -5);
    EXPECT_EQ(late->second, -3);
    EXPECT_EQ(late->color, timerWarning);
    EXPECT_EQ(late->setLineupColor, assetColor("error"));
}

TEST_F(TimerManagerTest, RingAngleAndColoursFollowTheScaleAndTheWarning) {
    setServerNow(timerNoon);
    auto& clock = TimerManager::shared();
    EXPECT_DOUBLE_EQ(clock.timerDate(timerNoon + 40 * 3'600, 36, 2)->angle, 360);
    EXPECT_DOUBLE_EQ(clock.timerDate(timerNoon + 18 * 3'600, 36, 2)->angle, 180);
    EXPECT_DOUBLE_EQ(clock.timerDate(timerNoon + 36 * 3'600, 36, 2)->angle, 360);

    auto calm = clock.timerDate(timerNoon + 2 * 3'600 + 1, 36, 2);
    EXPECT_EQ(calm->color, timerCalm);
    EXPECT_EQ(calm->setLineupColor, assetColor("onPrimary").withAlpha(0.3));
    // Exactly at the threshold the warning has begun.
    EXPECT_EQ(clock.timerDate(timerNoon + 2 * 3'600, 36, 2)->color, timerWarning);
}

TEST_F(TimerManagerTest, NothingIsCountedWhileTheServerTimeIsUnknown) {
    auto& clock = TimerManager::shared();
    anchor(makeTimer(2024, 7, 3'600'000));
    resetServerClock();
    EXPECT_FALSE(clock.serverNow());
    EXPECT_FALSE(clock.timerDate(timerNoon, 36, 2));
    EXPECT_FALSE(clock.deadlineTimer());
    EXPECT_FALSE(clock.serverDates());
    EXPECT_EQ(clock.matchdayPhase(), MatchdayPhase{});
    EXPECT_FALSE(clock.isLiveEnded());
}

TEST_F(TimerManagerTest, DeadlineTimersWarnAtTheirOwnThresholds) {
    // 90 minutes to the deadline: under 2 hours, over 15 minutes.
    anchor(makeTimer(2024, 7, 90 * 60'000.0));
    auto& clock = TimerManager::shared();
    auto deadline = clock.deadlineTimer();
    auto setLineup = clock.setLineupDeadlineTimer();
    ASSERT_TRUE(deadline && setLineup);
    EXPECT_EQ(deadline->description, "1h 30m");
    EXPECT_EQ(deadline->color, timerWarning);
    EXPECT_EQ(setLineup->color, timerCalm);
    EXPECT_DOUBLE_EQ(deadline->angle, 90.0 / (36 * 60) * 360);

    // The league's closing margin moves the target: 30 minutes earlier.
    closingMargin(30);
    EXPECT_EQ(clock.deadlineTimer()->description, "1h 0m");
}

TEST_F(TimerManagerTest, PhaseFlagsCountADeadlineEqualToNowAsPassed) {
    auto& clock = TimerManager::shared();
    // Deadline now, live end now.
    anchor(makeTimer(2024, 7, 0));
    EXPECT_EQ(clock.matchdayPhase(), (MatchdayPhase{true, true, true}));
    EXPECT_TRUE(clock.isLiveEnded());

    // Deadline in an hour, closing 60 minutes before it: closed but not ended.
    anchor(makeTimer(2024, 7, 3'600'000, "2024-10-01T12:00:01"));
    closingMargin(60);
    EXPECT_EQ(clock.matchdayPhase(), (MatchdayPhase{false, true, false}));
    EXPECT_FALSE(clock.isLiveEnded());
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(clock.matchdayPhase().liveEnded);
    EXPECT_TRUE(clock.isLiveEnded());

    // An unreadable end of the live phase never ends it.
    anchor(makeTimer(2024, 7, 0, "1 ottobre"));
    EXPECT_EQ(clock.matchdayPhase(), (MatchdayPhase{true, true, false}));
    EXPECT_FALSE(clock.isLiveEnded());
    EXPECT_FALSE(clock.serverDates()->liveEndDate);
    // A readable one again is read: the end of the live phase follows the stored text.
    anchor(makeTimer(2024, 7, 0, "2024-10-01T12:00:05"));
    ASSERT_TRUE(clock.serverDates()->liveEndDate);
    EXPECT_EQ(*clock.serverDates()->liveEndDate, timerNoon.addingTimeInterval(5));
    EXPECT_FALSE(clock.isLiveEnded());
}

// The live state reads the stored timer and options once: its flags are the
// phase's and its countdown the deadline's, closing margin included, before the
// closing, between it and the deadline and after the live end.
TEST_F(TimerManagerTest, TheLiveStateIsThePhaseWithTheDeadlineCountdown) {
    auto& clock = TimerManager::shared();
    // The deadline at 14:00, closing 45 minutes before it; the matchday ends at 15:00.
    anchor(makeTimer(2024, 7, 2 * 3'600'000, "2024-10-01T15:00:00"));
    closingMargin(45);
    struct Case {
        double after; // seconds since the last case
        bool live, waiting, ended;
        int minute; // of the countdown to 13:15 (-2h 45m at 16:00)
    } cases[] = {{0, false, false, false, 15},
                 {5'400, false, true, false, -15},
                 {1'800, true, true, false, -45},
                 {7'200, true, true, true, -45}};
    for (const auto& c : cases) {
        dispatch::TestMode::advance(c.after);
        auto live = LiveInfo::current();
        ASSERT_TRUE(live);
        SCOPED_TRACE(live->timerInfo.description);
        EXPECT_EQ(live->isLive, c.live);
        EXPECT_EQ(live->isWaitingForLive, c.waiting);
        EXPECT_EQ(live->liveEnded, c.ended);
        EXPECT_EQ(live->timerInfo.minute, c.minute);
        EXPECT_EQ(live->timerInfo, *clock.deadlineTimer());
    }
}

TEST_F(TimerManagerTest, TheLatestTimerIsTheHighestSeasonWhateverTheOrderStored) {
    // The later season stored first, with a deadline an hour away; the older one has none left.
    store(makeTimer(2025, 3, 3'600'000));
    store(makeTimer(2024, 38, 0));
    setServerNow(timerNoon);
    auto& clock = TimerManager::shared();
    EXPECT_EQ(clock.deadlineTimer()->description, "1h 0m");
    EXPECT_FALSE(clock.matchdayPhase().deployEnded);

    TimerDefaultRepository repository;
    clock.apply(*makeTimer(2025, 3, 0));
    EXPECT_EQ(repository.currentDay(), 3);
    EXPECT_EQ(repository.matchdayPhase(), clock.matchdayPhase());
    EXPECT_EQ(repository.serverDates()->deployEndDate, timerNoon + 3'600);
}

TEST_F(TimerManagerTest, TheClockStreamSendsTwoDatesAtOnceThenOneASecond) {
    auto ticker = serverClockTicker();
    std::vector<fnd::Date> first;
    auto subscription = ticker.subscribe([&](const fnd::Date& date) { first.push_back(date); });
    dispatch::TestMode::runUntilIdle();
    dispatch::TestMode::advance(3);
    EXPECT_TRUE(first.empty()) << "no dates before the server time is known";

    setServerNow(timerNoon);
    dispatch::TestMode::advance(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], timerNoon + 1);

    // A second subscriber shares the running timer: it hears the next tick only.
    std::vector<fnd::Date> second;
    auto other = ticker.subscribe([&](const fnd::Date& date) { second.push_back(date); });
    dispatch::TestMode::advance(1);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second.size(), 1u);
    subscription.dispose();
    other.dispose();

    // After everyone left, a new subscriber starts a new timer: two dates at once.
    std::vector<fnd::Date> third;
    auto fresh = ticker.subscribe([&](const fnd::Date& date) { third.push_back(date); });
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0], third[1]);
    dispatch::TestMode::advance(1);
    EXPECT_EQ(third.size(), 3u);
    EXPECT_EQ(third[2], third[0] + 1);
    fresh.dispose();
}

} // namespace
} // namespace drovo::test
