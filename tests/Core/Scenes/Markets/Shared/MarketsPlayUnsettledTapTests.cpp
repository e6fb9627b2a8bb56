// A markets write whose reply never came, as its screens show it: the busy
// look while a tap waits, what is told once the server's read has said, and
// whether the tap that waited goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayUnsettledTap.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Http/URLError.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishSubject.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

using Held = fnd::Result<bool>;

// A screen with one write: what it showed and told, in order; the server's
// read of whether it holds the write is answered by the test, later.
class MarketsPlayUnsettledTapTest : public DispatchTestMode {
protected:
    // Both looks go into the same list as the taps and outcomes, so a test checks their order as
    // well as their presence.
    std::unique_ptr<MarketsPlayUnsettledTap> make() {
        return std::make_unique<MarketsPlayUnsettledTap>([this](bool busy) { did.push_back(busy ? "busy" : "not busy"); });
    }
    // A timeout leaves open whether the server made the write, so this failure is the one that
    // starts a read. The read stays open until the test calls answer.
    bool failTimedOut(MarketsPlayUnsettledTap& write) {
        return write.failed(
            http::URLError::make(http::URLError::timedOut),
            [this] {
                // Counted when the read is asked for, so a second read for the same failure would
                // show.
                ++reads;
                return server.asObservable();
            },
            [this] { did.push_back("succeeded"); }, [this] { did.push_back("failed"); });
    }
    std::function<void()> tap(const std::string& name) {
        // The name is captured by value, since a waiting tap runs after the string passed in is
        // gone.
        return [this, name] { did.push_back("sent " + name); };
    }
    void answer(const Held& held) {
        server.onNext(held);
        dispatch::TestMode::runUntilIdle();
    }

    rx::PublishSubject<Held> server;
    int reads = 0;
    std::vector<std::string> did;
};

TEST_F(MarketsPlayUnsettledTapTest, WhatTheServerHoldsDecidesWhatIsToldAndWhetherTheWaitingTapGoes) {
    // Here the read itself fails, which says nothing about the write. A successful read holding
    // false says that the server does not have it.
    const auto noAnswer = Held::failure(http::URLError::make(http::URLError::timedOut));
    const struct {
        const char* name;
        bool tapWaits;
        Held held;
        std::vector<std::string> did;
    } cases[] = {
        {"done: the success path, the tap would make it twice", true, Held::success(true), {"busy", "not busy", "succeeded"}},
        {"done with no tap", false, Held::success(true), {"succeeded"}},
        {"not done: the tap goes in place of the failure", true, Held::success(false), {"busy", "not busy", "sent again"}},
        {"not done with no tap: the failure is told", false, Held::success(false), {"failed"}},
        {"no answer: the waiting tap is given up on and told as the failure", true, noAnswer, {"busy", "not busy", "failed"}},
        {"no answer with no tap: nothing known, nothing told", false, noAnswer, {}},
    };
    // Each case gets a new write on the shared subject. The previous one is destroyed at the end
    // of its round, so an answer reaches only the current one.
    for (const auto& c : cases) {
        did.clear();
        auto write = make();
        ASSERT_TRUE(failTimedOut(*write)) << c.name;
        EXPECT_TRUE(write->isUnsettled()) << c.name;
        // The tap is made while the read is open, so it is held back: "busy" is recorded now, and
        // what becomes of the tap is decided by the answer.
        if (c.tapWaits) write->tap(tap("again"));
        answer(c.held);
        EXPECT_EQ(did, c.did) << c.name;
    }
}

TEST_F(MarketsPlayUnsettledTapTest, ASecondTapWhileOneWaitsShowsTheBusyLookOnceAndOnlyTheNewestGoes) {
    auto write = make();
    ASSERT_TRUE(failTimedOut(*write));
    // The second tap replaces the first instead of queueing behind it, so "sent first" does not
    // appear even though the server turns out not to hold the write.
    write->tap(tap("first"));
    write->tap(tap("second"));
    EXPECT_EQ(reads, 1) << "one read for both";
    answer(Held::success(false));
    EXPECT_EQ(did, (std::vector<std::string>{"busy", "not busy", "sent second"}));
    EXPECT_FALSE(write->isUnsettled());
    did.clear();
    write->tap(tap("third"));
    EXPECT_EQ(did, std::vector<std::string>{"sent third"}) << "settled: at once, with no busy look of its own";
}

TEST_F(MarketsPlayUnsettledTapTest, AFailureThatNeverLeftKeepsNothingAndAReadLeftWithTheScreenChangesNothing) {
    auto write = make();
    // A connection that was never made cannot have delivered the write, so there is nothing to ask
    // the server. The call returns false and runs neither outcome callback, which leaves telling
    // the failure to the caller.
    EXPECT_FALSE(write->failed(
        http::URLError::make(http::URLError::cannotConnectToHost), [this] { return server.asObservable(); },
        [this] { did.push_back("succeeded"); }, [this] { did.push_back("failed"); }));
    EXPECT_FALSE(write->isUnsettled());
    write->tap(tap("at once"));
    EXPECT_EQ(did, std::vector<std::string>{"sent at once"});

    did.clear();
    // The same object takes a new failure after the one it declined and becomes unsettled this
    // time.
    ASSERT_TRUE(failTimedOut(*write));
    write->tap(tap("later"));
    // Destroyed with the read open and a tap waiting. Neither "not busy" nor an outcome follows,
    // although the answer sent afterwards reports success.
    write.reset();
    EXPECT_FALSE(server.hasObservers()) << "the read under way ends with the screen";
    answer(Held::success(true));
    EXPECT_EQ(did, std::vector<std::string>{"busy"});
}

} // namespace
} // namespace drovo::test
