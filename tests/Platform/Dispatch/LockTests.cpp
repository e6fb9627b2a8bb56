// Lock, atomic holder and once-only initialisation under contention.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Atomic.hpp"
#include "Platform/Dispatch/Lock.hpp"
#include "Platform/Dispatch/Once.hpp"

namespace {

// Runs one body on several threads at once, then checks that no update was lost and that callers
// get the right result back. The helper hands each thread its index and joins them all before
// returning, so bodies may capture a test's locals by reference and the test can read the totals
// afterwards. Lock and Atomic are judged by exact totals, Once by its number of runs and by what
// each caller sees after call() returns.
template <typename Body>
void onThreads(int count, Body body) {
    std::vector<std::thread> threads;
    for (int t = 0; t < count; ++t) threads.emplace_back([&body, t] { body(t); });
    for (auto& thread : threads) thread.join();
}

TEST(Lock, WithLockExcludesAndAnswersTheBodysResult) {
    dispatch::Lock lock;
    long counter = 0; // guarded by lock
    onThreads(8, [&](int) {
        for (int i = 0; i < 10000; ++i) lock.withLock([&] { ++counter; });
    });
    EXPECT_EQ(lock.withLock([&] { return counter; }), 80000);
}

TEST(Atomic, ModifyIsOneReadModifyWriteStep) {
    dispatch::Atomic<std::map<std::string, int>> counts;
    onThreads(8, [&](int t) {
        for (int i = 0; i < 2000; ++i) {
            counts.modify([&](auto& map) {
                ++map["all"];
                // Indexes 1, 3, 5 and 7 are odd, so each key gets 4 * 2000 = 8000.
                ++map[t % 2 ? "odd" : "even"];
            });
        }
    });
    auto snapshot = counts.load();
    EXPECT_EQ(snapshot["all"], 16000);
    EXPECT_EQ(snapshot["odd"], 8000);
    EXPECT_EQ(snapshot["even"], 8000);

    dispatch::Atomic<int> value(3);
    EXPECT_EQ(value.exchange(4), 3);
    value.store(value.load() + 1);
    // 4 was stored by the exchange, 5 by the store, and doubling gives 10.
    EXPECT_EQ(value.modify([](int& v) { return v *= 2; }), 10);
    EXPECT_EQ(value.load(), 10);
    const auto& readOnly = value;
    EXPECT_EQ(readOnly.read([](const int& v) { return v + 1; }), 11);
    EXPECT_EQ(value.load(), 10);
}

TEST(Once, RunsTheBodyExactlyOnceAndLaterCallersSeeItsEffect) {
    dispatch::Once once;
    std::atomic<int> runs{0};
    int initialised = 0; // written once, read after call() by every thread
    std::atomic<int> sawUninitialised{0};
    EXPECT_FALSE(once.isDone());
    onThreads(8, [&](int) {
        once.call([&] {
            runs.fetch_add(1);
            // Keeps the body running while other threads arrive: they must wait for it to finish,
            // or they would read 0 below.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            initialised = 42;
        });
        if (initialised != 42) sawUninitialised.fetch_add(1);
    });
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(sawUninitialised.load(), 0);
    EXPECT_TRUE(once.isDone());
}

} // namespace
