/*
 * These tests pin down when a disposal action runs, using counters and lists that the actions
 * change through references. They start with a single handle and its copies, then cover the three
 * holders: a group, a slot that keeps one handle at a time, and a bag tied to its owner's
 * lifetime. In each, an action runs at most once, and a group or slot that is already disposed
 * runs a newly added action immediately.
 */
#include <gtest/gtest.h>

#include "Platform/Rx/CompositeDisposable.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

using rx::Disposable;

TEST(Disposable, ActionRunsOnceAndInertDoesNothing) {
    int runs = 0;
    auto d = Disposable::create([&] { ++runs; });
    // Copies share one state: disposing the copy runs the action, the later call on d does
    // nothing, and d reports itself disposed.
    auto copy = d;
    EXPECT_FALSE(d.isDisposed());
    copy.dispose();
    d.dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(d.isDisposed());

    Disposable inert;
    inert.dispose();
    // A default-made handle has no action and stays "not disposed" even after dispose, so
    // isDisposed cannot show that dispose was called on it.
    EXPECT_FALSE(inert.isDisposed());
}

TEST(Disposable, CompositeDisposesAllAndLateAdditionsAtOnce) {
    int runs = 0;
    rx::CompositeDisposable group;
    group.add(Disposable::create([&] { ++runs; }));
    group.add(Disposable::create([&] { ++runs; }));
    EXPECT_EQ(group.count(), 2u);
    group.dispose();
    EXPECT_EQ(runs, 2);
    // The group is already disposed, so the action runs inside add and the handle is not stored,
    // which leaves the count at zero.
    group.add(Disposable::create([&] { ++runs; }));
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(group.count(), 0u);
}

TEST(Disposable, SerialReplacesAndDisposesOld) {
    std::vector<int> disposed;
    rx::SerialDisposable serial;
    serial.set(Disposable::create([&] { disposed.push_back(1); }));
    serial.set(Disposable::create([&] { disposed.push_back(2); }));
    // Setting the second handle disposes the first; the second stays live until the slot itself is
    // disposed.
    EXPECT_EQ(disposed, (std::vector<int>{1}));
    serial.dispose();
    EXPECT_EQ(disposed, (std::vector<int>{1, 2}));
    serial.set(Disposable::create([&] { disposed.push_back(3); }));
    EXPECT_EQ(disposed, (std::vector<int>{1, 2, 3}));
}

TEST(Disposable, BagDisposesWithItsOwnerAndOnReset) {
    int runs = 0;
    struct Owner {
        rx::DisposeBag bag;
    };
    {
        auto owner = std::make_shared<Owner>();
        Disposable::create([&] { ++runs; }).disposed(owner->bag);
        Disposable::create([&] { ++runs; }).disposed(owner->bag);
        // The temporary handles are gone by now, yet nothing has run: losing a handle does not
        // dispose it, and the bag keeps the actions alive.
        EXPECT_EQ(runs, 0);
    }
    EXPECT_EQ(runs, 2);

    rx::DisposeBag bag;
    Disposable::create([&] { ++runs; }).disposed(bag);
    // Assigning a fresh bag disposes what the old one held, which is how an owner drops its
    // subscriptions and carries on.
    bag = rx::DisposeBag();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(bag.count(), 0u);
}
