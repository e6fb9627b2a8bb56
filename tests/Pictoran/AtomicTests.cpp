/*
 * Puts one holder under reads and writes from several threads, then checks what it keeps alive.
 * The threaded tests judge the outcome after joining their threads, so every access to the holder
 * has ended by the last checks. The lifetime test watches the held objects through weak pointers.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "Pictoran/Atomic.hpp"

namespace pictorantest {
namespace {

TEST(Atomic, AReadOverlappingAWriteSeesTheWholeOldOrTheWholeNewValue) {
    // Each stored vector is 512 equal numbers, so one element unlike the first shows that a read
    // mixed two writes.
    pictoran::Atomic<std::vector<int>> holder(std::vector<int>(512, 0));
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!stop.load()) {
            auto seen = holder.wrappedValue();
            for (int v : seen)
                if (v != seen.front()) {
                    ++torn;
                    break;
                }
        }
    });
    for (int round = 1; round <= 2000; ++round) holder.setWrappedValue(std::vector<int>(512, round));
    stop = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(holder.wrappedValue().front(), 2000);
}

TEST(Atomic, AChangeInPlaceLosesNoUpdateOfAnotherThread) {
    pictoran::Atomic<long> counter(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Reading, adding and storing form one step inside mutate; 4 threads with 5000
            // increments each must give 20000.
            for (int i = 0; i < 5000; ++i) counter.mutate([](long& value) { ++value; });
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(counter.wrappedValue(), 20000);
    // mutate hands back the closure's own result, here 20000 * 2.
    EXPECT_EQ(counter.mutate([](long& value) { return value * 2; }), 40000);
}

TEST(Atomic, TheHolderReleasesWhatItHolds) {
    auto first = std::make_shared<int>(1);
    std::weak_ptr<int> weakFirst = first, weakSecond;
    {
        pictoran::Atomic<std::shared_ptr<int>> holder(std::move(first));
        auto second = std::make_shared<int>(2);
        weakSecond = second;
        holder.setWrappedValue(std::move(second));
        EXPECT_TRUE(weakFirst.expired()); // the replaced value goes at once
        EXPECT_FALSE(weakSecond.expired());
    }
    EXPECT_TRUE(weakSecond.expired());
}

} // namespace
} // namespace pictorantest
