// Notification centre and notification queue.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/NotificationQueue.hpp"
#include "support/DispatchTestMode.hpp"

using dispatch::Queue;
using dispatch::TestMode;
using fnd::Notification;
using fnd::NotificationCenter;
using fnd::NotificationQueue;
using fnd::Value;

namespace {

// Gives a test its own centre and a log of deliveries in the order they happen. Blocks made by
// record() write to the log through this, so their tokens must not outlive the fixture; the tests
// hold them in locals.
class NotificationCenterTest : public drovo::test::DispatchTestMode {
protected:
    NotificationCenter center;
    std::vector<std::string> log;

    // The caller has to keep the returned token, because letting go of it ends the registration.
    // An entry is the tag and the name, so record("reload", "first") logs "first:reload". With no
    // queue given, the block runs inside post().
    NotificationCenter::ObserverToken record(const std::string& name, const std::string& tag,
                                             dispatch::QueuePtr queue = nullptr) {
        return center.addObserver(name, std::move(queue),
                                  [this, tag](const Notification& n) { log.push_back(tag + ":" + n.name); });
    }
};

TEST_F(NotificationCenterTest, SynchronousDeliveryByNameInRegistrationOrder) {
    Value::Object received;
    auto first = record("reload", "first");
    // Registered between the two reload observers under another name; its absence from the log
    // shows that delivery goes by name.
    auto other = record("maintenance", "other");
    auto second = center.addObserver("reload", nullptr, [&](const Notification& n) {
        log.push_back("second:" + n.name);
        received = n.userInfo;
    });
    center.post("reload", {{"page", 2}});
    EXPECT_EQ(log, (std::vector<std::string>{"first:reload", "second:reload"}));
    EXPECT_EQ(received, (Value::Object{{"page", 2}}));
}

TEST_F(NotificationCenterTest, DeliveryOnAQueueIsAsynchronousOnThatQueue) {
    auto serial = Queue::makeSerial("notifications.serial");
    bool onQueue = false;
    auto token = center.addObserver("reload", serial, [&](const Notification&) {
        onQueue = serial->isCurrent();
        log.push_back("queued");
    });
    // Registered after the queued observer and yet first in the log: it runs inside post(), while
    // the other waits for its queue.
    auto inline_ = record("reload", "inline");
    center.post("reload");
    // Checked before the queue gets a turn, for after runUntilIdle() a delivery made too early
    // could no longer be told from a proper one.
    EXPECT_EQ(log, (std::vector<std::string>{"inline:reload"}));
    TestMode::runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"inline:reload", "queued"}));
    EXPECT_TRUE(onQueue);
}

TEST_F(NotificationCenterTest, RemovedObserversAreNotCalledAgain) {
    auto kept = record("n", "kept");
    auto destroyed = record("n", "destroyed");
    auto removed = record("n", "removed");
    auto queued = record("n", "queued", Queue::main());

    // Dropping the last reference to a token is enough to unregister; removeObserver() does the
    // same for a token that the caller keeps.
    destroyed.reset();
    center.removeObserver(removed);
    center.post("n"); // the queued delivery is pending...
    queued.reset();   // ...and dropped by the removal
    TestMode::runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"kept:n"}));
    // A count of 1 means that nobody shares the token with the caller any more, the centre
    // included.
    EXPECT_EQ(removed.use_count(), 1) << "the caller's token stays valid, just inert";
    center.removeObserver(removed); // twice is harmless
}

TEST_F(NotificationCenterTest, ObserversMayChangeRegistrationsWhileBeingCalled) {
    // Both tokens are declared before the block that captures them by reference, so that the block
    // can drop one and fill in the other while it runs.
    NotificationCenter::ObserverToken self;
    NotificationCenter::ObserverToken added;
    self = center.addObserver("n", nullptr, [&](const Notification&) {
        log.push_back("self");
        // The block goes on to use its captures after this line, so the centre must keep it alive
        // until the call returns.
        self.reset(); // removes itself during delivery
        added = record("n", "added");
        center.post("other");
    });
    auto later = record("n", "later");
    auto other = record("other", "other");
    center.post("n");
    center.post("n");
    // The first post gives self, then other:other, since the nested post finishes before the outer
    // one moves on, then later:n. The observer added during that post does not hear it. The second
    // post finds self gone and reaches later and added.
    EXPECT_EQ(log, (std::vector<std::string>{"self", "other:other", "later:n", "later:n", "added:n"}));
}

TEST_F(NotificationCenterTest, TokenMayOutliveItsCentre) {
    NotificationCenter::ObserverToken token;
    // The block holds a copy of witness, so once the test drops its own, watch tells whether the
    // block still exists.
    auto witness = std::make_shared<int>(0);
    std::weak_ptr<int> watch = witness;
    {
        NotificationCenter shortLived;
        token = shortLived.addObserver("n", nullptr, [witness](const Notification&) {});
    }
    witness.reset();
    EXPECT_FALSE(watch.expired()) << "the token still holds its block";
    token.reset(); // must not touch the destroyed centre
    EXPECT_TRUE(watch.expired());
}

TEST_F(NotificationCenterTest, DefaultCenterIsOneProcessWideInstance) {
    EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
    int calls = 0;
    // Declared after calls, so the token is destroyed first and no block with a dangling reference
    // stays behind in the process-wide centre.
    auto token =
        NotificationCenter::defaultCenter().addObserver("drovo.test.default", nullptr, [&](const Notification&) { ++calls; });
    NotificationCenter::defaultCenter().post("drovo.test.default");
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenterThreads, NullQueueDeliversOnThePostersThread) {
    // This suite starts real threads and does without the fixture, so test mode is switched off
    // first.
    TestMode::disable();
    NotificationCenter center;
    std::atomic<bool> samethread{false};
    std::thread::id poster;
    auto token =
        center.addObserver("n", nullptr, [&](const Notification&) { samethread = std::this_thread::get_id() == poster; });
    std::thread thread([&] {
        // Written before post() on the same thread, so the block finds the poster's id already in
        // place when it compares.
        poster = std::this_thread::get_id();
        center.post("n");
    });
    thread.join();
    EXPECT_TRUE(samethread.load());
}

TEST(NotificationCenterThreads, ConcurrentPostsAndRegistrations) {
    TestMode::disable();
    NotificationCenter center;
    std::atomic<int> calls{0};
    // Each of the 4 threads posts 500 times and each post calls this block once, which makes 2000.
    // The counter is atomic because the calls come from several threads at a time.
    auto permanent = center.addObserver("n", nullptr, [&](const Notification&) { calls.fetch_add(1); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                // Registered and dropped again in each pass, so the list of observers changes
                // while other threads are posting. Its block is empty because a post from another
                // thread may reach it too.
                auto transient = center.addObserver("n", nullptr, [](const Notification&) {});
                center.post("n");
            }
        });
    }
    // With no queue a delivery ends before post() returns, so after the joins no call is
    // outstanding and the count is final.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(calls.load(), 2000);
}

class NotificationQueueTest : public NotificationCenterTest {};

TEST_F(NotificationQueueTest, PostNowIsSynchronous) {
    auto token = record("updatedProfileError", "observer");
    NotificationQueue queue(center);
    queue.enqueue(Notification{"updatedProfileError", {}}, NotificationQueue::PostingStyle::now, NotificationQueue::onName);
    EXPECT_EQ(log, (std::vector<std::string>{"observer:updatedProfileError"}));
}

TEST_F(NotificationQueueTest, SeparateQueuesNeverMergePostings) {
    auto token = record("updatedProfileError", "observer");
    for (int i = 0; i < 2; ++i) {
        // A fresh queue in each pass: what counts as a duplicate is known only within one queue,
        // so both postings go through although the name is the same.
        NotificationQueue queue(center);
        queue.enqueue(Notification{"updatedProfileError", {}}, NotificationQueue::PostingStyle::now, NotificationQueue::onName);
    }
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(NotificationQueueTest, ReentrantPostNowOfTheSameNameIsCoalesced) {
    struct Case {
        unsigned mask;
        std::vector<std::string> expected;
    };
    // The nested postings are a, the name being delivered, and b. onName drops a and lets b
    // through. Both flags together need both to match, so b still passes. With onSender alone b is
    // dropped as well, and none lets everything through.
    const std::vector<Case> cases = {
        {NotificationQueue::onName, {"outer:a", "inner:b"}},
        {NotificationQueue::onName | NotificationQueue::onSender, {"outer:a", "inner:b"}},
        {NotificationQueue::onSender, {"outer:a"}}, // no senders: everything matches
        {NotificationQueue::none, {"outer:a", "outer:a", "inner:b"}},
    };
    for (const auto& c : cases) {
        log.clear();
        NotificationQueue queue(center);
        int depth = 0;
        auto outer = center.addObserver("a", nullptr, [&](const Notification& n) {
            log.push_back("outer:" + n.name);
            // Stops the recursion: with the mask none the nested a arrives here again, and without
            // this check it would keep posting itself.
            if (depth++ > 0) return;
            queue.enqueue(Notification{"a", {}}, NotificationQueue::PostingStyle::now, c.mask);
            queue.enqueue(Notification{"b", {}}, NotificationQueue::PostingStyle::now, c.mask);
        });
        auto inner = record("b", "inner");
        queue.enqueue(Notification{"a", {}}, NotificationQueue::PostingStyle::now, c.mask);
        EXPECT_EQ(log, c.expected) << "mask " << c.mask;
        // Once the posting is over the name posts again.
        log.clear();
        // With depth above zero the block only logs, so the log shows nothing but whether the new
        // posting got through.
        depth = 1;
        queue.enqueue(Notification{"a", {}}, NotificationQueue::PostingStyle::now, c.mask);
        EXPECT_EQ(log, (std::vector<std::string>{"outer:a"})) << "mask " << c.mask;
    }
}

TEST_F(NotificationQueueTest, WaitingDuplicatesAreDroppedAndPostNowSupersedesThem) {
    auto a = record("a", "obs");
    auto b = record("b", "obs");
    NotificationQueue queue(center);
    using Style = NotificationQueue::PostingStyle;
    queue.enqueue(Notification{"a", {{"n", 1}}}, Style::asSoonAsPossible, NotificationQueue::onName);
    // Matches the waiting a by name alone; neither the other userInfo nor the other style keeps it
    // apart. The log records no userInfo, so it shows that one a was posted but not which.
    queue.enqueue(Notification{"a", {{"n", 2}}}, Style::whenIdle, NotificationQueue::onName);
    queue.enqueue(Notification{"b", {}}, Style::asSoonAsPossible, NotificationQueue::onName);
    EXPECT_TRUE(log.empty()) << "later styles wait for the queue's next turn";
    TestMode::runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"obs:a", "obs:b"}));

    log.clear();
    queue.enqueue(Notification{"a", {}}, Style::asSoonAsPossible, NotificationQueue::onName);
    queue.enqueue(Notification{"b", {}}, Style::asSoonAsPossible, NotificationQueue::onName);
    // Posts at once and takes the waiting a with it, so only b is left for the next turn.
    queue.enqueue(Notification{"a", {}}, Style::now, NotificationQueue::onName);
    EXPECT_EQ(log, (std::vector<std::string>{"obs:a"}));
    TestMode::runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"obs:a", "obs:b"})) << "the waiting a was dropped";
}

TEST_F(NotificationQueueTest, WaitingNotificationsDieWithTheirQueue) {
    auto a = record("a", "obs");
    {
        NotificationQueue queue(center);
        // The observer's token lives outside this block, so the empty log comes from the end of
        // the queue and not from a lost observer.
        queue.enqueue(Notification{"a", {}}, NotificationQueue::PostingStyle::asSoonAsPossible);
    }
    TestMode::runUntilIdle();
    EXPECT_TRUE(log.empty());
}

TEST_F(NotificationQueueTest, DefaultQueuePostsToTheDefaultCenter) {
    int calls = 0;
    // Registered with the default centre and not the fixture's, so the call also shows which
    // centre the default queue posts to.
    auto token =
        NotificationCenter::defaultCenter().addObserver("drovo.test.queue", nullptr, [&](const Notification&) { ++calls; });
    NotificationQueue::defaultQueue().enqueue(Notification{"drovo.test.queue", {}}, NotificationQueue::PostingStyle::now,
                                              NotificationQueue::onName);
    EXPECT_EQ(calls, 1);
}

} // namespace
