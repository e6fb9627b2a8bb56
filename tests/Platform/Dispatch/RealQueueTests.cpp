// Queues on real threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Atomic.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "support/DispatchTestMode.hpp"

using dispatch::Group;
using dispatch::QoS;
using dispatch::Queue;

namespace {

class RealQueues : public drovo::test::DispatchRealThreads {};

TEST_F(RealQueues, CompletionOnTheCurrentQueueRunsAfterTheSubmitterReturns) {
    for (const auto& queue :
         {Queue::makeSerial("real.serial"), Queue::makeConcurrent("real.concurrent"), Queue::global(QoS::utility)}) {
        Group done;
        done.enter(); // the completion
        done.enter(); // the submitter
        dispatch::Atomic<std::vector<int>> log;
        queue->async([&, queue] {
            queue->async([&] {
                log.modify([](auto& v) { v.push_back(2); });
                done.leave();
            });
            // Give a wrongly inline or racing completion every chance to go first.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            log.modify([](auto& v) { v.push_back(1); });
            done.leave();
        });
        ASSERT_TRUE(done.wait(10)) << queue->label();
        if (queue->kind() == Queue::Kind::serial) {
            EXPECT_EQ(log.load(), (std::vector<int>{1, 2}));
        } else {
            // A concurrent queue may start the completion on another thread at once;
            // what must hold is that it was not run inside async().
            EXPECT_EQ(log.load().size(), 2u);
        }
    }
}

TEST_F(RealQueues, AsyncNeverRunsInlineOnAConcurrentQueue) {
    auto queue = Queue::makeConcurrent("real.inline");
    Group done;
    done.enter();
    std::atomic<bool> ranInline{true};
    queue->async([&, queue] {
        thread_local bool inSubmitter = false;
        inSubmitter = true;
        queue->async([&] {
            ranInline = inSubmitter;
            done.leave();
        });
        inSubmitter = false;
    });
    ASSERT_TRUE(done.wait(10));
    EXPECT_FALSE(ranInline.load());
}

TEST_F(RealQueues, SerialQueueKeepsOrderAndMutualExclusion) {
    auto serial = Queue::makeSerial("real.order");
    constexpr int perThread = 200;
    constexpr int threads = 4;
    std::vector<int> order; // touched only from the serial queue
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::vector<std::vector<int>> byThread(threads);
    Group group;
    std::vector<std::thread> submitters;
    for (int t = 0; t < threads; ++t) {
        submitters.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                group.async(serial, [&, t, i] {
                    if (inside.fetch_add(1) != 0) overlapped = true;
                    order.push_back(t * perThread + i);
                    inside.fetch_sub(1);
                });
            }
        });
    }
    for (auto& s : submitters) s.join();
    ASSERT_TRUE(group.wait(30));
    EXPECT_FALSE(overlapped.load());
    ASSERT_EQ(order.size(), static_cast<std::size_t>(perThread * threads));
    // Each submitter's items keep their relative order.
    std::vector<int> lastSeen(threads, -1);
    for (int value : order) {
        int t = value / perThread;
        EXPECT_GT(value, lastSeen[t]);
        lastSeen[t] = value;
    }
}

TEST_F(RealQueues, SerialWorkRunsOffTheSubmittingThread) {
    auto serial = Queue::makeSerial("real.thread");
    std::thread::id ran;
    serial->sync([&] { ran = std::this_thread::get_id(); });
    EXPECT_NE(ran, std::this_thread::get_id());
}

TEST_F(RealQueues, CurrentQueueChecks) {
    auto a = Queue::makeSerial("real.a");
    auto b = Queue::makeConcurrent("real.b");
    std::atomic<bool> aCurrent{false}, bCurrent{true}, currentIsA{false}, mainIsNotCurrent{false};
    std::atomic<bool> bInside{false}, aCurrentInsideB{true};
    a->sync([&] {
        aCurrent = a->isCurrent();
        bCurrent = b->isCurrent();
        currentIsA = Queue::current() == a;
        mainIsNotCurrent = !Queue::main()->isCurrent() && !Queue::isMainThread();
        b->sync([&] {
            bInside = b->isCurrent() && Queue::current() == b;
            aCurrentInsideB = a->isCurrent();
        });
    });
    EXPECT_TRUE(aCurrent);
    EXPECT_FALSE(bCurrent);
    EXPECT_TRUE(currentIsA);
    EXPECT_TRUE(mainIsNotCurrent);
    EXPECT_TRUE(bInside);
    EXPECT_FALSE(aCurrentInsideB);

    // The test program's initial thread, outside any queue, is the main thread.
    EXPECT_TRUE(Queue::isMainThread());
    EXPECT_EQ(Queue::current(), Queue::main());

    std::atomic<bool> plainThreadHasNoQueue{false};
    std::thread([&] { plainThreadHasNoQueue = Queue::current() == nullptr && !Queue::isMainThread(); }).join();
    EXPECT_TRUE(plainThreadHasNoQueue);
}

TEST_F(RealQueues, SyncFromTheSameSerialQueueRunsInline) {
    auto serial = Queue::makeSerial("real.reentrant");
    std::vector<int> log;
    serial->sync([&] {
        log.push_back(1);
        serial->sync([&] { log.push_back(2); });
        log.push_back(3);
    });
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST_F(RealQueues, DelayedWorkRunsInDeadlineOrder) {
    auto serial = Queue::makeSerial("real.delays");
    dispatch::Atomic<std::vector<int>> log;
    Group group;
    auto add = [&](int value) {
        group.enter();
        return [&, value] {
            log.modify([value](auto& v) { v.push_back(value); });
            group.leave();
        };
    };
    // Deadlines far apart: a loaded machine may pause the test thread between the calls.
    serial->asyncAfter(0.9, add(4));
    serial->asyncAfter(0.3, add(2));
    serial->asyncAfter(0.0, add(1));
    serial->asyncAfter(0.6, add(3));
    ASSERT_TRUE(group.wait(10));
    EXPECT_EQ(log.load(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RealQueues, DelayIsHonoured) {
    auto queue = Queue::global();
    Group group;
    group.enter();
    double submitted = dispatch::Clock::uptime();
    std::atomic<double> ranAt{0};
    queue->asyncAfter(0.05, [&] {
        ranAt = dispatch::Clock::uptime();
        group.leave();
    });
    ASSERT_TRUE(group.wait(10));
    EXPECT_GE(ranAt.load() - submitted, 0.05);
}

TEST_F(RealQueues, BlockingWorkDoesNotStarveThePool) {
    // More items that wait for each other than there are cores: the pool grows.
    constexpr int count = 24;
    std::atomic<int> arrived{0};
    Group finished;
    for (int i = 0; i < count; ++i) {
        finished.async(Queue::global(), [&] {
            arrived.fetch_add(1);
            while (arrived.load() < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    EXPECT_TRUE(finished.wait(30));
    EXPECT_EQ(arrived.load(), count);
}

TEST_F(RealQueues, WorkArrivingAsThePoolGoesIdleIsNeverLeftWaiting) {
    // An idle worker polls for new work a short while, then sleeps: items
    // that come just before, during and after that spell must all be picked
    // up at once (a missed one would wait for a worker's ten-second nap).
    const auto queue = Queue::makeSerial("real.idle");
    for (int pauseUs : {0, 20, 100, 180, 220, 400, 2000}) {
        for (int round = 0; round < 20; ++round) {
            Group done;
            done.async(queue, [] {});
            ASSERT_TRUE(done.wait(3)) << "pause " << pauseUs << " us, round " << round;
            std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
        }
    }
    // Several submitters at once while one worker polls: each item runs.
    constexpr int submitters = 6, items = 200;
    std::atomic<int> ran{0};
    Group all;
    std::vector<std::thread> threads;
    for (int t = 0; t < submitters; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < items; ++i) {
                all.async(Queue::global(), [&] { ran.fetch_add(1); });
                if ((i + t) % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(150));
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(all.wait(5));
    EXPECT_EQ(ran.load(), submitters * items);
}

} // namespace
