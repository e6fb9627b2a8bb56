/*
 * These tests drive rx::buffer on virtual time, checking when a batch closes and what it holds. A
 * cold source schedules its values on the main queue, and a helper subscribes, advances the clock
 * and returns each batch as text stamped with the milliseconds since it subscribed. Test mode has
 * to be on before anything is scheduled or the clock is read, which is why the fixture switches it
 * on in SetUp and off again in TearDown. The last test uses a relay instead, to show that
 * disposing ends the window timer.
 */
#include <gtest/gtest.h>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Buffer.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Recorder.hpp"

using rx::Observable;
using rxtest::Events;
using namespace std::chrono_literals;

namespace {

class BufferTest : public ::testing::Test {
protected:
    void SetUp() override { dispatch::TestMode::enable(); }
    void TearDown() override { dispatch::TestMode::disable(); }

    // Values at the given milliseconds on the main queue, then completion (none when negative).
    static Observable<int> timeline(std::vector<std::pair<int, int>> events, int completeAt) {
        // Nothing is scheduled until someone subscribes, so the offsets count from the
        // subscription and not from when the case table was built.
        return Observable<int>::create([events, completeAt](const rx::Observer<int>& o) {
            auto q = dispatch::Queue::main();
            // The copy v = v is needed because C++17 lambdas cannot capture a structured binding
            // directly. The offsets are divided by 1000.0 because asyncAfter is given seconds, so
            // 50 becomes 0.05.
            for (auto [ms, v] : events) q->asyncAfter(ms / 1000.0, [o, v = v] { o.onNext(v); });
            if (completeAt >= 0) q->asyncAfter(completeAt / 1000.0, [o] { o.onCompleted(); });
            // An inert handle: disposing the subscription does not cancel blocks already queued,
            // so they still fire later and call an observer that must by then ignore them.
            return rx::Disposable();
        });
    }

    // "[1,2]@300" per batch.
    static Events record(const Observable<std::vector<int>>& stream, double seconds) {
        auto events = std::make_shared<Events>();
        const double start = dispatch::Clock::uptime();
        // Rounds to the nearest millisecond, since binary fractions such as 0.3 are inexact and
        // truncating could turn 300 into 299.
        auto stamp = [start] { return "@" + std::to_string(std::llround((dispatch::Clock::uptime() - start) * 1000.0)); };
        auto d = stream.subscribe(rx::Observer<std::vector<int>>::make(
            [events, stamp](const std::vector<int>& batch) {
                std::string text = "[";
                for (std::size_t i = 0; i < batch.size(); ++i) text += (i ? "," : "") + std::to_string(batch[i]);
                events->push_back(text + "]" + stamp());
            },
            [events, stamp](const fnd::Error& e) { events->push_back("error(" + e.domain() + ")" + stamp()); },
            [events, stamp] { events->push_back("completed" + stamp()); }));
        // The order matters: advance runs what falls due within the period, dispose ends the
        // windows, and runUntilIdle then drains leftover blocks so that they cannot leak into the
        // next case. Draining before disposing would leave a repeating timer with work still to
        // come.
        dispatch::TestMode::advance(seconds);
        d.dispose();
        dispatch::TestMode::runUntilIdle();
        return *events;
    }
};

} // namespace

TEST_F(BufferTest, ClosesOnTimeOrCountWhicheverComesFirst) {
    struct Case {
        const char* name;
        Observable<std::vector<int>> stream;
        Events expected;
    };
    auto main = rx::MainScheduler::instance();
    std::vector<Case> cases = {
        {"time windows, empty ones included",
         rx::buffer(timeline({{50, 1}, {100, 2}, {700, 3}}, -1), 300ms, 10, main),
         {"[1,2]@300", "[]@600", "[3]@900"}},
        // The count closes at 120 and the next window runs from there: 420, 720.
        {"a count close restarts the timer",
         rx::buffer(timeline({{100, 1}, {110, 2}, {120, 3}, {400, 4}}, -1), 300ms, 3, main),
         {"[1,2,3]@120", "[4]@420", "[]@720", "[]@1020"}},
        {"eleven in one window: ten, then the rest at the window's end",
         rx::buffer(
             timeline({{10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}, {10, 10}, {10, 11}}, -1),
             300ms, 10, main),
         {"[1,2,3,4,5,6,7,8,9,10]@10", "[11]@310", "[]@610", "[]@910"}},
        {"completion sends the open batch first",
         rx::buffer(timeline({{50, 1}}, 100), 300ms, 10, main),
         {"[1]@100", "completed@100"}},
        {"completion with nothing open sends an empty batch",
         rx::buffer(timeline({}, 350), 300ms, 10, main),
         {"[]@300", "[]@350", "completed@350"}},
        {"an error drops the open batch",
         rx::buffer(Observable<int>::create([](const rx::Observer<int>& o) {
                        auto q = dispatch::Queue::main();
                        // Value 1 sits in the open window when the error arrives at 100 ms. The
                        // expected list has no batch at all, unlike completion, which sends the
                        // open batch before it ends.
                        q->asyncAfter(0.05, [o] { o.onNext(1); });
                        q->asyncAfter(0.1, [o] { o.onError(rxtest::testError()); });
                        return rx::Disposable();
                    }),
                    300ms, 10, main),
         {"error(Test)@100"}},
    };
    // 1.1 seconds is enough for the last expected close, at 1020 ms, and stops short of the next
    // one in any case, the earliest being 1200 ms.
    for (const auto& c : cases) EXPECT_EQ(record(c.stream, 1.1), c.expected) << c.name;
}

TEST_F(BufferTest, DisposingStopsTheTimer) {
    rx::PublishRelay<int> relay;
    auto batches = std::make_shared<int>(0);
    auto d =
        rx::buffer(relay.asObservable(), 300ms, 10, rx::MainScheduler::instance()).subscribe([batches](const std::vector<int>&) {
            ++*batches;
        });
    // Passes the close at 300 ms but not the one at 600, so the count is one, for an empty batch.
    dispatch::TestMode::advance(0.35);
    EXPECT_EQ(*batches, 1);
    d.dispose();
    relay.accept(1);
    // A timer still running would close windows at 600, 900 and 1200 ms within this second and
    // raise the count.
    dispatch::TestMode::advance(1.0);
    EXPECT_EQ(*batches, 1);
}
