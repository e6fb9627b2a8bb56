// Dispatch groups: notify once after the last leave, wait with time-out.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Platform/Dispatch/Dispatch.hpp"
#include "support/DispatchTestMode.hpp"

using dispatch::Clock;
using dispatch::Group;
using dispatch::Queue;
using dispatch::TestMode;

namespace {

// Checks how a group's count of outstanding members drives notify and wait. On GroupLanes, queued
// work runs only when the test thread drains it through runUntilIdle, advance or wait, so the
// tests can assert the state between two steps and exact clock readings. On GroupThreads the work
// runs on real threads, so the tests set lower bounds on time and give waits they expect to
// succeed a generous limit.
class GroupLanes : public drovo::test::DispatchTestMode {};
class GroupThreads : public drovo::test::DispatchRealThreads {};

TEST_F(GroupLanes, NotifiesOnceAfterTheLastLeave) {
    Group group;
    int notified = 0;
    group.enter();
    group.enter();
    group.notify(Queue::main(), [&] { ++notified; });
    group.leave();
    TestMode::runUntilIdle();
    EXPECT_EQ(notified, 0) << "one member still outstanding";
    group.leave();
    // The count is zero by now, but the block has only been queued on main and needs the next
    // drain to run.
    EXPECT_EQ(notified, 0) << "notification is asynchronous";
    TestMode::runUntilIdle();
    EXPECT_EQ(notified, 1);

    // A later round does not repeat the earlier notification.
    group.enter();
    group.leave();
    TestMode::runUntilIdle();
    EXPECT_EQ(notified, 1);
}

TEST_F(GroupLanes, NotifyWithNothingOutstandingRunsAsynchronously) {
    Group group;
    bool notified = false;
    group.notify(Queue::global(), [&] { notified = true; });
    EXPECT_FALSE(notified);
    TestMode::runUntilIdle();
    EXPECT_TRUE(notified);
}

TEST_F(GroupLanes, NotifyRunsAfterTheGroupsWork) {
    Group group;
    std::vector<std::string> log;
    auto serial = Queue::makeSerial("group.work");
    // Both items count as members from submission, not from their start: neither has run when
    // notify is registered, yet it must come after both.
    group.async(serial, [&] { log.push_back("work 1"); });
    group.async(Queue::global(), [&] { log.push_back("work 2"); });
    group.notify(Queue::main(), [&] { log.push_back("notify"); });
    TestMode::runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"work 1", "work 2", "notify"}));
}

TEST_F(GroupLanes, UnbalancedLeaveIsIgnored) {
    Group group;
    // This leave must not take the count to -1, or the enter below would bring it back to 0 and
    // the notification would run while a member is still outstanding.
    group.leave();
    int notified = 0;
    group.enter();
    group.notify(Queue::main(), [&] { ++notified; });
    TestMode::runUntilIdle();
    EXPECT_EQ(notified, 0);
    group.leave();
    TestMode::runUntilIdle();
    EXPECT_EQ(notified, 1);
}

TEST_F(GroupLanes, WaitDrainsLanesAndUsesVirtualTime) {
    Group group;
    group.enter();
    // No other thread can leave the group, so wait itself has to drain the lanes and move the
    // clock to this deadline.
    Queue::global()->asyncAfter(2, [&] { group.leave(); });
    EXPECT_TRUE(group.wait(5));
    EXPECT_DOUBLE_EQ(Clock::uptime(), TestMode::startUptime + 2) << "time moved only to the leave";
}

TEST_F(GroupLanes, WaitTimesOutInVirtualTime) {
    Group group;
    group.enter();
    bool late = false;
    Queue::global()->asyncAfter(10, [&] {
        late = true;
        group.leave();
    });
    EXPECT_FALSE(group.wait(3));
    EXPECT_FALSE(late);
    EXPECT_DOUBLE_EQ(Clock::uptime(), TestMode::startUptime + 3);
    // 3 seconds spent in the wait plus 7 here reach the deadline at 10.
    TestMode::advance(7);
    EXPECT_TRUE(late);
    EXPECT_TRUE(group.wait(0));
}

TEST_F(GroupLanes, WaitForeverWithNothingPendingAnswersFalseWithoutMovingTime) {
    Group group;
    group.enter();
    // With no delayed item queued, no jump of the clock could end this wait, so it gives up
    // instead of hanging.
    EXPECT_FALSE(group.wait());
    EXPECT_DOUBLE_EQ(Clock::uptime(), TestMode::startUptime);
    group.leave();
    EXPECT_TRUE(group.wait());
}

TEST_F(GroupThreads, NotifiesOnceAfterTheLastLeaveAcrossThreads) {
    Group group;
    std::atomic<int> notified{0};
    std::atomic<int> worked{0};
    constexpr int members = 50;
    // All members enter before notify and before any thread starts. If each thread entered for
    // itself, the count could touch zero early and notify too soon.
    for (int i = 0; i < members; ++i) group.enter();
    group.notify(Queue::global(), [&] { notified.fetch_add(1); });
    std::vector<std::thread> threads;
    for (int i = 0; i < members; ++i) {
        threads.emplace_back([&] {
            worked.fetch_add(1);
            group.leave();
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_TRUE(group.wait(10));
    Group observed;
    observed.enter();
    // The notification is asynchronous: wait for it through a second group on the same queue later.
    std::atomic<int> seen{-1};
    // The wait above only proves that the count reached zero, not that the notification ran. The
    // delay gives it time to run, and a second run would show up as 2.
    Queue::global()->asyncAfter(0.05, [&] {
        seen = notified.load();
        observed.leave();
    });
    ASSERT_TRUE(observed.wait(10));
    EXPECT_EQ(seen.load(), 1);
    EXPECT_EQ(worked.load(), members);
}

TEST_F(GroupThreads, WaitTimesOutAndThenSucceeds) {
    Group group;
    group.enter();
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(group.wait(0.05));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(50));
    // The timed-out wait left the member outstanding, so this leave balances the one enter.
    Queue::global()->asyncAfter(0.02, [&] { group.leave(); });
    EXPECT_TRUE(group.wait(10));
}

} // namespace
