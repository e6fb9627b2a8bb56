/*
 * Runs the Rx operators, schedulers, drivers and binders on a test clock, so that streams lasting
 * a second or more are checked without waiting. The fixture turns the dispatch test mode on before
 * each test and off after it. Work put on a queue then waits until the test calls advance, which
 * moves the clock by a number of seconds, or runUntilIdle. A Recorder subscribes to a stream and
 * writes what it hears as strings, such as "2@300" for the value 2 at 300 ms, which the tests
 * compare with an expected list. The tests dispose their subscriptions themselves at the end.
 */
#include <gtest/gtest.h>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Recorder.hpp"

using rx::Observable;
using rxtest::Events;
using rxtest::Recorder;
using namespace std::chrono_literals;

namespace {

class VirtualTime : public ::testing::Test {
protected:
    void SetUp() override { dispatch::TestMode::enable(); }
    void TearDown() override { dispatch::TestMode::disable(); }

    rx::SchedulerPtr main() const { return rx::MainScheduler::instance(); }

    // A stream sending the values at the given milliseconds, then completing.
    static Observable<int> timeline(std::vector<std::pair<int, int>> events, int completeAt) {
        // The body runs on subscription, so the times count from the moment somebody subscribes,
        // not from the call to timeline. The Disposable handed back is given nothing to cancel:
        // timers already queued still fire after the subscription is disposed.
        return Observable<int>::create([events, completeAt](const rx::Observer<int>& o) {
            auto q = dispatch::Queue::main();
            // asyncAfter takes seconds. Dividing by 1000.0 keeps the fraction, 450 giving 0.45,
            // where an integer division would give 0. Writing v = v makes a plain copy, because
            // C++17 does not let a lambda capture a structured binding by name.
            for (auto [ms, v] : events) q->asyncAfter(ms / 1000.0, [o, v = v] { o.onNext(v); });
            // A negative completeAt leaves the stream open.
            if (completeAt >= 0) q->asyncAfter(completeAt / 1000.0, [o] { o.onCompleted(); });
            return rx::Disposable();
        });
    }
};

} // namespace

TEST_F(VirtualTime, TimedOperatorTable) {
    // The gaps decide the debounce results. At 200 ms, 1 is replaced by 2 at 100; 2 goes out at
    // 300, before 3 arrives at 400; 3 is replaced at 450, and 4 goes out at 650.
    const std::vector<std::pair<int, int>> input = {{0, 1}, {100, 2}, {400, 3}, {450, 4}};
    auto src = timeline(input, 1000);
    struct Case {
        const char* name;
        Observable<int> stream;
        Events expected;
    };
    // Building the table starts nothing; each stream runs when the loop records it. In the first
    // throttle case 1 opens a window to 200, which ends with 3 and opens one to 400, which ends
    // with 4; the window to 600 stays empty, so 5 goes out at once at 700.
    std::vector<Case> cases = {
        {"debounce 1ms", src.debounce(1ms, main()), {"1@1", "2@101", "3@401", "4@451", "completed@1000"}},
        {"debounce 200ms", src.debounce(200ms, main()), {"2@300", "4@650", "completed@1000"}},
        {"debounce 500ms", src.debounce(500ms, main()), {"4@950", "completed@1000"}},
        // The last value is still waiting at completion: it goes out first.
        {"debounce flushes at completion", src.debounce(700ms, main()), {"4@1000", "completed@1000"}},
        // First at once; the latest of each window at its end, which opens the next window.
        {"throttle 200ms",
         timeline({{0, 1}, {50, 2}, {100, 3}, {300, 4}, {700, 5}}, 1000).throttle(200ms, main()),
         {"1@0", "3@200", "4@400", "5@700", "completed@1000"}},
        {"throttle waits for the window before completing",
         timeline({{0, 1}, {50, 2}}, 60).throttle(200ms, main()),
         {"1@0", "2@200", "completed@200"}},
        {"throttle without latest",
         timeline({{0, 1}, {50, 2}, {300, 3}}, 1000).throttle(200ms, main(), false),
         {"1@0", "3@300", "completed@1000"}},
        {"delay", timeline({{0, 1}, {100, 2}}, 150).delay(50ms, main()), {"1@50", "2@150", "completed@200"}},
        {"timeout passes in time",
         timeline({{100, 1}, {250, 2}}, 300).timeout(200ms, main()),
         {"1@100", "2@250", "completed@300"}},
        {"timeout fails after silence", timeline({{100, 1}, {400, 2}}, 500).timeout(200ms, main()), {"1@100", "error(Rx 1)@300"}},
        {"interval", Observable<int>::interval(100ms, main()).take(3), {"0@100", "1@200", "2@300", "completed@300"}},
        {"timer", Observable<int>::timer(250ms, main()), {"0@250", "completed@250"}},
        {"timer with period", Observable<int>::timer(50ms, 100ms, main()).take(3), {"0@50", "1@150", "2@250", "completed@250"}},
    };
    for (const auto& c : cases) {
        // The stamps count from the creation of the recorder, not from the start of the test. That
        // is why each case gets a new one, although the clock has already moved on by two seconds
        // for every case before it.
        Recorder<int> rec(true);
        auto d = rec.record(c.stream);
        dispatch::TestMode::advance(2.0);
        EXPECT_EQ(rec.all(), c.expected) << c.name;
        d.dispose();
        // Runs what is still queued, so that a timer left by this case cannot fire during the next
        // one.
        dispatch::TestMode::runUntilIdle();
    }
}

TEST_F(VirtualTime, FlatMapLatestDropsAStaleDelayedAnswer) {
    rx::PublishRelay<int> searches;
    Recorder<std::string> rec(true);
    // Each search answers after a delay that depends on the query: the first
    // answer comes after the second search started and must not show.
    auto d = rec.record(searches.asObservable().flatMapLatest([this](int q) {
        // The first query would answer at 300, the second starts at 100 and answers at 200. The
        // clock then goes on to 1100, well past 300, so a stale answer would have been recorded.
        return Observable<int>::timer(q == 1 ? 300ms : 100ms, main()).map([q](int) { return "answer" + std::to_string(q); });
    }));
    searches.accept(1);
    dispatch::TestMode::advance(0.1);
    searches.accept(2);
    dispatch::TestMode::advance(1.0);
    EXPECT_EQ(rec.all(), (Events{"answer2@200"}));
    d.dispose();
}

TEST_F(VirtualTime, ShareReplayOneServesLateSubscribersFromOneConnection) {
    int connections = 0;
    // deferred calls its factory once per subscription to the source, so the counter tells how
    // often share really connects.
    auto ticks = Observable<int>::deferred([&] {
                     ++connections;
                     return Observable<int>::interval(100ms, main());
                 }).share(1);
    Recorder<int> a(true), b(true);
    auto da = a.record(ticks);
    // At 250 the ticks 0 and 1 are out, so b is replayed 1 on joining. The next advance ends at
    // 350 and brings tick 2 at 300 to both.
    dispatch::TestMode::advance(0.25);
    auto db = b.record(ticks); // gets the latest tick at once, then the shared ones
    dispatch::TestMode::advance(0.1);
    EXPECT_EQ(connections, 1);
    EXPECT_EQ(a.all(), (Events{"0@100", "1@200", "2@300"}));
    EXPECT_EQ(b.all(), (Events{"1@250", "2@300"}));
    da.dispose();
    db.dispose();
    // Created at 350, so the first tick of the new connection, at 450, is stamped 100.
    Recorder<int> c(true);
    auto dc = c.record(ticks); // a fresh connection counting from zero, no stale replay
    dispatch::TestMode::advance(0.1);
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(c.all(), (Events{"0@100"}));
    dc.dispose();
}

TEST_F(VirtualTime, DriverFallsBackOnErrorAndDeliversOnMain) {
    auto failing = Observable<int>::create([](const rx::Observer<int>& o) {
        auto bg = dispatch::Queue::global(dispatch::QoS::utility);
        bg->async([o] {
            o.onNext(1);
            o.onError(rxtest::testError());
        });
        return rx::Disposable();
    });
    Events got;
    std::vector<bool> onMain;
    auto d1 = failing.asDriver(-1).drive([&](const int& v) {
        got.push_back(std::to_string(v));
        onMain.push_back(dispatch::Queue::isMainThread());
    });
    bool ended = false;
    auto d2 = failing.asDriverOnErrorJustComplete().drive([&](const int& v) { got.push_back("quiet" + std::to_string(v)); },
                                                          [&] { ended = true; });
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(got, (Events{"1", "-1", "quiet1"}));
    // Two entries for three values: only the handler of the first driver notes its thread.
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
    EXPECT_TRUE(ended);
    d1.dispose();
    d2.dispose();
}

TEST_F(VirtualTime, DriverSharesAndReplaysTheLatestValue) {
    int subscriptions = 0;
    rx::BehaviorRelay<int> relay(1);
    auto driver = Observable<int>::deferred([&] {
                      ++subscriptions;
                      return relay.asObservable();
                  })
                      .asDriver(0)
                      .map([](int v) { return v * 10; });
    // Made without time stamps. The clock is not moved in this test either: on main the driver
    // delivers inline, so the lists are complete when accept returns.
    Recorder<int> a, b;
    auto da = a.record(driver);
    relay.accept(2);
    auto db = b.record(driver);
    relay.accept(3);
    EXPECT_EQ(subscriptions, 1);
    EXPECT_EQ(a.all(), (Events{"10", "20", "30"}));
    EXPECT_EQ(b.all(), (Events{"20", "30"}));
    da.dispose();
    db.dispose();
}

TEST_F(VirtualTime, SchedulersRunWhereAndWhenExpected) {
    std::vector<std::string> order;
    auto mainSched = rx::MainScheduler::instance();
    mainSched->schedule([&] { order.push_back("inline"); });
    rx::MainScheduler::asyncInstance()->schedule([&] { order.push_back("async"); });
    order.push_back("after schedule");
    auto serial = rx::SerialDispatchQueueScheduler::make(dispatch::QoS::userInitiated, "rx.test");
    auto concurrent = rx::ConcurrentDispatchQueueScheduler::make(dispatch::QoS::background);
    Recorder<int> rec;
    auto d = rec.record(Observable<int>::from({1, 2, 3}).subscribeOn(concurrent).observeOn(serial));
    // Disposed before its 10 ms are over. The later advance of a whole second shows that it does
    // not run after all.
    auto cancelled = serial->scheduleAfter(10ms, [&] { order.push_back("cancelled"); });
    cancelled.dispose();
    EXPECT_EQ(order, (Events{"inline", "after schedule"}));
    EXPECT_EQ(rec.all(), Events{});
    dispatch::TestMode::advance(1.0);
    EXPECT_EQ(order, (Events{"inline", "after schedule", "async"}));
    EXPECT_EQ(rec.all(), (Events{"1", "2", "3", "completed"}));
    d.dispose();
}

TEST_F(VirtualTime, BinderAppliesOnMainAndDropsAGoneTarget) {
    struct Label {
        std::string text;
    };
    auto label = std::make_shared<Label>();
    rx::Binder<std::string> binder(label, [](Label& l, const std::string& t) { l.text = t; });
    rx::BehaviorRelay<std::string> title("a");
    auto d = title.asObservable().bind(binder);
    EXPECT_EQ(label->text, "a"); // on main already: applied inline
    auto bg = dispatch::Queue::global(dispatch::QoS::utility);
    // The relay is captured by copy, and the copy shares its state with the original: a value
    // accepted here reaches the binding made above.
    bg->async([title] { title.accept("b"); });
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(label->text, "b");
    std::weak_ptr<Label> weak = label;
    label.reset();
    EXPECT_TRUE(weak.expired()); // the binding does not keep its target alive
    // With the label gone this value has nowhere to go; the call only has to pass without touching
    // the dead target.
    title.accept("c");
    d.dispose();
}
