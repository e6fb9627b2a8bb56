/*
 * These tests cover the hot sources: what a new subscriber receives first, how nested or
 * concurrent sends are ordered, and what remains after an error or completion. Recorders or small
 * lambdas subscribe, values are pushed in by hand, and the text received is compared with a list.
 * Two tests use real threads, so their checks must hold for any interleaving. Much of the rest
 * rests on delivery being complete when the outermost send returns.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Recorder.hpp"

using rxtest::Events;
using rxtest::Recorder;

TEST(Relay, BehaviourRelayDeliversCurrentValueFirstAndIsSettable) {
    rx::BehaviorRelay<int> relay(1);
    Recorder<int> early;
    auto d1 = early.record(relay);
    relay.accept(2);
    relay.setValue(3);
    EXPECT_EQ(relay.value(), 3);
    Recorder<int> late;
    // The late subscriber starts from the current value, 3, and sees neither 1 nor 2.
    auto d2 = late.record(relay);
    relay.accept(4);
    EXPECT_EQ(early.all(), (Events{"1", "2", "3", "4"}));
    EXPECT_EQ(late.all(), (Events{"3", "4"}));
    d1.dispose();
    d2.dispose();
}

TEST(Relay, ReentrantAcceptIsDeliveredInOrderToEveryObserver) {
    rx::PublishRelay<int> relay;
    Events first, second;
    auto d1 = relay.subscribe([&](const int& v) {
        first.push_back(std::to_string(v));
        // The nested value has to wait until 1 has reached the second observer too. Sending 2 then
        // queues 3 in the same way, and the chain stops there because 3 matches neither condition.
        if (v == 1) relay.accept(2); // sent from inside delivery
        if (v == 2) relay.accept(3);
    });
    auto d2 = relay.subscribe([&](const int& v) { second.push_back(std::to_string(v)); });
    relay.accept(1);
    // Without serialising, the second observer would see 3, 2, 1.
    EXPECT_EQ(first, (Events{"1", "2", "3"}));
    EXPECT_EQ(second, (Events{"1", "2", "3"}));
    d1.dispose();
    d2.dispose();
}

TEST(Relay, ObserverSubscribedDuringDeliveryGetsCurrentValueThenOnlyNewer) {
    rx::BehaviorRelay<int> relay(0);
    Recorder<int> inner;
    rx::Disposable innerSub;
    auto outer = relay.subscribe([&](const int& v) {
        if (v == 1) {
            // accept updates the stored value at once although its delivery waits. The new
            // subscriber therefore starts with 2, and the queued delivery of 2 must skip it or it
            // would see 2 twice.
            relay.accept(2);                // queued behind the current delivery
            innerSub = inner.record(relay); // current value is already 2
        }
    });
    relay.accept(1);
    relay.accept(3);
    EXPECT_EQ(inner.all(), (Events{"2", "3"}));
    EXPECT_EQ(relay.value(), 3);
    outer.dispose();
    innerSub.dispose();
}

TEST(Relay, BehaviourRelayFedFromSeveralThreadsKeepsPerThreadOrderAndLosesNothing) {
    constexpr int threads = 4;
    constexpr int perThread = 5000;
    // The initial pair uses -1 as its thread number, so the observer can count it without using it
    // as an index into seen.
    rx::BehaviorRelay<std::pair<int, int>> relay({-1, -1});
    std::vector<std::vector<int>> seen(threads);
    int calls = 0;
    std::atomic<int> inside{0};
    bool overlapped = false;
    auto d = relay.subscribe([&](const std::pair<int, int>& v) {
        // A non-zero previous count means that another call has not finished yet. The plain
        // counter and vectors beside it are written without a lock and rely on the relay calling
        // the observer one at a time.
        if (inside.fetch_add(1) != 0) overlapped = true;
        ++calls;
        if (v.first >= 0) seen[v.first].push_back(v.second);
        inside.fetch_sub(1);
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop changes it while the workers run.
        workers.emplace_back([&relay, t] {
            for (int i = 0; i < perThread; ++i) relay.accept({t, i});
        });
    }
    for (auto& w : workers) w.join();
    EXPECT_FALSE(overlapped) << "observer called concurrently";
    // One call for the initial value plus 4 * 5000 sends makes 20001. This is read after the
    // joins, so no delivery may still be pending once the last accept has returned.
    EXPECT_EQ(calls, 1 + threads * perThread);
    for (int t = 0; t < threads; ++t) {
        ASSERT_EQ(seen[t].size(), std::size_t(perThread));
        // Values from different threads may mix in any order, but within one thread they must
        // arrive as 0, 1, 2 and so on.
        for (int i = 0; i < perThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    // Whichever thread sent last, its final number is 4999, so the check does not depend on who
    // won.
    EXPECT_EQ(relay.value().second, perThread - 1);
    d.dispose();
}

TEST(Relay, DisposedSubscriberReceivesNothing) {
    rx::PublishRelay<int> relay;
    Recorder<int> rec;
    auto d = rec.record(relay);
    relay.accept(1);
    d.dispose();
    relay.accept(2);
    EXPECT_EQ(rec.all(), (Events{"1"}));
    EXPECT_FALSE(relay.hasObservers());

    // Disposing from inside delivery stops the next value already queued.
    Recorder<int> rec2;
    // Subscribed before the observer below, so it has already received 10 when that observer
    // queues 11 and disposes it.
    rx::Disposable self = rec2.record(relay);
    auto d2 = relay.subscribe([&](const int& v) {
        if (v == 10) {
            relay.accept(11);
            self.dispose();
        }
    });
    relay.accept(10);
    // 11 was queued while this subscription was still live, so whether it is disposed must be
    // checked at delivery, not just when the value is sent.
    EXPECT_EQ(rec2.all(), (Events{"10"}));
    d2.dispose();
}

TEST(Subject, TerminalEventsAndLateSubscribers) {
    struct Case {
        const char* name;
        std::function<rx::Observable<int>(std::function<void(int)>&, std::function<void()>&)> make;
        Events early;
        Events late;
    };
    // Takes the subject by value and stores copies in both callbacks. The copies share one state,
    // so sending through one reaches subscribers of the returned observable, and the callbacks
    // keep the subject alive after this lambda returns.
    auto withError = [](auto subject, std::function<void(int)>& send, std::function<void()>& fail) {
        send = [subject](int v) { subject.onNext(v); };
        fail = [subject] { subject.onError(rxtest::testError()); };
        return subject.asObservable();
    };
    std::vector<Case> cases = {
        {"publish",
         [&](auto& s, auto& f) { return withError(rx::PublishSubject<int>(), s, f); },
         {"1", "2", "error(Test 7)"},
         {"error(Test 7)"}},
        {"behaviour",
         [&](auto& s, auto& f) { return withError(rx::BehaviorSubject<int>(0), s, f); },
         {"0", "1", "2", "error(Test 7)"},
         {"error(Test 7)"}},
        {"replay 2",
         [&](auto& s, auto& f) { return withError(rx::ReplaySubject<int>::create(2), s, f); },
         {"1", "2", "error(Test 7)"},
         {"1", "2", "error(Test 7)"}},
    };
    for (auto& c : cases) {
        std::function<void(int)> send;
        std::function<void()> fail;
        auto stream = c.make(send, fail);
        Recorder<int> early, late;
        auto d = early.record(stream);
        send(1);
        send(2);
        fail();
        // Sent after the error, so it must reach nobody and must not enter the replay buffer
        // either.
        send(3);
        auto d2 = late.record(stream);
        EXPECT_EQ(early.all(), c.early) << c.name;
        // A late subscriber always gets the error. The replay subject sends its two stored values
        // first, while the behaviour subject no longer offers its last value.
        EXPECT_EQ(late.all(), c.late) << c.name;
        d.dispose();
        d2.dispose();
    }
}

TEST(Subject, BoundedReplayKeepsTheLatestValuesInOrder) {
    struct Case {
        std::size_t bufferSize;
        int sent;
        Events replayed;
    };
    // Fewer values than the buffer holds, exactly as many, and a buffer that has wrapped.
    const std::vector<Case> cases = {
        {1, 5, {"5"}}, {3, 2, {"1", "2"}}, {3, 3, {"1", "2", "3"}}, {3, 7, {"5", "6", "7"}}, {3, 9, {"7", "8", "9"}},
    };
    for (const auto& c : cases) {
        auto subject = rx::ReplaySubject<int>::create(c.bufferSize);
        // Numbers start at 1, so the expected tail can be read from the counts: with size 3 and 7
        // sent, 5, 6 and 7 remain.
        for (int v = 1; v <= c.sent; ++v) subject.onNext(v);
        Recorder<int> late;
        auto d = late.record(subject.asObservable());
        EXPECT_EQ(late.all(), c.replayed) << c.bufferSize << " after " << c.sent;
        // Later values follow the replayed ones, and a subscriber after the end still gets the buffer.
        subject.onNext(100);
        subject.onCompleted();
        Events afterEnd = c.replayed;
        afterEnd.push_back("100");
        // The extra value pushes out the oldest one when the buffer was full: 5, 6, 7 becomes 6,
        // 7, 100. With size 3 and two values sent, nothing is dropped and 1, 2, 100 remain. The
        // completion is added afterwards because it takes no place in the buffer.
        if (afterEnd.size() > c.bufferSize) afterEnd.erase(afterEnd.begin());
        afterEnd.push_back("completed");
        Recorder<int> afterStop;
        auto d2 = afterStop.record(subject.asObservable());
        EXPECT_EQ(afterStop.all(), afterEnd) << c.bufferSize << " after " << c.sent;
        d.dispose();
        d2.dispose();
    }
}

TEST(Subject, BehaviourSubjectValueReportsItsError) {
    rx::BehaviorSubject<int> subject(5);
    EXPECT_EQ(subject.value().value(), 5);
    subject.onError(rxtest::testError(3));
    // ASSERT stops the test here if the subject still holds a value, so error() is not called on a
    // success.
    ASSERT_TRUE(subject.value().isFailure());
    EXPECT_EQ(subject.value().error().code(), 3);
}

TEST(Relay, SubscribingAndDisposingWhileAnotherThreadSends) {
    rx::BehaviorRelay<int> relay(0);
    std::atomic<bool> stop{false};
    std::thread sender([&] {
        for (int i = 1; !stop.load(); ++i) relay.accept(i);
    });
    std::atomic<long> received{0};
    for (int round = 0; round < 2000; ++round) {
        // Subscribing and disposing race with the sender, so each round may see one value or
        // several. The current value arrives during subscribe, before dispose can run, which
        // guarantees at least one.
        auto d = relay.asObservable().map([](int v) { return v + 1; }).distinctUntilChanged().subscribe([&](const int&) {
            received.fetch_add(1);
        });
        d.dispose();
    }
    // Must be set before the join, as the sender loops until it sees the flag.
    stop = true;
    sender.join();
    // Every subscription got at least the current value, and none is left behind.
    EXPECT_GE(received.load(), 2000);
    EXPECT_FALSE(relay.hasObservers());
}
