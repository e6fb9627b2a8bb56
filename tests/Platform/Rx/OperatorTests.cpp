/*
 * These tests check the stream operators by comparing the recorded events, as text, with an
 * expected list. Sources that finish during subscribe go through one table, while operators whose
 * result depends on timing are driven step by step through relays and subjects. Several tests also
 * check the source side: how often it was subscribed to, and whether it was let go once the stream
 * ended or was disposed.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "Recorder.hpp"

using rx::Observable;
using rxtest::Events;
using rxtest::Recorder;

namespace {
// Disposes as soon as subscribe returns, so it captures just what a source delivers synchronously.
// A stream that answers later would give an empty or partial list.
Events run(const Observable<int>& o) {
    Recorder<int> rec;
    rec.record(o).dispose();
    return rec.all();
}
} // namespace

TEST(Operators, SynchronousTable) {
    auto src = Observable<int>::from({1, 2, 2, 3, 3, 3, 4});
    struct Case {
        const char* name;
        Observable<int> stream;
        Events expected;
    };
    // Some rows need working out. With the key v / 3, the values 1, 2, 2 give 0 and 3, 3, 3, 4
    // give 1, so 1 and 3 pass. In zip, 1 * 10 and 2 * 20 are sent, then the second source has run
    // out and the stream completes with 3 unpaired. Taking 0 completes at once even though its
    // source never sends anything.
    std::vector<Case> cases = {
        {"map", src.map([](int v) { return v * 10; }), {"10", "20", "20", "30", "30", "30", "40", "completed"}},
        {"filter", src.filter([](int v) { return v % 2 == 1; }), {"1", "3", "3", "3", "completed"}},
        {"compactMap",
         src.compactMap([](int v) { return v > 2 ? std::optional<int>(v) : std::nullopt; }),
         {"3", "3", "3", "4", "completed"}},
        {"unwrap", Observable<std::optional<int>>::from({1, std::nullopt, 2}).unwrap(), {"1", "2", "completed"}},
        {"distinctUntilChanged", src.distinctUntilChanged(), {"1", "2", "3", "4", "completed"}},
        {"distinctUntilChanged by key", src.distinctUntilChanged([](int v) { return v / 3; }), {"1", "3", "completed"}},
        {"startWith", Observable<int>::just(5).startWith(3, 4), {"3", "4", "5", "completed"}},
        {"skip", src.skip(5), {"3", "4", "completed"}},
        {"take", src.take(2), {"1", "2", "completed"}},
        {"take 0", Observable<int>::never().take(0), {"completed"}},
        {"scan", Observable<int>::from({1, 2, 3}).scan(0, [](int a, int v) { return a + v; }), {"1", "3", "6", "completed"}},
        {"flatMap",
         Observable<int>::from({1, 2}).flatMap([](int v) {
             // This inner stream ends inside the outer onNext, so flatMap and concatMap give the
             // same order here. The overlapping case is tested separately below.
             return Observable<int>::from({v, v * 10});
         }),
         {"1", "10", "2", "20", "completed"}},
        {"concatMap",
         Observable<int>::from({1, 2}).concatMap([](int v) {
             return Observable<int>::from({v, v + 100});
         }),
         {"1", "101", "2", "102", "completed"}},
        {"catchAndReturn", Observable<int>::error(rxtest::testError()).startWith(1).catchAndReturn(9), {"1", "9", "completed"}},
        {"catchError",
         Observable<int>::error(rxtest::testError()).catchError([](const fnd::Error& e) {
             // The error code, 7 by default in testError, becomes the value, which shows that the
             // handler received the original error.
             return Observable<int>::just(int(e.code()));
         }),
         {"7", "completed"}},
        {"catchErrorJustComplete",
         Observable<int>::error(rxtest::testError()).startWith(1).catchErrorJustComplete(),
         {"1", "completed"}},
        {"error ends the stream",
         Observable<int>::error(rxtest::testError()).startWith(1).map([](int v) { return v; }),
         {"1", "error(Test 7)"}},
        {"merge", rx::merge(Observable<int>::just(1), Observable<int>::from({2, 3})), {"1", "2", "3", "completed"}},
        {"zip",
         rx::zip([](int a, int b) { return a * b; }, Observable<int>::from({1, 2, 3}), Observable<int>::from({10, 20})),
         {"10", "40", "completed"}},
        {"amb", rx::amb(Observable<int>::never(), Observable<int>::just(2)), {"2", "completed"}},
        {"deferred", Observable<int>::deferred([] { return Observable<int>::just(4); }), {"4", "completed"}},
        {"empty", Observable<int>::empty(), {"completed"}},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.stream), c.expected) << c.name;
}

TEST(Operators, CreateIsColdAndDisposalStopsASourceThatIgnoresIt) {
    int subscriptions = 0;
    rx::Observer<int> kept;
    auto stream = Observable<int>::create([&](const rx::Observer<int>& o) {
        ++subscriptions;
        // The second subscription overwrites the observer stored by the first.
        kept = o; // like a request completion that runs whatever happens
        return rx::Disposable();
    });
    Recorder<int> a, b;
    auto da = a.record(stream);
    auto db = b.record(stream.map([](int v) { return v + 1; }));
    // Two subscribers mean two runs of the create function: the stream is cold and shares nothing
    // between them.
    EXPECT_EQ(subscriptions, 2);
    kept.onNext(1); // reaches the second subscription only
    db.dispose();
    // The source knows nothing of the disposal and keeps calling. Neither this value nor the
    // completion may reach b, which therefore holds just "2", from 1 + 1.
    kept.onNext(2);
    kept.onCompleted();
    EXPECT_EQ(a.all(), Events{});
    EXPECT_EQ(b.all(), (Events{"2"}));
    da.dispose();
    // Empties the stored observer while a and b still exist. It was declared before them, so it
    // would otherwise be destroyed after them.
    kept = {};
}

TEST(Operators, CombineLatestWaitsForEverySource) {
    rx::PublishRelay<int> a;
    rx::BehaviorRelay<std::string> b("x");
    rx::PublishRelay<int> c;
    Recorder<std::string> rec;
    auto d = rec.record(
        rx::combineLatest([](int x, const std::string& y, int z) { return std::to_string(x) + y + std::to_string(z); }, a, b, c));
    a.accept(1);
    // Replaces the relay's initial "x" before the first combination, so "x" appears in no result.
    // Each source contributes just its latest value.
    b.accept("y");
    EXPECT_EQ(rec.all(), Events{});
    c.accept(3); // first emission once all three have a value
    a.accept(2);
    EXPECT_EQ(rec.all(), (Events{"1y3", "2y3"}));
    d.dispose();
}

TEST(Operators, WithLatestFromBeforeAndAfterTheOtherEmits) {
    rx::PublishRelay<int> taps;
    rx::PublishRelay<std::string> text;
    Recorder<std::string> rec;
    auto d =
        rec.record(taps.asObservable().withLatestFrom(text, [](int t, const std::string& s) { return s + std::to_string(t); }));
    taps.accept(1); // nothing yet: the other has not emitted
    text.accept("a");
    text.accept("b"); // the other's emissions alone send nothing
    taps.accept(2);
    taps.accept(3);
    // Tap 1 is dropped, not held back until text arrives. Taps 2 and 3 both read "b", since
    // reading the latest value does not use it up.
    EXPECT_EQ(rec.all(), (Events{"b2", "b3"}));
    d.dispose();
}

TEST(Operators, WithLatestFromWhoseObserverFeedsTheCombinedStreamItReads) {
    // A list's paging: the end of the list coming on screen loads the next page
    // unless the loading row shows, and loading changes what the list shows.
    // Run under ThreadSanitizer this also checks that no two operator locks
    // are taken in both orders.
    rx::BehaviorRelay<std::vector<int>> items(std::vector<int>{1, 2});
    rx::BehaviorRelay<bool> loading(false);
    rx::PublishRelay<rx::Void> reachedBottom;
    // Keeps just the loading flag from the pair, but still emits when items change, because no
    // distinctUntilChanged follows.
    auto loaderShown =
        rx::combineLatest(items, loading).map([](const std::tuple<std::vector<int>, bool>& t) { return std::get<1>(t); });
    std::vector<bool> asked;
    auto d = reachedBottom.asObservable().withLatestFrom(loaderShown).subscribe([&](const bool& shown) {
        asked.push_back(shown);
        // This runs inside the delivery of reachedBottom and changes a source of the very stream
        // that withLatestFrom has just read. If an operator held its lock while calling the
        // observer, the nested update could deadlock or take locks in the opposite order.
        if (!shown) loading.accept(true);
    });
    reachedBottom.accept({});
    reachedBottom.accept({}); // the loading row shows now: no second load
    loading.accept(false);
    items.accept({1, 2, 3});
    // The same path on another thread. The list and flag need no lock of their own, because
    // starting and joining the thread order its accesses with those of the test.
    std::thread worker([&] { reachedBottom.accept({}); });
    worker.join();
    // The first call sees false and starts a load, the second sees true and does nothing, and the
    // worker sees false again after the reset. Its own load leaves the flag true, which the next
    // check relies on.
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(loading.value());
    d.dispose();
}

TEST(Operators, RetrySubscribesAgainAfterAnError) {
    int attempts = 0;
    auto flaky = Observable<int>::create([&](const rx::Observer<int>& o) {
        ++attempts;
        // Each attempt sends its number before it ends, so the output shows that values from
        // failed attempts are kept while their errors are swallowed.
        o.onNext(attempts);
        if (attempts < 3) o.onError(rxtest::testError(attempts));
        else o.onCompleted();
        return rx::Disposable();
    });
    EXPECT_EQ(run(flaky.retry()), (Events{"1", "2", "3", "completed"}));
    EXPECT_EQ(attempts, 3);
    attempts = 0;
    // The argument counts subscriptions in total, not extra tries: retry(2) runs attempts 1 and 2
    // and passes on the second error.
    EXPECT_EQ(run(flaky.retry(2)), (Events{"1", "2", "error(Test 2)"}));
    EXPECT_EQ(attempts, 2);
    // A source that always fails synchronously does not grow the stack.
    int failures = 0;
    auto failing = Observable<int>::create([&](const rx::Observer<int>& o) {
        // The error arrives before create has returned its handle, so retry must cope with a
        // failure during subscribe. The code counts the attempts, so a final 100000 proves that
        // none was skipped and that it stopped at the limit.
        o.onError(rxtest::testError(++failures));
        return rx::Disposable();
    });
    EXPECT_EQ(run(failing.retry(100000)), (Events{"error(Test 100000)"}));
}

TEST(Operators, FlatMapLatestIgnoresTheStaleInnerAnswer) {
    rx::PublishRelay<int> queries;
    std::vector<rx::PublishSubject<std::string>> answers(2);
    std::vector<int> disposedInner;
    Recorder<std::string> rec;
    auto d = rec.record(queries.asObservable().flatMapLatest(
        [&](int q) { return answers[q].asObservable().doOnDispose([&disposedInner, q] { disposedInner.push_back(q); }); }));
    queries.accept(0);
    queries.accept(1);
    // Checked right after the second query: switching disposes the old inner stream at once,
    // without waiting for it to answer.
    EXPECT_EQ(disposedInner, (std::vector<int>{0}));
    answers[0].onNext("stale");
    answers[1].onNext("fresh");
    EXPECT_EQ(rec.all(), (Events{"fresh"}));
    d.dispose();
}

TEST(Operators, FlatMapFamilyInnerStreamsOverlapEndAndFail) {
    using Apply = std::function<Observable<int>(const Observable<int>&, std::function<Observable<int>(int)>)>;
    struct Case {
        const char* name;
        Apply apply;
        Events beforeLastInnerEnds; // the outer and the first inner have ended by then
        Events all;
    };
    // The rows differ in what happens to 2 and 3. flatMap runs both inner streams and keeps
    // everything. flatMapLatest leaves the first one when the second starts, so it misses 3.
    // concatMap subscribes to the second after the first has ended, and because a PublishSubject
    // does not replay, it misses 2.
    std::vector<Case> cases = {
        {"flatMap",
         [](const Observable<int>& s, auto f) { return s.flatMap(f); },
         {"1", "2", "3", "4"},
         {"1", "2", "3", "4", "completed"}},
        {"flatMapLatest",
         [](const Observable<int>& s, auto f) { return s.flatMapLatest(f); },
         {"1", "2", "4"},
         {"1", "2", "4", "completed"}},
        {"concatMap",
         [](const Observable<int>& s, auto f) { return s.concatMap(f); },
         {"1", "3", "4"},
         {"1", "3", "4", "completed"}},
    };
    for (const auto& c : cases) {
        rx::PublishSubject<int> outer;
        std::vector<rx::PublishSubject<int>> inners(2);
        Recorder<int> rec;
        auto d = rec.record(c.apply(outer.asObservable(), [&inners](int i) { return inners[i].asObservable(); }));
        outer.onNext(0);
        inners[0].onNext(1);
        outer.onNext(1); // a second inner stream while the first still runs
        inners[1].onNext(2);
        inners[0].onNext(3);
        // The outer stream ends while inner streams are still running. Completion has to wait for
        // the last of them, which is why beforeLastInnerEnds holds no "completed".
        outer.onCompleted();
        inners[0].onCompleted();
        inners[1].onNext(4);
        EXPECT_EQ(rec.all(), c.beforeLastInnerEnds) << c.name;
        inners[1].onCompleted();
        EXPECT_EQ(rec.all(), c.all) << c.name;
        d.dispose();
    }

    // An inner error ends the whole stream and releases the outer source.
    for (const auto& c : cases) {
        rx::PublishSubject<int> outer;
        rx::PublishSubject<int> inner;
        Recorder<int> rec;
        auto d = rec.record(c.apply(outer.asObservable(), [&inner](int) { return inner.asObservable(); }));
        outer.onNext(0);
        inner.onNext(1);
        inner.onError(rxtest::testError());
        // Both sends come after the error and must add nothing. In particular, a new outer value
        // must not start another inner stream.
        outer.onNext(1);
        inner.onNext(2);
        EXPECT_EQ(rec.all(), (Events{"1", "error(Test 7)"})) << c.name;
        // Checked before d.dispose(), so it is the error itself that must have released the outer
        // source.
        EXPECT_FALSE(outer.hasObservers()) << c.name;
        d.dispose();
    }
}

TEST(Operators, ShareReplaysToLateSubscriberAndReconnectsAfterDisconnect) {
    int subscriptions = 0;
    rx::PublishSubject<int> source;
    // deferred calls its factory on each upstream subscription, so this counter shows connections
    // to the source, not the number of subscribers.
    auto shared = Observable<int>::deferred([&] {
                      ++subscriptions;
                      return source.asObservable();
                  }).share(1);
    Recorder<int> first, late, again;
    auto d1 = first.record(shared);
    source.onNext(1);
    source.onNext(2);
    auto d2 = late.record(shared);
    EXPECT_EQ(subscriptions, 1);
    // With a buffer of one, the late subscriber gets 2 but not 1, and the source is not subscribed
    // to again.
    EXPECT_EQ(late.all(), (Events{"2"}));
    source.onNext(3);
    d1.dispose();
    d2.dispose();
    // The connection lasts while at least one subscriber remains. The second dispose brings them
    // to zero and drops the source.
    EXPECT_FALSE(source.hasObservers());
    // After the last subscriber left, the next one starts afresh: new
    // connection, and no replay of the old value.
    auto d3 = again.record(shared);
    EXPECT_EQ(subscriptions, 2);
    source.onNext(4);
    EXPECT_EQ(first.all(), (Events{"1", "2", "3"}));
    EXPECT_EQ(again.all(), (Events{"4"}));
    d3.dispose();
}

TEST(Operators, TakeUntilCompletesWhenTheOtherSends) {
    rx::PublishRelay<int> values;
    rx::PublishRelay<rx::Void> stop;
    Recorder<int> rec;
    auto d = rec.record(values.asObservable().takeUntil(stop));
    values.accept(1);
    stop.accept({});
    values.accept(2);
    EXPECT_EQ(rec.all(), (Events{"1", "completed"}));
    // Completion alone must have unsubscribed from values, as the handle has not been disposed
    // yet.
    EXPECT_FALSE(values.hasObservers());
    d.dispose();
}
