/*
 * Exercises tracking permission and the advertising identifier that depends on it, first with
 * recorders that a test steers, then with the bindings that write to a log file. A request is
 * queued, so a test calls drain() before it looks at the answers. The identifier asks its
 * authorization object at each read, which is why changing the status on that object is enough to
 * change what the identifier returns.
 */
#include <gtest/gtest.h>

#include "Platform/Services/LogFileAdvertisingIdentifier.hpp"
#include "Platform/Services/LogFileTrackingAuthorization.hpp"
#include "Platform/Services/RecordingAdvertisingIdentifier.hpp"
#include "Platform/Services/RecordingTrackingAuthorization.hpp"
#include "ServiceTestSupport.hpp"

namespace {

using drovo::test::ServiceTest;
using services::TrackingAuthorizationStatus;
using TrackingStatus = TrackingAuthorizationStatus;

// Collects the answers of one or more requests. offMain starts true and only turns false on a call
// from the main queue, so it proves nothing until answers is known to hold something.
struct TrackingProbe {
    std::vector<TrackingStatus> answers;
    bool offMain = true;
    services::TrackingAuthorization::Completion completion() {
        // The lambda keeps a bare pointer to the probe, so the probe must stay alive until the
        // queues have been drained.
        return [this](TrackingStatus s) {
            offMain = offMain && !dispatch::Queue::main()->isCurrent();
            answers.push_back(s);
        };
    }
};

class Tracking : public ServiceTest {};

TEST_F(Tracking, ADecidedStatusIsAnsweredWithoutAPrompt) {
    for (TrackingStatus decided : {TrackingStatus::restricted, TrackingStatus::denied, TrackingStatus::authorized}) {
        services::RecordingTrackingAuthorization tracking;
        // With the status set beforehand there is nothing left to ask, so the request below must
        // leave the prompt count at 0.
        tracking.setStatus(decided);
        TrackingProbe probe;
        tracking.requestAuthorization(probe.completion());
        EXPECT_TRUE(probe.answers.empty()) << "never inline";
        drain();
        EXPECT_EQ(probe.answers, std::vector<TrackingStatus>{decided});
        EXPECT_TRUE(probe.offMain);
        EXPECT_EQ(tracking.promptCount(), 0u);
        EXPECT_FALSE(tracking.isPromptShowing());
    }
}

TEST_F(Tracking, ARequestWhileNotDeterminedWaitsForThePersonsAnswer) {
    services::RecordingTrackingAuthorization tracking;
    TrackingProbe first, second, later;
    tracking.requestAuthorization(first.completion());
    // The second request joins the prompt opened by the first. Each keeps its own completion, and
    // one answer later serves both.
    tracking.requestAuthorization(second.completion());
    drain();
    EXPECT_TRUE(first.answers.empty() && second.answers.empty()) << "held until the person answers";
    EXPECT_EQ(tracking.promptCount(), 1u) << "one prompt for both requests";
    // The refused value leaves the prompt up, as the accepted answer that follows shows.
    EXPECT_FALSE(tracking.answerPrompt(TrackingStatus::notDetermined)) << "not an answer";

    EXPECT_TRUE(tracking.answerPrompt(TrackingStatus::denied));
    // The status changes at once, before the drain, while the waiting completions are only checked
    // after it.
    EXPECT_EQ(tracking.status(), TrackingStatus::denied) << "the answer becomes the status";
    drain();
    EXPECT_EQ(first.answers, std::vector<TrackingStatus>{TrackingStatus::denied});
    EXPECT_EQ(second.answers, std::vector<TrackingStatus>{TrackingStatus::denied});
    EXPECT_TRUE(first.offMain && second.offMain);
    EXPECT_FALSE(tracking.answerPrompt(TrackingStatus::authorized)) << "no prompt is showing";

    tracking.requestAuthorization(later.completion());
    drain();
    EXPECT_EQ(later.answers, std::vector<TrackingStatus>{TrackingStatus::denied});
    EXPECT_EQ(tracking.promptCount(), 1u);
    // Requests are counted whether or not they prompt: three were made, two shared the single
    // prompt and the third was answered from the stored status.
    EXPECT_EQ(tracking.requestCount(), 3u);
}

TEST_F(Tracking, TheAdvertisingIdentifierIsZeroUnlessTrackingIsAuthorised) {
    auto tracking = std::make_shared<services::RecordingTrackingAuthorization>();
    auto own = fnd::UUID::fromString("E621E1F8-C36C-495A-93FC-0C247A3E6E5F").value();
    services::RecordingAdvertisingIdentifier identifier(tracking, own);
    for (TrackingStatus s : {TrackingStatus::notDetermined, TrackingStatus::restricted, TrackingStatus::denied}) {
        // The same identifier object is reused for each status, so a value cached at construction
        // or at the first read would fail here.
        tracking->setStatus(s);
        EXPECT_EQ(identifier.advertisingIdentifier().uuidString(), "00000000-0000-0000-0000-000000000000");
        EXPECT_FALSE(identifier.isAdvertisingTrackingEnabled());
    }
    tracking->setStatus(TrackingStatus::authorized);
    EXPECT_EQ(identifier.advertisingIdentifier(), own);
    EXPECT_TRUE(identifier.isAdvertisingTrackingEnabled());
}

TEST_F(Tracking, WithoutItsOwnAuthorisationTheIdentifierReadsTheProcessWideOne) {
    auto tracking = std::make_shared<services::RecordingTrackingAuthorization>();
    services::TrackingAuthorization::setShared(tracking);
    services::RecordingAdvertisingIdentifier identifier;
    // A new recorder is still undecided, and that already counts as not authorised.
    EXPECT_EQ(identifier.advertisingIdentifier(), services::AdvertisingIdentifier::zero());
    tracking->setStatus(TrackingStatus::authorized);
    EXPECT_NE(identifier.advertisingIdentifier(), services::AdvertisingIdentifier::zero());
    // The identifier was built while the recorder was shared, yet it follows this swap: the shared
    // object is looked up at the time of the read.
    services::TrackingAuthorization::setShared(nullptr);
    EXPECT_EQ(identifier.advertisingIdentifier(), services::AdvertisingIdentifier::zero());
}

TEST_F(Tracking, TheProgramBindingsAreRestrictedAndZero) {
    services::LogFileTrackingAuthorization tracking(logFile());
    services::LogFileAdvertisingIdentifier identifier(logFile());
    EXPECT_EQ(tracking.status(), TrackingStatus::restricted);
    TrackingProbe probe;
    tracking.requestAuthorization(probe.completion());
    drain();
    EXPECT_EQ(probe.answers, std::vector<TrackingStatus>{TrackingStatus::restricted});
    EXPECT_TRUE(probe.offMain);
    EXPECT_EQ(identifier.advertisingIdentifier(), services::AdvertisingIdentifier::zero());
    EXPECT_FALSE(identifier.isAdvertisingTrackingEnabled());
    // Both bindings write to one file, because logFile() opens it once and then returns the same
    // object. The calls above leave exactly three lines in it.
    EXPECT_EQ(logLines().size(), 3u);
}

} // namespace
