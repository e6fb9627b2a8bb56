/*
 * Checks a slot that holds one shared object: the given factory makes it on the first get, set
 * replaces it, and set(nullptr) leads to a new one. A counter in the probe's constructor shows
 * when objects are made.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Platform/Foundation/SharedInstance.hpp"

namespace {

struct SharedProbe {
    static inline int made = 0;
    SharedProbe() { ++made; }
};

std::shared_ptr<SharedProbe> makeSharedProbe() { return std::make_shared<SharedProbe>(); }

TEST(SharedInstance, DefaultIsMadeOnFirstUseAndNullRestoresAFreshOne) {
    SharedProbe::made = 0;
    fnd::SharedInstance<SharedProbe> slot(makeSharedProbe);
    EXPECT_EQ(SharedProbe::made, 0) << "nothing is made before it is asked for";
    auto first = slot.get();
    EXPECT_EQ(slot.get(), first);
    EXPECT_EQ(SharedProbe::made, 1);

    auto own = std::make_shared<SharedProbe>();
    slot.set(own);
    EXPECT_EQ(slot.get(), own);
    slot.set(nullptr);
    auto fresh = slot.get();
    // first and own are still held here, so the new object cannot reuse their addresses and the
    // unequal pointers prove it is new.
    EXPECT_NE(fresh, own);
    EXPECT_NE(fresh, first);
}

TEST(SharedInstance, ReadersOnOtherThreadsSeeOneInstanceOrTheOther) {
    fnd::SharedInstance<SharedProbe> slot(makeSharedProbe);
    auto a = std::make_shared<SharedProbe>();
    auto b = std::make_shared<SharedProbe>();
    // Filled before the readers start, so none of them can find the slot empty and get an object
    // from the factory.
    slot.set(a);
    std::vector<std::thread> readers;
    std::atomic<int> strangers{0};
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                auto seen = slot.get();
                if (seen != a && seen != b) ++strangers;
            }
        });
    for (int i = 0; i < 2000; ++i) slot.set(i % 2 ? a : b);
    for (auto& r : readers) r.join();
    EXPECT_EQ(strangers.load(), 0);
}

} // namespace
