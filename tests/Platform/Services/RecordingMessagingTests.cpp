/*
 * Checks a recorder of topic calls that holds completions back until the test releases them, one
 * by index or the rest at once. The index passed to release is the call's position in calls(),
 * which keeps released calls too. The last test swaps the process-wide instance and hands it back.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Services/RecordingMessaging.hpp"

namespace {

using services::RecordingMessaging;

TEST(RecordingMessaging, CompletionsAreReleasedInAnyOrderOnce) {
    RecordingMessaging messaging;
    std::vector<std::string> answered;
    messaging.subscribe("a", [&](std::optional<fnd::Error> e) { answered.push_back(e ? "a:fail" : "a"); });
    messaging.unsubscribe("b", [&](std::optional<fnd::Error> e) { answered.push_back(e ? "b:fail" : "b"); });
    messaging.subscribe("c", [&](std::optional<fnd::Error> e) { answered.push_back(e ? "c:fail" : "c"); });
    EXPECT_EQ(messaging.pendingCount(), 3u);
    auto calls = messaging.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].kind, RecordingMessaging::Kind::unsubscribe);
    EXPECT_EQ(calls[1].topic, "b");

    EXPECT_TRUE(messaging.release(2));
    // Answers follow the order of release, not of the calls: 2 gives "c", then 0 gives "a:fail",
    // which leaves only index 1 for releaseAll.
    EXPECT_TRUE(messaging.release(0, fnd::Error("push", 1)));
    EXPECT_FALSE(messaging.release(0)) << "released already";
    EXPECT_FALSE(messaging.release(9));
    EXPECT_EQ(messaging.releaseAll(), 1u);
    EXPECT_EQ(answered, (std::vector<std::string>{"c", "a:fail", "b"}));
    EXPECT_EQ(messaging.pendingCount(), 0u);
    EXPECT_TRUE(messaging.calls()[0].released);
}

TEST(RecordingMessaging, ACompletionMayCallAgain) {
    RecordingMessaging messaging;
    int answers = 0;
    messaging.subscribe("a", [&](std::optional<fnd::Error>) {
        ++answers;
        // This adds to the recorder's list while releaseAll is still working through it, so the
        // count is 1 + 1 = 2.
        messaging.subscribe("again", [&](std::optional<fnd::Error>) { ++answers; });
    });
    EXPECT_EQ(messaging.releaseAll(), 2u) << "a call made while releasing is released too";
    EXPECT_EQ(answers, 2);
}

TEST(RecordingMessaging, SharedInstanceCanBeReplaced) {
    auto own = std::make_shared<RecordingMessaging>();
    services::Messaging::setShared(own);
    EXPECT_EQ(services::Messaging::shared(), own);
    // Null brings back a non-null default, so no later test sees this recorder.
    services::Messaging::setShared(nullptr);
    EXPECT_NE(services::Messaging::shared(), own);
    EXPECT_TRUE(services::Messaging::shared());
}

} // namespace
