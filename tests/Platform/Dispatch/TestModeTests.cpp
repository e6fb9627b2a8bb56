// Queues in the deterministic mode: lanes drained by the test thread, virtual clock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/MainWork.hpp"
#include "Platform/Dispatch/OutsideWork.hpp"
#include "Platform/Dispatch/RunUntilQuiet.hpp"
#include "support/DispatchTestMode.hpp"

using dispatch::Clock;
using dispatch::QoS;
using dispatch::Queue;
using dispatch::TestMode;

namespace {

class Lanes : public drovo::test::DispatchTestMode {};

// The main queue's work is counted as it begins, timers' firings included,
// and no other queue's; its items know they run in main work.
TEST_F(Lanes, MainQueueWorkIsCountedAndKnowsItself) {
    const auto before = dispatch::mainWorkBegun();
    EXPECT_FALSE(dispatch::insideMainWork()) << "the test thread outside any item";
    std::vector<bool> inside;
    Queue::main()->async([&] { inside.push_back(dispatch::insideMainWork()); });
    Queue::global(QoS::utility)->async([&] { inside.push_back(dispatch::insideMainWork()); });
    Queue::makeSerial("counted")->async([&] { inside.push_back(dispatch::insideMainWork()); });
    TestMode::runUntilIdle();
    EXPECT_EQ(dispatch::mainWorkBegun() - before, 1u);
    EXPECT_EQ(inside, (std::vector<bool>{true, false, false}));

    auto timer = dispatch::Timer::scheduled(Queue::main(), 1, true, [](dispatch::Timer&) {});
    TestMode::advance(3.5);
    EXPECT_EQ(dispatch::mainWorkBegun() - before, 4u) << "three firings more";
    timer->invalidate();
    TestMode::advance(3); // the firing already queued still begins, and does nothing
    const auto stopped = dispatch::mainWorkBegun();
    EXPECT_LE(stopped - before, 5u);
    TestMode::advance(3);
    EXPECT_EQ(dispatch::mainWorkBegun(), stopped) << "nothing once still";
}

TEST_F(Lanes, CompletionOnTheCurrentQueueRunsAfterTheSubmitterReturns) {
    auto serial = Queue::makeSerial("lanes.serial");
    for (const auto& queue : {Queue::main(), Queue::global(), serial}) {
        std::vector<std::string> log;
        queue->async([&, queue] {
            queue->async([&] { log.push_back("completion"); });
            log.push_back("submitter done");
        });
        EXPECT_TRUE(log.empty()) << "async must never run inline: " << queue->label();
        TestMode::runUntilIdle();
        EXPECT_EQ(log, (std::vector<std::string>{"submitter done", "completion"})) << queue->label();
    }
}

TEST_F(Lanes, RunUntilIdleRunsEverythingInSubmissionOrderAcrossQueues) {
    auto serial = Queue::makeSerial("lanes.a");
    auto concurrent = Queue::makeConcurrent("lanes.b");
    std::vector<int> log;
    serial->async([&] {
        log.push_back(1);
        Queue::main()->async([&] { log.push_back(4); });
    });
    concurrent->async([&] {
        log.push_back(2);
        serial->async([&] { log.push_back(5); });
    });
    Queue::global(QoS::background)->async([&] { log.push_back(3); });
    TestMode::runUntilIdle();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(TestMode::pendingCount(), 0u);
}

TEST_F(Lanes, DelayedWorkRunsInDeadlineOrderEachAtItsOwnTime) {
    std::vector<std::pair<std::string, double>> log;
    auto record = [&](std::string name) {
        return [&log, name] { log.emplace_back(name, Clock::uptime() - TestMode::startUptime); };
    };
    auto main = Queue::main();
    auto serial = Queue::makeSerial("lanes.delays");
    main->asyncAfter(3, record("c"));
    serial->asyncAfter(1, record("a1"));
    main->asyncAfter(2, record("b"));
    main->asyncAfter(1, record("a2")); // same deadline as a1: after it
    main->asyncAfter(1.5, [&] {
        log.emplace_back("nested", Clock::uptime() - TestMode::startUptime);
        main->asyncAfter(0.25, record("nested+0.25"));
        main->async(record("nested async"));
    });

    TestMode::advance(0.5);
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ(Clock::uptime(), TestMode::startUptime + 0.5);

    TestMode::advance(2);
    using Entry = std::pair<std::string, double>;
    EXPECT_EQ(
        log, (std::vector<Entry>{{"a1", 1}, {"a2", 1}, {"nested", 1.5}, {"nested async", 1.5}, {"nested+0.25", 1.75}, {"b", 2}}));
    EXPECT_DOUBLE_EQ(Clock::uptime(), TestMode::startUptime + 2.5);
    EXPECT_EQ(TestMode::pendingCount(), 1u);

    log.clear();
    TestMode::advance(0.5);
    EXPECT_EQ(log, (std::vector<Entry>{{"c", 3}}));
}

TEST_F(Lanes, ZeroDelayIsNeverInlineAndRunsWithoutMovingTime) {
    int runs = 0;
    Queue::main()->asyncAfter(0, [&] { ++runs; });
    Queue::main()->asyncAfter(-5, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    TestMode::runUntilIdle();
    EXPECT_EQ(runs, 2);
    EXPECT_DOUBLE_EQ(Clock::uptime(), TestMode::startUptime);
}

TEST_F(Lanes, RunUntilIdleDoesNotMoveTime) {
    bool ran = false;
    Queue::global()->asyncAfter(0.001, [&] { ran = true; });
    TestMode::runUntilIdle();
    EXPECT_FALSE(ran);
    TestMode::advance(0.001);
    EXPECT_TRUE(ran);
}

TEST_F(Lanes, ClockReadingsAreVirtual) {
    EXPECT_DOUBLE_EQ(Clock::uptime(), TestMode::startUptime);
    EXPECT_DOUBLE_EQ(Clock::now(), TestMode::startWallClock);
    TestMode::advance(90);
    EXPECT_DOUBLE_EQ(Clock::now(), TestMode::startWallClock + 90);
    TestMode::setWallClock(1e9);
    EXPECT_DOUBLE_EQ(Clock::now(), 1e9);
    TestMode::advance(10);
    EXPECT_DOUBLE_EQ(Clock::now(), 1e9 + 10);
    EXPECT_DOUBLE_EQ(Clock::uptime(), TestMode::startUptime + 100);
}

TEST_F(Lanes, CurrentQueueAndMainThread) {
    auto serial = Queue::makeSerial("lanes.current");
    EXPECT_TRUE(Queue::isMainThread()) << "the test thread counts as the main thread";
    EXPECT_EQ(Queue::current(), Queue::main());
    EXPECT_TRUE(Queue::main()->isCurrent());
    EXPECT_FALSE(serial->isCurrent());

    bool checked = false;
    serial->async([&] {
        EXPECT_TRUE(serial->isCurrent());
        EXPECT_FALSE(Queue::main()->isCurrent());
        EXPECT_EQ(Queue::current(), serial);
        EXPECT_TRUE(Queue::isMainThread());
        checked = true;
    });
    TestMode::runUntilIdle();
    EXPECT_TRUE(checked);
}

TEST_F(Lanes, SyncRunsInlineWithTheTargetAsCurrentQueue) {
    auto serial = Queue::makeSerial("lanes.sync");
    std::vector<std::string> log;
    serial->async([&] { log.push_back("queued"); });
    serial->sync([&] {
        EXPECT_TRUE(serial->isCurrent());
        log.push_back("sync");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"sync"}));
    EXPECT_TRUE(Queue::main()->isCurrent());
    TestMode::runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"sync", "queued"}));
}

TEST_F(Lanes, EnableDiscardsPendingWorkAndResetsTheClock) {
    int runs = 0;
    Queue::main()->async([&] { ++runs; });
    Queue::main()->asyncAfter(5, [&] { ++runs; });
    TestMode::advance(1);
    EXPECT_EQ(runs, 1);
    TestMode::enable();
    EXPECT_EQ(TestMode::pendingCount(), 0u);
    EXPECT_DOUBLE_EQ(Clock::uptime(), TestMode::startUptime);
    TestMode::advance(10);
    EXPECT_EQ(runs, 1);
}

TEST_F(Lanes, SerialLaneIsNotReenteredByANestedDrain) {
    auto serial = Queue::makeSerial("lanes.exclusive");
    std::vector<std::string> log;
    serial->async([&] {
        serial->async([&] { log.push_back("second"); });
        Queue::global()->async([&] { log.push_back("global"); });
        TestMode::runUntilIdle(); // drains the other lane, not this one
        log.push_back("first done");
    });
    TestMode::runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"global", "first done", "second"}));

    // Work run inline by sync holds its lane the same way.
    log.clear();
    serial->async([&] { log.push_back("queued"); });
    serial->sync([&] {
        TestMode::runUntilIdle();
        log.push_back("sync done");
    });
    TestMode::runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"sync done", "queued"}));
}

// A reply slower than the quiet time still arrives before runUntilQuiet
// returns while its thread holds the work; once ended, nothing waits on it.
TEST_F(Lanes, RunUntilQuietWaitsForWorkHeldOnAnotherThread) {
    std::atomic<bool> delivered{false};
    auto work = std::make_shared<dispatch::OutsideWork>();
    std::thread replier([&delivered, work] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Queue::main()->async([&delivered] { delivered = true; });
        work->end();
        work->end(); // a second end must not release someone else's hold
    });
    dispatch::runUntilQuiet(0.02, 5);
    replier.join();
    EXPECT_TRUE(delivered.load()) << "returned while the reply was still under way";
    EXPECT_EQ(dispatch::OutsideWork::count(), 0u);
}

// Hours of nothing pass at once, and what falls due in them runs at its own
// time: the clock jumps between deadlines and ends where it was told.
TEST_F(Lanes, PassingVirtualTimeRunsEachDeadlineAtItsTimeAndEndsOnTime) {
    const double start = Clock::uptime();
    std::vector<double> ranAt;
    Queue::main()->asyncAfter(100, [&ranAt] { ranAt.push_back(Clock::uptime()); });
    Queue::main()->asyncAfter(3000.5, [&ranAt] {
        ranAt.push_back(Clock::uptime());
        // Work made by a timer runs within the same wait.
        Queue::main()->asyncAfter(0.1, [&ranAt] { ranAt.push_back(Clock::uptime()); });
    });
    Queue::main()->asyncAfter(3600.5, [&ranAt] { ranAt.push_back(Clock::uptime()); });
    dispatch::passVirtualTime(3600, 1.0);
    EXPECT_DOUBLE_EQ(Clock::uptime(), start + 3600);
    ASSERT_EQ(ranAt.size(), 3u) << "the item past the end waits";
    EXPECT_DOUBLE_EQ(ranAt[0], start + 100);
    EXPECT_DOUBLE_EQ(ranAt[1], start + 3000.5);
    EXPECT_DOUBLE_EQ(ranAt[2], start + 3000.6);
    dispatch::passVirtualTime(-5);
    EXPECT_DOUBLE_EQ(Clock::uptime(), start + 3600) << "time never goes back";
}

// While a reply is under way on another thread the clock keeps pace with real
// time: timers due meanwhile run before it, it lands about as late on the
// clock as it took, and a wait shorter than the reply does not hold on for it.
TEST_F(Lanes, PassingVirtualTimeKeepsPaceWithWorkUnderWayAndDoesNotWaitForIt) {
    const double start = Clock::uptime();
    std::vector<std::string> log;
    double landedAt = 0;
    auto work = std::make_shared<dispatch::OutsideWork>();
    std::atomic<bool> release{false};
    std::thread replier([&log, &landedAt, &release, work] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Queue::main()->async([&log, &landedAt] {
            log.push_back("reply");
            landedAt = Clock::uptime();
        });
        work->end();
    });
    Queue::main()->asyncAfter(0.05, [&log] { log.push_back("timer"); });

    // Shorter than the reply: the wait ends with the reply still under way.
    dispatch::passVirtualTime(0.2);
    EXPECT_EQ(log, std::vector<std::string>{"timer"});
    EXPECT_DOUBLE_EQ(Clock::uptime(), start + 0.2);
    EXPECT_EQ(dispatch::OutsideWork::count(), 1u);

    release = true;
    dispatch::passVirtualTime(30);
    replier.join();
    EXPECT_EQ(log, (std::vector<std::string>{"timer", "reply"}));
    EXPECT_GE(landedAt, start + 0.4) << "the clock moved with the reply's real time";
    EXPECT_LT(landedAt, start + 30.2);
    EXPECT_DOUBLE_EQ(Clock::uptime(), start + 30.2);
}

} // namespace
