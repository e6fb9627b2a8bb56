// A write whose reply never came, settled by the screen's read of what the
// server holds: which failures keep it unsettled, what runs once the read
// answers, and how a new tap of the same write waits for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Network/UnsettledWrite.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/JsonError.hpp"
#include "Platform/Http/URLError.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

using Found = UnsettledWrite::Found;

// Works on its own copy of the error and returns it. The two cancelled cases in the table differ
// by this flag alone, so the flag and not the code decides between them.
fnd::Error flagged(fnd::Error error, const char* key) {
    error.userInfo()[key] = fnd::Value(true);
    return error;
}

// A screen with one write: what it did, in order, and the reads it asked
// for, answered by the test as a server would, later.
class UnsettledWriteTest : public DispatchTestMode {
protected:
    // Stores the callback and returns at once, so a read counts as running until answer() calls
    // it.
    UnsettledWrite::Read read() {
        return [this](std::function<void(Found)> found) { reads.push_back(std::move(found)); };
    }
    // The callbacks are given by position: the write is done, it is not done, and a waiting tap
    // was given up on because the read brought no answer.
    UnsettledWrite::Outcome outcome() {
        return {[this] { did.push_back("done"); }, [this] { did.push_back("not done"); },
                [this] { did.push_back("tap unanswered"); }};
    }
    std::function<void()> tap(const std::string& name) {
        return [this, name] { did.push_back("sent " + name); };
    }
    // Answers the oldest open read. The failed assertion leaves this helper only, and the calling
    // test goes on.
    void answer(Found found) {
        ASSERT_FALSE(reads.empty()) << "no read asked for";
        // The callback is taken out of the list before it runs, since running it may ask for
        // another read and so add to the same list.
        auto next = std::move(reads.front());
        reads.erase(reads.begin());
        next(found);
        dispatch::TestMode::runUntilIdle();
    }
    bool failTimedOut() { return write.failed(http::URLError::make(http::URLError::timedOut), read(), outcome()); }

    UnsettledWrite write;
    // Reads asked for and not answered yet, oldest first. Its size therefore tells whether a read
    // is open, not how many there have been.
    std::vector<std::function<void(Found)>> reads;
    std::vector<std::string> did;
};

TEST_F(UnsettledWriteTest, OnlyAFailureAfterWhichTheServerMayHoldTheWriteKeepsItUnsettled) {
    using E = http::URLError;
    // The kept cases are those where the request may have reached the server. The others failed
    // before it could be carried out, or, as in the last row, carry the server's own answer.
    const struct {
        const char* name;
        fnd::Error error;
        bool unsettled;
    } cases[] = {
        {"timed out", E::make(E::timedOut), true},
        {"connection lost", E::make(E::networkConnectionLost), true},
        {"bad server response", E::make(E::badServerResponse), true},
        {"cancelled once sent", flagged(E::make(E::cancelled), E::requestSentKey), true},
        {"a reply that could not be read", flagged(fnd::Error(fnd::json::errorDomain, 4864), E::unreadableReplyKey), true},
        {"cancelled before it left", E::make(E::cancelled), false},
        {"bad address", E::make(E::badURL), false},
        {"unsupported address", E::make(E::unsupportedURL), false},
        {"no host", E::make(E::cannotFindHost), false},
        {"no connection", E::make(E::cannotConnectToHost), false},
        {"not connected", E::make(E::notConnectedToInternet), false},
        {"secure connection failed", E::make(E::secureConnectionFailed), false},
        {"the server's own refusal", fnd::Error("DrovoServer", 3), false},
    };
    for (const auto& c : cases) {
        UnsettledWrite one;
        std::vector<std::function<void(Found)>> asked;
        // The outcome can stay empty because the read is stored and not answered in this test, so
        // no callback is due.
        const bool kept = one.failed(c.error, [&](std::function<void(Found)> found) { asked.push_back(std::move(found)); }, {});
        EXPECT_EQ(kept, c.unsettled) << c.name;
        EXPECT_EQ(one.isUnsettled(), c.unsettled) << c.name;
        EXPECT_EQ(asked.size(), c.unsettled ? 1u : 0u) << c.name << ": the read goes at once, and only then";
        bool sent = false;
        // With the read still open, a kept write holds this tap back and sent stays false. For the
        // other failures the tap runs inside send(), so the flag can be checked right after.
        one.send([&] { sent = true; });
        EXPECT_EQ(sent, !c.unsettled) << c.name << ": a tap goes at once only when nothing is unsettled";
    }
}

TEST_F(UnsettledWriteTest, WhatTheReadFindsRunsTheSuccessOrTheFailurePathAndDecidesTheWaitingTap) {
    // In the last row the order matters: the failure path runs first, then the tap that waited.
    const struct {
        const char* name;
        bool tapWaits;
        Found found;
        std::vector<std::string> did;
    } cases[] = {
        {"done, no tap", false, Found::done, {"done"}},
        {"done, a tap waits: it would make it twice", true, Found::done, {"done"}},
        {"not done, no tap: the input stays, nothing goes", false, Found::notDone, {"not done"}},
        {"not done, a tap waits: it goes after the failure is told", true, Found::notDone, {"not done", "sent again"}},
    };
    for (const auto& c : cases) {
        did.clear();
        reads.clear();
        // All cases share one write, so each must leave it settled for the next. The checks after
        // the answer hold that rule.
        ASSERT_TRUE(failTimedOut()) << c.name;
        if (c.tapWaits) write.send(tap("again"));
        EXPECT_EQ(write.isTapWaiting(), c.tapWaits) << c.name;
        EXPECT_TRUE(did.empty()) << c.name << ": nothing told before the server says";
        answer(c.found);
        EXPECT_EQ(did, c.did) << c.name;
        EXPECT_FALSE(write.isUnsettled()) << c.name;
        EXPECT_FALSE(write.isTapWaiting()) << c.name;
        // Under the default rules a single "not done" settles the write, with no second read to
        // confirm it.
        EXPECT_TRUE(reads.empty()) << c.name << ": one read was enough";
        // Settled: the next tap goes at once.
        did.clear();
        write.send(tap("next"));
        EXPECT_EQ(did, std::vector<std::string>{"sent next"}) << c.name;
    }
}

TEST_F(UnsettledWriteTest, WhileTheServerAnswersNoReadItIsReadAgainAFewSecondsLaterUntilItSays) {
    ASSERT_TRUE(failTimedOut());
    // No answer leaves the write unsettled and starts the pause before the next read.
    answer(Found::noAnswer);
    EXPECT_TRUE(write.isUnsettled());
    EXPECT_TRUE(did.empty()) << "still nothing known: nothing told";
    // The two steps add up to exactly one pause: half a second before its end nothing may be
    // asked, and the last half second must bring the read.
    dispatch::TestMode::advance(UnsettledWrite::readAgainAfter - 0.5);
    EXPECT_TRUE(reads.empty()) << "not before the pause";
    dispatch::TestMode::advance(0.5);
    ASSERT_EQ(reads.size(), 1u);
    answer(Found::noAnswer);
    dispatch::TestMode::advance(UnsettledWrite::readAgainAfter);
    ASSERT_EQ(reads.size(), 1u);
    answer(Found::done);
    EXPECT_EQ(did, std::vector<std::string>{"done"});
    // Three pauses leave room for any read still planned from before the write was settled to show
    // itself.
    dispatch::TestMode::advance(UnsettledWrite::readAgainAfter * 3);
    EXPECT_TRUE(reads.empty()) << "settled: no more reads";
}

TEST_F(UnsettledWriteTest, ATapWhileTheServerIsAwayReadsAtOnceAndIsNeverSentOnTrust) {
    ASSERT_TRUE(failTimedOut());
    answer(Found::noAnswer);
    // No read is open at this point, only a pause, so the tap starts a read of its own.
    write.send(tap("first"));
    ASSERT_EQ(reads.size(), 1u) << "the tap reads without waiting for the pause";
    // The same answer as before now has a tap to deal with: the tap is told and dropped, while the
    // write itself stays unsettled.
    answer(Found::noAnswer);
    EXPECT_EQ(did, std::vector<std::string>{"tap unanswered"});
    EXPECT_FALSE(write.isTapWaiting()) << "given up on, not kept to go later by itself";
    // The pause's read of before the tap does not read twice at once.
    dispatch::TestMode::advance(UnsettledWrite::readAgainAfter);
    // The test moved no time between the two unanswered reads, so a pause started by each would
    // end at the same moment. Just one read may come of them.
    ASSERT_EQ(reads.size(), 1u);
    // The first tap was dropped earlier, so this answer tells the failure and sends nothing.
    answer(Found::notDone);
    EXPECT_EQ(did, (std::vector<std::string>{"tap unanswered", "not done"})) << "nothing sent without a new tap";
}

TEST_F(UnsettledWriteTest, TheNewestTapReplacesOneWaitingAndATapDuringARunningReadAddsNoRead) {
    ASSERT_TRUE(failTimedOut());
    write.send(tap("first"));
    write.send(tap("second"));
    EXPECT_EQ(reads.size(), 1u);
    // One answer settles the write for both taps, but the first was replaced and leaves no trace
    // in did.
    answer(Found::notDone);
    EXPECT_EQ(did, (std::vector<std::string>{"not done", "sent second"}));
}

TEST_F(UnsettledWriteTest, AReadThatAnswersTwiceOrAfterTheScreenWentChangesNothing) {
    // Declared outside the inner block so that the callback outlives the write it belongs to.
    std::function<void(Found)> kept;
    {
        UnsettledWrite gone;
        ASSERT_TRUE(gone.failed(http::URLError::make(http::URLError::timedOut),
                                [&](std::function<void(Found)> found) { kept = found; },
                                {[this] { did.push_back("done"); }, nullptr, nullptr}));
    }
    // The write is already destroyed, so the late callback has to be harmless and must not reach
    // the outcome, which would add "done".
    kept(Found::done);
    dispatch::TestMode::advance(UnsettledWrite::readAgainAfter * 2);
    EXPECT_TRUE(did.empty());

    ASSERT_TRUE(failTimedOut());
    // A copy, because answer() moves the stored callback out of the list and erases its slot.
    auto first = reads.front();
    answer(Found::notDone);
    // The second answer differs from the first on purpose: were it accepted, "done" would follow
    // "not done".
    first(Found::done);
    EXPECT_EQ(did, std::vector<std::string>{"not done"});
}

TEST_F(UnsettledWriteTest, AReadThatAnswersAtOnceSettlesAsOneThatAnswersLater) {
    // The read answers before failed() returns, so the outcome has to be in place before the read
    // starts. The result is still true although the write is settled by then: it says that the
    // failure was one to keep, not that the write is still open.
    ASSERT_TRUE(write.failed(
        http::URLError::make(http::URLError::timedOut), [](std::function<void(Found)> found) { found(Found::done); }, outcome()));
    EXPECT_EQ(did, std::vector<std::string>{"done"});
    EXPECT_FALSE(write.isUnsettled());
}

// A screen whose read rebuilds a list, and whose write the server may carry
// out late: a read with no answer waits for a tap or the screen's own read,
// and one that finds the write not done leaves it for the next tap to read again.
TEST_F(UnsettledWriteTest, AWriteKeptForTheNextTapIsReadAgainOnlyByATapOrTheScreen) {
    // Together these rules turn off the read after a pause and keep a "not done" open while no tap
    // waits. The steps below check both.
    UnsettledWrite kept(UnsettledWrite::Rules{false, true});
    ASSERT_TRUE(kept.failed(http::URLError::make(http::URLError::timedOut), read(), outcome()));
    answer(Found::noAnswer);
    dispatch::TestMode::advance(UnsettledWrite::readAgainAfter * 3);
    EXPECT_TRUE(reads.empty()) << "no read by itself";
    EXPECT_TRUE(kept.isUnsettled());

    // With no read open, this starts one at once; while one is open, the next call adds nothing.
    kept.readAgain();
    ASSERT_EQ(reads.size(), 1u) << "the screen's read";
    kept.readAgain();
    EXPECT_EQ(reads.size(), 1u) << "one read at a time";
    answer(Found::notDone);
    EXPECT_TRUE(did.empty()) << "no tap waited: nothing told yet";
    EXPECT_TRUE(kept.isUnsettled()) << "the next tap reads again";

    // The earlier "not done" is not reused for this tap. The server may have carried out the write
    // since, so a fresh read comes first.
    kept.send(tap("again"));
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_TRUE(did.empty()) << "the tap waits for its own read";
    // The same answer now settles the write, because a tap is waiting: the failure is told and
    // then the tap goes.
    answer(Found::notDone);
    EXPECT_EQ(did, (std::vector<std::string>{"not done", "sent again"}));
    EXPECT_FALSE(kept.isUnsettled());

    // Done is done at once, with or without a tap.
    did.clear();
    // A settled object can take a new failure, under the same rules it was made with.
    ASSERT_TRUE(kept.failed(http::URLError::make(http::URLError::timedOut), read(), outcome()));
    answer(Found::done);
    EXPECT_EQ(did, std::vector<std::string>{"done"});
    EXPECT_FALSE(kept.isUnsettled());
    kept.readAgain();
    EXPECT_TRUE(reads.empty()) << "settled: the screen's reads are its own";
}

} // namespace
} // namespace drovo::test
