// A screen's write whose reply never came, as the screen shows it: the busy
// look while a tap waits, what is told once the server's read has said, and
// whether the tap that waited goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Network/UnsettledTap.hpp"
#include "Core/Network/UnsettledWrite.hpp"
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
class UnsettledTapTest : public DispatchTestMode {
protected:
    // The busy look goes into the same list as everything the screen is told, so a test checks the
    // order between the two as well as the entries themselves.
    std::unique_ptr<UnsettledTap> make(UnsettledTap::LostReply lostReply = UnsettledTap::LostReply::toldBySettle) {
        return std::make_unique<UnsettledTap>([this](bool busy) { did.push_back(busy ? "busy" : "not busy"); }, lostReply);
    }
    // Returns what failed() returns: true when the write is kept as unsettled. The read closure
    // counts each call and hands out the subject, so a read stays open until the test sends an
    // answer.
    bool failTimedOut(UnsettledTap& write) {
        return write.failed(
            http::URLError::make(http::URLError::timedOut),
            [this] {
                ++reads;
                return server.asObservable();
            },
            [this] { did.push_back("succeeded"); }, [this] { did.push_back("failed"); });
    }
    std::function<void()> tap(const std::string& name) {
        return [this, name] { did.push_back("sent " + name); };
    }
    // Draining the queue after the answer lets everything it set off finish before the caller
    // looks at did.
    void answer(const Held& held) {
        server.onNext(held);
        dispatch::TestMode::runUntilIdle();
    }
    // A first "not done" counts once a read a pause later says it again.
    void answerTwice(const Held& held) {
        answer(held);
        // A publish subject holds nothing for later subscribers, so the second answer must wait
        // until the pause has passed and the second read is listening.
        dispatch::TestMode::advance(UnsettledWrite::readAgainAfter);
        answer(held);
    }

    // Gets values only, with no completion or error, so one subject can serve read after read. A
    // read that failed travels as a failure inside Held.
    rx::PublishSubject<Held> server;
    int reads = 0;
    std::vector<std::string> did;
};

TEST_F(UnsettledTapTest, WhatTheServerHoldsDecidesWhatIsToldAndWhetherTheWaitingTapGoes) {
    const auto noAnswer = Held::failure(http::URLError::make(http::URLError::timedOut));
    constexpr auto bySettle = UnsettledTap::LostReply::toldBySettle;
    constexpr auto atOnce = UnsettledTap::LostReply::toldAtOnce;
    // Held carries three answers: success(true) for done, success(false) for not done, and a
    // failure for no answer. An empty did means that nothing was shown or told. In the
    // told-at-once rows without a tap, "failed" is absent because settling must not repeat it.
    const struct {
        const char* name;
        UnsettledTap::LostReply lostReply;
        bool tapWaits;
        Held held;
        std::vector<std::string> did;
    } cases[] = {
        {"done: the success path, the tap would make it twice",
         bySettle,
         true,
         Held::success(true),
         {"busy", "not busy", "succeeded"}},
        {"done with no tap", bySettle, false, Held::success(true), {"succeeded"}},
        {"not done: the tap goes in place of the failure",
         bySettle,
         true,
         Held::success(false),
         {"busy", "not busy", "sent again"}},
        {"not done with no tap: the failure is told", bySettle, false, Held::success(false), {"failed"}},
        {"no answer: the waiting tap is given up on and told as the failure",
         bySettle,
         true,
         noAnswer,
         {"busy", "not busy", "failed"}},
        {"no answer with no tap: nothing known, nothing told", bySettle, false, noAnswer, {}},
        {"told at once, done: the success path still runs", atOnce, false, Held::success(true), {"succeeded"}},
        {"told at once, not done with no tap: not told a second time", atOnce, false, Held::success(false), {}},
        {"told at once, not done: the waiting tap goes", atOnce, true, Held::success(false), {"busy", "not busy", "sent again"}},
        {"told at once, no answer: the waiting tap given up on is told", atOnce, true, noAnswer, {"busy", "not busy", "failed"}},
    };
    for (const auto& c : cases) {
        // The fixture lives through the whole loop, so the list is emptied for each case. The
        // write is local to the loop body; its end drops its read before the next case uses the
        // same subject.
        did.clear();
        auto write = make(c.lostReply);
        ASSERT_TRUE(failTimedOut(*write)) << c.name;
        EXPECT_TRUE(write->isUnsettled()) << c.name;
        // The tap has to follow the failure: with nothing unsettled it would go at once and show
        // no busy look.
        if (c.tapWaits) write->tap(tap("again"));
        // The success check comes first because a failure has no value to read. For success(false)
        // this gives true and two answers are sent; success(true) and a failure give false and get
        // one.
        const bool notDone = c.held.isSuccess() && !c.held.value();
        notDone ? answerTwice(c.held) : answer(c.held);
        EXPECT_EQ(did, c.did) << c.name;
    }
}

TEST_F(UnsettledTapTest, ASecondTapWhileOneWaitsShowsTheBusyLookOnceAndOnlyTheNewestGoes) {
    auto write = make();
    ASSERT_TRUE(failTimedOut(*write));
    write->tap(tap("first"));
    write->tap(tap("second"));
    EXPECT_EQ(reads, 1) << "one read for both";
    // The second tap has replaced the first by now, so "sent first" must not appear, and the busy
    // look ends before the newest tap goes.
    answerTwice(Held::success(false));
    EXPECT_EQ(did, (std::vector<std::string>{"busy", "not busy", "sent second"}));
    EXPECT_FALSE(write->isUnsettled());
    did.clear();
    write->tap(tap("third"));
    EXPECT_EQ(did, std::vector<std::string>{"sent third"}) << "settled: at once, with no busy look of its own";
}

TEST_F(UnsettledTapTest, AFailureThatNeverLeftKeepsNothingAndAReadLeftWithTheScreenChangesNothing) {
    auto write = make();
    // The check of did after the tap covers this call too: a list with nothing but "sent at once"
    // shows that neither callback ran here.
    EXPECT_FALSE(write->failed(
        http::URLError::make(http::URLError::cannotConnectToHost), [this] { return server.asObservable(); },
        [this] { did.push_back("succeeded"); }, [this] { did.push_back("failed"); }));
    EXPECT_FALSE(write->isUnsettled());
    write->tap(tap("at once"));
    EXPECT_EQ(did, std::vector<std::string>{"sent at once"});

    did.clear();
    // The same object takes a new failure after one it did not keep.
    ASSERT_TRUE(failTimedOut(*write));
    write->tap(tap("later"));
    // Destroyed with a read open and a tap waiting, which is the state a closing screen can leave
    // behind.
    write.reset();
    EXPECT_FALSE(server.hasObservers()) << "the read under way ends with the screen";
    answer(Held::success(true));
    // Just the "busy" from before the reset remains: no "not busy", no success told, and the
    // waiting tap is dropped without being sent.
    EXPECT_EQ(did, std::vector<std::string>{"busy"});
}

} // namespace
} // namespace drovo::test
