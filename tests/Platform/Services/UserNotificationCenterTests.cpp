/*
 * Drives a notification centre whose events and permission answers come from the test, then the
 * binding that writes to a log file. Opened and foreground notifications travel through a queue to
 * the delegate on the main queue, and the handler it calls is noted in deliveries(). Answers about
 * permission and settings arrive off the main queue instead. Nothing arrives inline, so a test
 * triggers an event, drains, and then checks what the delegate or probe has gathered.
 */
#include <gtest/gtest.h>

#include "Platform/Services/LogFileUserNotificationCenter.hpp"
#include "Platform/Services/RecordingUserNotificationCenter.hpp"
#include "Platform/Services/ServiceError.hpp"
#include "ServiceTestSupport.hpp"

namespace {

using drovo::test::ServiceTest;
using services::NotificationAuthorizationStatus;
using services::RecordingUserNotificationCenter;
using NotificationStatus = NotificationAuthorizationStatus;

// A delegate that notes what it is told and answers with options. Setting callsHandlers to false
// makes it stay silent, which lets a test see how an unanswered delivery is recorded.
struct NotificationDelegate : services::UserNotificationCenterDelegate {
    unsigned options = services::presentationAlert | services::presentationSound;
    bool callsHandlers = true;
    std::vector<fnd::Value::Object> opened;
    std::vector<std::string> presented;
    // Turns false for good after one call off the main queue. It is also true when nothing was
    // delivered, so check opened or presented as well.
    bool onMain = true;
    void willPresentNotification(services::UserNotificationCenter&, const services::UserNotification& n,
                                 std::function<void(unsigned)> handler) override {
        onMain = onMain && dispatch::Queue::main()->isCurrent();
        presented.push_back(n.identifier);
        if (callsHandlers) {
            handler(options);
            handler(0); // a second call changes nothing
        }
    }
    void didReceiveNotificationResponse(services::UserNotificationCenter&, const services::NotificationResponse& r,
                                        std::function<void()> handler) override {
        onMain = onMain && dispatch::Queue::main()->isCurrent();
        // An EXPECT inside the callback reports against the test that is draining, so each opened
        // notification has its action checked without further code in the tests.
        EXPECT_EQ(r.actionIdentifier, services::NotificationResponse::defaultActionIdentifier);
        opened.push_back(r.notification.userInfo);
        if (callsHandlers) handler();
    }
};

// Turns each answer into one word, with "+error" added when an error came along, so a refusal by
// the person ("refused") and a failed request ("refused+error") compare as different strings.
struct AuthorizationProbe {
    std::vector<std::string> answers;
    bool offMain = true;
    services::UserNotificationCenter::AuthorizationCompletion completion() {
        // Holds a bare pointer to the probe, so drain before the probe goes out of scope.
        return [this](bool granted, const std::optional<fnd::Error>& error) {
            offMain = offMain && !dispatch::Queue::main()->isCurrent();
            answers.push_back(std::string(granted ? "granted" : "refused") + (error ? "+error" : ""));
        };
    }
};

class UserNotifications : public ServiceTest {
protected:
    std::shared_ptr<RecordingUserNotificationCenter> center = std::make_shared<RecordingUserNotificationCenter>();
    std::shared_ptr<NotificationDelegate> delegate = std::make_shared<NotificationDelegate>();
    void SetUp() override {
        // This override replaces the inherited SetUp, so the base version has to be called by
        // hand, and before the centre is used.
        ServiceTest::SetUp();
        center->setDelegate(delegate);
    }
};

TEST_F(UserNotifications, AnOpenedNotificationKeepsTextAndNumberApart) {
    // The first payload holds the text "2", the second the integer 2. Neither may be converted on
    // the way, since a reader of "type" can tell the two apart.
    center->openNotification({{"type", "2"}, {"link", "https://x.example"}});
    center->openNotification({{"type", 2}});
    EXPECT_TRUE(delegate->opened.empty()) << "delivered on a later turn";
    drain();
    // ASSERT rather than EXPECT, because the lines below index into opened and would read past its
    // end if a delivery were missing.
    ASSERT_EQ(delegate->opened.size(), 2u);
    const auto& asText = delegate->opened[0].at("type");
    const auto& asNumber = delegate->opened[1].at("type");
    ASSERT_TRUE(asText.isString());
    EXPECT_EQ(*asText.asString(), "2");
    ASSERT_TRUE(asNumber.isInteger());
    EXPECT_EQ(asNumber.asInteger(), 2);
    EXPECT_NE(asText, asNumber);
    EXPECT_TRUE(delegate->onMain);
    // Each delivery counts as completed here because the delegate called the handler it was given.
    for (const auto& d : center->deliveries()) EXPECT_TRUE(d.completed);
}

TEST_F(UserNotifications, TheDelegateChoosesHowAForegroundNotificationShowsOnce) {
    // The returned index is the position in deliveries(), where the delegate's choice is looked up
    // after the drain.
    auto index = center->presentInForeground({"n1", "Gol!", "1-0", {{"type", "1"}}});
    drain();
    // The delegate called its handler twice, first with alert and sound, then with 0. The first
    // call is the one that counts, so the stored options still hold both flags.
    EXPECT_EQ(delegate->presented, std::vector<std::string>{"n1"});
    EXPECT_EQ(center->deliveries()[index].presentationOptions,
              std::optional<unsigned>(services::presentationAlert | services::presentationSound));

    // From here the delegate is asked but never answers. The options then stay empty, which
    // differs from a stored 0, and the opened notification stays incomplete.
    delegate->callsHandlers = false;
    auto unanswered = center->presentInForeground({"n2", "", "", {}});
    auto unhandled = center->openNotification({});
    drain();
    EXPECT_EQ(center->deliveries()[unanswered].presentationOptions, std::nullopt);
    EXPECT_FALSE(center->deliveries()[unhandled].completed);

    center->setDelegate({});
    // Still queued and recorded, but there is nobody to tell. presented stays at 2, "n1" and "n2",
    // since the silent delegate did note "n2".
    center->presentInForeground({"n3", "", "", {}});
    drain();
    EXPECT_EQ(delegate->presented.size(), 2u) << "nobody is asked without a delegate";
}

TEST_F(UserNotifications, SettingsCarryTheStatusWhenAnsweredOffMain) {
    std::vector<NotificationStatus> seen;
    bool offMain = true;
    auto record = [&](const services::NotificationSettings& s) {
        offMain = offMain && !dispatch::Queue::main()->isCurrent();
        seen.push_back(s.authorizationStatus);
    };
    center->getNotificationSettings(record);
    drain();
    center->setAuthorizationStatus(NotificationStatus::denied);
    center->getNotificationSettings(record);
    // Only the first query has been drained so far. The second is waiting in the queue, which
    // shows that settings are not handed over inline.
    EXPECT_EQ(seen.size(), 1u);
    drain();
    EXPECT_EQ(seen, (std::vector<NotificationStatus>{NotificationStatus::notDetermined, NotificationStatus::denied}));
    EXPECT_TRUE(offMain);
}

TEST_F(UserNotifications, ThePromptsAnswerBecomesTheStatus) {
    // One outcome of the prompt: what the person or the system answers, the word the probe should
    // note, and the status left behind. An error decides nothing, so the third case stays
    // notDetermined and could be asked again.
    struct Case {
        std::optional<RecordingUserNotificationCenter::AuthorizationAnswer> answer;
        std::string expected;
        NotificationStatus after;
    };
    for (const auto& c : std::vector<Case>{
             {RecordingUserNotificationCenter::AuthorizationAnswer{true, {}}, "granted", NotificationStatus::authorized},
             {RecordingUserNotificationCenter::AuthorizationAnswer{false, {}}, "refused", NotificationStatus::denied},
             {RecordingUserNotificationCenter::AuthorizationAnswer{false, fnd::Error("UN", 1)}, "refused+error",
              NotificationStatus::notDetermined}}) {
        // A new centre for each case, because the first answer would decide the status and later
        // requests would no longer be held.
        auto fresh = std::make_shared<RecordingUserNotificationCenter>();
        AuthorizationProbe probe;
        fresh->requestAuthorization(services::authorizationAlert | services::authorizationSound, probe.completion());
        drain();
        EXPECT_TRUE(probe.answers.empty()) << "held until the person answers";
        ASSERT_EQ(fresh->heldPrompts().pendingCount(), 1u);
        // A held call is recorded as the option mask of the request, so the flags can be compared
        // directly.
        EXPECT_EQ(fresh->heldPrompts().calls()[0], services::authorizationAlert | services::authorizationSound);
        EXPECT_TRUE(fresh->heldPrompts().releaseNext(*c.answer));
        drain();
        EXPECT_EQ(probe.answers, std::vector<std::string>{c.expected});
        EXPECT_TRUE(probe.offMain);
        EXPECT_EQ(fresh->authorizationStatus(), c.after);
    }
}

TEST_F(UserNotifications, ADecidedStatusOrAScriptAnswersWithoutHolding) {
    AuthorizationProbe probe;
    center->scriptAuthorization(RecordingUserNotificationCenter::AuthorizationAnswer{true, {}});
    center->requestAuthorization(services::authorizationAlert, probe.completion());
    // The script is cleared before the drain, yet the request is still granted: its answer was
    // settled when the request was made, not when it was delivered.
    center->scriptAuthorization(std::nullopt);
    drain();
    EXPECT_EQ(probe.answers, std::vector<std::string>{"granted"});
    EXPECT_EQ(center->authorizationStatus(), NotificationStatus::authorized);

    center->setAuthorizationStatus(NotificationStatus::denied);
    // No script is set now, so the denied status alone decides. The probe is reused, which is why
    // its list grows to "granted", "refused".
    center->requestAuthorization(services::authorizationAlert, probe.completion());
    drain();
    EXPECT_EQ(probe.answers, (std::vector<std::string>{"granted", "refused"}));
    EXPECT_EQ(center->heldPrompts().pendingCount(), 0u);
    // Requests answered without a prompt are recorded all the same.
    EXPECT_EQ(center->authorizationRequests().size(), 2u);
}

TEST_F(UserNotifications, TheProgramBindingIsUndecidedAndNotAvailable) {
    services::LogFileUserNotificationCenter binding(logFile());
    std::optional<NotificationStatus> status;
    binding.getNotificationSettings([&](const services::NotificationSettings& s) { status = s.authorizationStatus; });
    AuthorizationProbe probe;
    binding.requestAuthorization(services::authorizationAlert, probe.completion());
    drain();
    EXPECT_EQ(status, NotificationStatus::notDetermined);
    EXPECT_EQ(probe.answers, std::vector<std::string>{"refused+error"});
    EXPECT_TRUE(probe.offMain);
    // One line for the settings query and one for the request.
    EXPECT_EQ(logLines().size(), 2u);
}

// The program started with the person's answer: the settings tell it, and a
// request answers as the person did, without the "not available" error.
TEST_F(UserNotifications, TheProgramBindingAnswersAsStartedWith) {
    const struct {
        NotificationStatus status;
        const char* answer;
    } cases[] = {{NotificationStatus::denied, "refused"}, {NotificationStatus::authorized, "granted"}};
    for (const auto& c : cases) {
        // The second argument is the status to start with. Without it, as in the test before, the
        // binding starts undecided and a request ends in an error.
        services::LogFileUserNotificationCenter binding(logFile(), c.status);
        std::optional<NotificationStatus> status;
        binding.getNotificationSettings([&](const services::NotificationSettings& s) { status = s.authorizationStatus; });
        AuthorizationProbe probe;
        binding.requestAuthorization(services::authorizationAlert, probe.completion());
        drain();
        EXPECT_EQ(status, c.status) << c.answer;
        EXPECT_EQ(probe.answers, std::vector<std::string>{c.answer});
        EXPECT_TRUE(probe.offMain);
    }
    // Changed while the program runs, as from the phone's settings.
    services::LogFileUserNotificationCenter binding(logFile(), NotificationStatus::denied);
    // Going back to undecided also brings back the error answer, so the error depends on the
    // current status and not on how the binding was started.
    binding.setAuthorizationStatus(NotificationStatus::notDetermined);
    AuthorizationProbe probe;
    binding.requestAuthorization(services::authorizationAlert, probe.completion());
    drain();
    EXPECT_EQ(probe.answers, std::vector<std::string>{"refused+error"});
}

} // namespace
