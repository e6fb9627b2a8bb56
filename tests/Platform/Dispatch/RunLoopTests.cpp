// The main run loop on real threads.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "support/DispatchTestMode.hpp"

using dispatch::Queue;
using dispatch::RunLoop;

namespace {

// Runs the main queue's loop on the test's own thread and checks what ends it and which items run
// before that. runMain blocks until a stop is requested by a queued item, another thread or a
// signal handler, or returns at once if the stop came first. Each test therefore arranges its stop
// before calling runMain and checks results after it returns. The last test does the same on
// virtual time.
class MainRunLoop : public drovo::test::DispatchRealThreads {};

TEST_F(MainRunLoop, RunsMainQueueWorkOnItsThreadUntilStoppedFromAnotherThread) {
    const auto loopThread = std::this_thread::get_id();
    std::vector<int> order; // main queue only
    std::atomic<bool> allOnLoopThread{true};
    std::thread other([&] {
        for (int i = 0; i < 100; ++i) {
            Queue::main()->async([&, i] {
                if (std::this_thread::get_id() != loopThread || !Queue::main()->isCurrent() || !Queue::isMainThread())
                    allOnLoopThread = false;
                order.push_back(i);
            });
        }
        // The stop is queued behind the 100 items by the same thread, so they all run first; a
        // direct stop() could overtake them.
        Queue::main()->async([] { RunLoop::stop(); });
    });
    RunLoop::runMain();
    other.join();
    EXPECT_TRUE(allOnLoopThread.load());
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_FALSE(RunLoop::isRunning());
}

TEST_F(MainRunLoop, StopFromAnotherThreadWhileIdle) {
    std::atomic<bool> running{false};
    Queue::main()->async([&] { running = true; });
    // The flag is set by an item on the loop, so the stop comes only once runMain is under way.
    std::thread stopper([&] {
        while (!running.load()) std::this_thread::yield();
        RunLoop::stop();
    });
    RunLoop::runMain();
    stopper.join();
    EXPECT_TRUE(running.load());
}

TEST_F(MainRunLoop, StopBeforeRunIsNotLostAndPendingWorkWaitsForTheNextRun) {
    int ran = 0;
    RunLoop::stop();
    Queue::main()->async([&] { ++ran; });
    RunLoop::runMain(); // returns at once
    EXPECT_EQ(ran, 0);
    // The first run used up the early stop, so the second needs its own. It sits behind the
    // pending item, which therefore runs first.
    Queue::main()->async([] { RunLoop::stop(); });
    RunLoop::runMain();
    EXPECT_EQ(ran, 1);
}

TEST_F(MainRunLoop, DelayedWorkAndTimersRunOnTheLoop) {
    std::vector<int> order;
    int ticks = 0;
    // Deadlines far apart: a loaded machine may pause the test thread between the two calls.
    Queue::main()->asyncAfter(0.25, [&] { order.push_back(2); });
    Queue::main()->asyncAfter(0.01, [&] { order.push_back(1); });
    // The timer invalidates itself on its third firing. The stop at 0.3 leaves room for many more
    // firings at 0.005 intervals, so a count of exactly 3 shows that invalidate took effect.
    dispatch::Timer::scheduled(Queue::main(), 0.005, true, [&](dispatch::Timer& timer) {
        if (++ticks == 3) timer.invalidate();
    });
    Queue::main()->asyncAfter(0.3, [] { RunLoop::stop(); });
    RunLoop::runMain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(ticks, 3);
}

// A signal handler may do only async-signal-safe work, so it uses the separate request call
// instead of stop().
extern "C" void stopOnSignal(int) { RunLoop::requestStopFromSignal(); }

TEST_F(MainRunLoop, SignalHandlerStopsTheLoop) {
    struct sigaction action {};
    struct sigaction previous {};
    action.sa_handler = stopOnSignal;
    sigemptyset(&action.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
    bool after = false;
    // raise returns only after the handler has run on this thread, so the request is made inside
    // this item and the next one stays queued for the second run.
    Queue::main()->async([] { std::raise(SIGUSR1); });
    Queue::main()->async([&] { after = true; });
    RunLoop::runMain();
    EXPECT_FALSE(after) << "the loop stops after the item during which the signal arrived";
    sigaction(SIGUSR1, &previous, nullptr);
    Queue::main()->async([] { RunLoop::stop(); });
    RunLoop::runMain();
    EXPECT_TRUE(after);
}

TEST_F(MainRunLoop, SyncOntoTheMainQueueFromAWorker) {
    std::atomic<bool> onMain{false};
    std::thread worker([&] {
        // sync holds the worker until the loop has run the item, so the stop cannot come before
        // onMain is set.
        Queue::main()->sync([&] { onMain = Queue::isMainThread() && Queue::main()->isCurrent(); });
        RunLoop::stop();
    });
    RunLoop::runMain();
    worker.join();
    EXPECT_TRUE(onMain.load());
}

class MainRunLoopLanes : public drovo::test::DispatchTestMode {};

TEST_F(MainRunLoopLanes, RunMainDrainsLanesAndMovesVirtualTime) {
    std::vector<double> at;
    // The clock jumps to 5 and then to 60, so no real minute passes.
    Queue::global()->asyncAfter(5, [&] { at.push_back(dispatch::Clock::uptime()); });
    Queue::main()->asyncAfter(60, [&] {
        at.push_back(dispatch::Clock::uptime());
        RunLoop::stop();
    });
    RunLoop::runMain();
    EXPECT_EQ(at, (std::vector<double>{dispatch::TestMode::startUptime + 5, dispatch::TestMode::startUptime + 60}));
}

} // namespace
