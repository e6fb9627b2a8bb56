// Repeating and one-shot timers with invalidation.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "support/DispatchTestMode.hpp"

using dispatch::Clock;
using dispatch::Group;
using dispatch::Queue;
using dispatch::TestMode;
using dispatch::Timer;

namespace {

// These tests run on virtual time: a test steps the clock with TestMode::advance, so firing times
// can be compared exactly and no real waiting is involved.
class TimerLanes : public drovo::test::DispatchTestMode {
protected:
    // Time since the clock's start value, so a firing one second into the test reads as 1 whatever
    // startUptime is.
    double elapsed() const { return Clock::uptime() - TestMode::startUptime; }
};
// These tests use real threads and real time, so they wait on a Group with a timeout and count in
// atomics instead of advancing a clock.
class TimerThreads : public drovo::test::DispatchRealThreads {};

TEST_F(TimerLanes, RepeatingTimerFiresOnScheduleUntilInvalidated) {
    std::vector<double> firings;
    auto timer = Timer::scheduled(Queue::main(), 1.0, true, [&](Timer&) { firings.push_back(elapsed()); });
    TestMode::advance(3.5);
    // Due times are 1, 2 and 3; the next one, 4, lies beyond the 3.5 seconds advanced.
    EXPECT_EQ(firings, (std::vector<double>{1, 2, 3}));
    timer->invalidate();
    EXPECT_FALSE(timer->isValid());
    // Five more seconds pass the due times 4 to 8, so a timer that was still running would raise
    // the count.
    TestMode::advance(5);
    EXPECT_EQ(firings.size(), 3u);
}

TEST_F(TimerLanes, InvalidateFromItsOwnHandlerStopsIt) {
    int firings = 0;
    // The returned handle is dropped here, so the handler reaches its own timer through the
    // argument.
    Timer::scheduled(Queue::main(), 0.5, true, [&](Timer& timer) {
        if (++firings == 2) timer.invalidate();
    });
    // At a 0.5 second period, ten seconds have room for 20 firings; the second one, at 1.0, ends
    // the series.
    TestMode::advance(10);
    EXPECT_EQ(firings, 2);
}

TEST_F(TimerLanes, InvalidateDropsAFiringAlreadyQueued) {
    for (bool repeats : {true, false}) {
        TestMode::enable();
        // Declared ahead of the block below, which captures it by reference and runs after the
        // assignment, once time is advanced.
        std::shared_ptr<Timer> timer;
        int firings = 0;
        std::size_t pendingWhenInvalidated = 0;
        // Due at the same moment as the first firing but submitted earlier, so it
        // runs first, while the firing already waits in the lane.
        Queue::main()->asyncAfter(1.0, [&] {
            // Counted before the invalidation, to prove that the firing was waiting in the queue
            // and not merely still to be scheduled.
            pendingWhenInvalidated = TestMode::pendingCount();
            timer->invalidate();
        });
        timer = Timer::scheduled(Queue::main(), 1.0, repeats, [&](Timer&) { ++firings; });
        TestMode::advance(5);
        EXPECT_EQ(pendingWhenInvalidated, 1u) << "the firing was queued";
        EXPECT_EQ(firings, 0) << "repeats " << repeats;
    }
}

TEST_F(TimerLanes, OneShotTimerFiresOnceAndInvalidatesItself) {
    int firings = 0;
    auto timer = Timer::scheduled(Queue::global(), 2.0, false, [&](Timer&) { ++firings; });
    EXPECT_TRUE(timer->isValid());
    TestMode::advance(10);
    EXPECT_EQ(firings, 1);
    EXPECT_FALSE(timer->isValid());
}

TEST_F(TimerLanes, FireRunsNowAndKeepsTheSchedule) {
    std::vector<double> firings;
    auto timer = Timer::scheduled(Queue::main(), 1.0, true, [&](Timer&) { firings.push_back(elapsed()); });
    TestMode::advance(0.25);
    timer->fire();
    TestMode::advance(1);
    // The manual firing lands at 0.25 and the scheduled one stays at 1. Had fire() restarted the
    // period, the second entry would be 1.25.
    EXPECT_EQ(firings, (std::vector<double>{0.25, 1}));
    timer->invalidate();
    // Firing an invalidated timer by hand does nothing, so the count stays at two.
    timer->fire();
    EXPECT_EQ(firings.size(), 2u);
}

TEST_F(TimerLanes, ForgottenTimerKeepsFiringAndReleasesItsHandlerOnInvalidate) {
    auto witness = std::make_shared<int>(0);
    std::weak_ptr<int> watch = witness;
    std::weak_ptr<Timer> handle;
    {
        // The handler captures its own copy of the shared pointer. Once the test's copy is reset,
        // the handler's is the one that keeps the integer alive.
        auto timer = Timer::scheduled(Queue::main(), 1.0, true, [witness](Timer&) { ++*witness; });
        handle = timer;
    }
    witness.reset();
    TestMode::advance(2);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(*watch.lock(), 2);
    // The test holds just a weak handle, so this lock works because the scheduled timer is kept
    // alive without an owner here.
    handle.lock()->invalidate();
    EXPECT_TRUE(watch.expired()) << "invalidation releases the handler's captures";
}

TEST_F(TimerThreads, RepeatingTimerOnASerialQueueStopsOnInvalidate) {
    auto serial = Queue::makeSerial("timer.serial");
    std::atomic<int> firings{0};
    Group reachedThree;
    // Entered before the timer starts, since a wait on a group nobody has entered would return at
    // once.
    reachedThree.enter();
    auto timer = Timer::scheduled(serial, 0.01, true, [&](Timer& self) {
        EXPECT_TRUE(serial->isCurrent());
        // fetch_add returns the count before the addition, so this is true on the third firing and
        // the single enter gets a single leave.
        if (firings.fetch_add(1) + 1 == 3) {
            self.invalidate();
            reachedThree.leave();
        }
    });
    ASSERT_TRUE(reachedThree.wait(10));
    // Give a wrongly continuing timer time to fire again.
    Group later;
    later.enter();
    // A tenth of a second is ten periods of this timer.
    serial->asyncAfter(0.1, [&] { later.leave(); });
    ASSERT_TRUE(later.wait(10));
    EXPECT_EQ(firings.load(), 3);
    EXPECT_FALSE(timer->isValid());
}

TEST_F(TimerThreads, InvalidateFromAnotherThreadStopsFiring) {
    auto serial = Queue::makeSerial("timer.other");
    std::atomic<int> firings{0};
    Group firstFiring;
    firstFiring.enter();
    auto timer = Timer::scheduled(serial, 0.005, true, [&](Timer&) {
        // The handler may run many times before the invalidation, but the group was entered once,
        // so the first firing alone leaves it.
        if (firings.fetch_add(1) == 0) firstFiring.leave();
    });
    ASSERT_TRUE(firstFiring.wait(10));
    timer->invalidate();
    int atInvalidate = 0;
    serial->sync([&] { atInvalidate = firings.load(); }); // any firing running finishes first
    Group later;
    later.enter();
    // The delay spans ten periods of 0.005 seconds, and the count must still be the one read after
    // the invalidation.
    serial->asyncAfter(0.05, [&] { later.leave(); });
    ASSERT_TRUE(later.wait(10));
    EXPECT_EQ(firings.load(), atInvalidate);
}

} // namespace
