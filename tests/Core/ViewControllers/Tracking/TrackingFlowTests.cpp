// The tracking-authorisation flow as a person meets it: the prompt screen and
// the system prompt behind its button, the reminder and its two buttons, and
// the rules that decide when the owners start either.
#include <gtest/gtest.h>

#include "Core/Manager/Adv/AdvertisingTestSupport.hpp"
#include "Core/ViewControllers/Tracking/TrackingController.hpp"
#include "Core/ViewControllers/Tracking/TrackingCoordinator.hpp"
#include "Core/ViewControllers/Tracking/TrackingCoordinatorDelegate.hpp"
#include "Core/ViewControllers/Tracking/TrackingPrompts.hpp"
#include "Core/ViewControllers/Tracking/TrackingReminderController.hpp"
#include "Platform/Foundation/Device.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {

namespace {

using TrackingStatus = services::TrackingAuthorizationStatus;

// An owner as the loading screen and the onboarding are: it dismisses the
// prompt when told the flow has ended.
struct FlowOwner : TrackingCoordinatorDelegate {
    // Notes the origin before dismissing, so the call is counted even when the stack has gone. The
    // dismissal is animated, so a test must advance the clock before it looks for the prompt
    // again.
    void trackingCoordinatorDidFinish(std::optional<TrackingOrigin> origin) override {
        finished.push_back(origin);
        if (auto nav = navigation.lock()) nav->dismiss(true);
    }
    // Weak, so that the owner does not keep the stack alive after the test.
    std::weak_ptr<ui::NavigationController> navigation;
    std::vector<std::optional<TrackingOrigin>> finished;
};

} // namespace

// Drives a coordinator over a navigation stack with a recording owner as its delegate. Results are
// read from the owner's list of finished flows, from the analytics events and from the time stored
// under the prompt's key.
class TrackingFlowTest : public AdvertisingTest {
protected:
    void SetUp() override {
        AdvertisingTest::SetUp();
        navigation = showRoot(std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>()));
        coordinator = std::make_shared<TrackingCoordinator>(navigation);
        owner->navigation = navigation;
        coordinator->trackingDelegate = owner;
    }
    void TearDown() override {
        // A prompt left on screen holds its coordinator, which holds the stack.
        if (navigation->presentedViewController()) navigation->dismiss(false);
        dispatch::TestMode::runUntilIdle();
        // The device object is shared, so the Mac flag is put back here even if a test stopped
        // before doing it itself.
        fnd::Device::current().setiOSAppOnMac(false);
        AdvertisingTest::TearDown();
    }
    // Names stay in the order they were logged, so a test can cut off the part that was there
    // before its own step.
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->events()) names.push_back(e.name);
        return names;
    }
    bool hasEvent(const std::string& name) const {
        auto names = eventNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Notes the time before triggering, because the clock then moves on by a second and the stored
    // time is compared exactly. The result is null when nothing, or another kind of screen, is
    // presented.
    std::shared_ptr<TrackingController> showPrompt(TrackingOrigin origin) {
        shownAt = fnd::Date::now().timeIntervalSince1970();
        coordinator->trigger(TrackingRoute::main(origin));
        dispatch::TestMode::advance(1);
        return std::dynamic_pointer_cast<TrackingController>(navigation->presentedViewController());
    }
    // Gives -1 when nothing is stored, a value the noted clock times do not take, so a missing
    // stamp fails the comparison.
    static double lastShown() { return fnd::UserDefaults::standard().doubleValue(TrackingController::lastShownKey).value_or(-1); }

    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<TrackingCoordinator> coordinator;
    std::shared_ptr<FlowOwner> owner = std::make_shared<FlowOwner>();
    double shownAt = 0;
};

TEST_F(TrackingFlowTest, ThePromptAsksThePlatformAndLogsTheAnswerBeforeEnding) {
    struct Case {
        TrackingStatus answer;
        // Null when the answer is expected to log no event of its own.
        const char* event;
    };
    const Case cases[] = {{TrackingStatus::denied, "event_tracking_denied_tap"},
                          {TrackingStatus::authorized, "event_tracking_allowed_tap"},
                          {TrackingStatus::restricted, nullptr}};
    // Flows finished so far. The owner's list is not cleared between rounds, so its size must
    // equal this count before the answer and be one higher after it.
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Each round starts undecided. With a status already decided the button would end the flow
        // without showing the system prompt, as the next test shows.
        tracking->setStatus(TrackingStatus::notDetermined);
        const auto eventsBefore = analytics->events().size();
        auto prompt = showPrompt(TrackingOrigin::register_);
        ASSERT_TRUE(prompt);
        EXPECT_EQ(prompt->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
        EXPECT_EQ(prompt->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
        // The stamp is made when the prompt appears, not when it is answered: it equals the time
        // noted before the trigger, although a second has passed since.
        EXPECT_EQ(lastShown(), shownAt);

        UIDriver screen(prompt);
        ASSERT_TRUE(screen.tap("Tracking.next"));
        // Runs the work queued by the tap but gives no answer, so the flow must be standing at the
        // system prompt with the owner not yet told.
        dispatch::TestMode::runUntilIdle();
        ASSERT_TRUE(tracking->isPromptShowing());
        EXPECT_TRUE(owner->finished.size() == static_cast<std::size_t>(run)) << "waiting for the person";

        ASSERT_TRUE(tracking->answerPrompt(c.answer));
        // Delivers the answer and lets the owner's animated dismissal end, which the last check of
        // the round depends on.
        dispatch::TestMode::advance(1);
        ++run;
        ASSERT_EQ(owner->finished.size(), static_cast<std::size_t>(run));
        EXPECT_EQ(owner->finished.back(), TrackingOrigin::register_);
        std::vector<std::string> expected;
        if (c.event) expected.push_back(c.event);
        auto names = eventNames();
        // Looks only at events logged in this round. Screen views are dropped because showing a
        // screen logs them too. In the denied round one name remains, event_tracking_denied_tap;
        // in the restricted round the list must be empty.
        std::vector<std::string> added(names.begin() + static_cast<long>(eventsBefore), names.end());
        added.erase(std::remove_if(added.begin(), added.end(), [](const std::string& n) { return n == "screen_view"; }),
                    added.end());
        EXPECT_EQ(added, expected);
        EXPECT_FALSE(navigation->presentedViewController()) << "the owner dismissed the prompt";
    }
}

TEST_F(TrackingFlowTest, AnAnswerGivenBeforeEndsThePromptAtOnceWithoutTheSystemPrompt) {
    for (TrackingStatus status : {TrackingStatus::authorized, TrackingStatus::denied}) {
        tracking->setStatus(status);
        auto prompt = showPrompt(TrackingOrigin::loading);
        ASSERT_TRUE(prompt);
        // Watches the prompt without holding it, to find out whether the flow lets go of it.
        std::weak_ptr<TrackingController> gone = prompt;
        ASSERT_TRUE(UIDriver(prompt).tap("Tracking.next"));
        // The test's own reference must go before the clock moves, or the prompt could not be
        // released and the check below would fail.
        prompt.reset();
        dispatch::TestMode::advance(1);
        // The count covers both rounds: neither a granted nor a refused status leads to a request
        // to the platform.
        EXPECT_EQ(tracking->requestCount(), 0u);
        EXPECT_EQ(owner->finished.back(), TrackingOrigin::loading);
        EXPECT_TRUE(gone.expired()) << "released once dismissed";
    }
    // The answer events belong to an answer given in the system prompt. A status that was already
    // there logs neither.
    EXPECT_FALSE(hasEvent("event_tracking_denied_tap"));
    EXPECT_FALSE(hasEvent("event_tracking_allowed_tap"));
}

TEST_F(TrackingFlowTest, WithoutADelegateThePromptEndsTellingNobody) {
    coordinator->trackingDelegate.reset();
    // An answer already given makes the tap end the flow at once, so the missing delegate is the
    // only thing left that matters here.
    tracking->setStatus(TrackingStatus::denied);
    auto prompt = showPrompt(TrackingOrigin::login);
    ASSERT_TRUE(UIDriver(prompt).tap("Tracking.next"));
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(owner->finished.empty());
    // The origin handed over with the route stays readable on the coordinator, even with nobody to
    // pass it to.
    EXPECT_EQ(coordinator->origin, TrackingOrigin::login);
    EXPECT_EQ(navigation->presentedViewController(), prompt) << "the owner dismisses it, nobody did";
}

TEST_F(TrackingFlowTest, TheReminderOpensTheSettingsPageAndClosesAfterIt) {
    // Moves the clock away from the time of the setup, so a stamp taken earlier than the
    // reminder's appearance would not match.
    dispatch::TestMode::advance(5);
    shownAt = fnd::Date::now().timeIntervalSince1970();
    coordinator->trigger(TrackingRoute::settings());
    dispatch::TestMode::advance(1);
    auto reminder = std::dynamic_pointer_cast<TrackingReminderController>(navigation->presentedViewController());
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->modalPresentationStyle, ui::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(reminder->modalTransitionStyle, ui::ModalTransitionStyle::coverVertical);
    // The picture heads the screen across its width, the texts below it.
    reminder->view()->layoutIfNeeded();
    const auto header = UIDriver(reminder).find("TrackingReminder.header");
    const auto title = UIDriver(reminder).findByText("Puoi cambiare idea quando vuoi");
    ASSERT_TRUE(header && title);
    EXPECT_EQ(header->frame().width(), reminder->view()->bounds().width());
    EXPECT_GT(header->frame().height(), 100);
    // The title's origin is converted to the root view's coordinates first, since its own frame is
    // relative to its parent and could not be compared with the header's frame.
    EXPECT_GE(title->convert({0, 0}, reminder->view().get()).y, header->frame().maxY());
    // The reminder writes the same key as the prompt, so showing either one restarts the wait
    // before the next reminder.
    EXPECT_EQ(lastShown(), shownAt);
    EXPECT_TRUE(
        analytics->events().end() != std::find_if(analytics->events().begin(), analytics->events().end(), [](const auto& e) {
            return e.name == "screen_view" && e.parameters && e.parameters->at("screen_name") == fnd::Value("tracking_recovery");
        }));

    ASSERT_TRUE(UIDriver(reminder).tap("TrackingReminder.settings"));
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(hasEvent("event_tracking_settings_opened_tap"));
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), 1u);
    EXPECT_EQ(ui::Application::shared().openedURLs()[0].absoluteString(), ui::Application::openSettingsURLString);
    EXPECT_FALSE(navigation->presentedViewController());
}

TEST_F(TrackingFlowTest, TheReminderClosesWhenTheSettingsCannotOpenOrOnItsCloseButton) {
    // Makes the settings page refuse to open. The button must still close the reminder, or the
    // person would be stuck on a full screen.
    ui::Application::shared().setSettingsURLOpenable(false);
    coordinator->trigger(TrackingRoute::settings());
    dispatch::TestMode::advance(1);
    auto reminder = navigation->presentedViewController();
    ASSERT_TRUE(UIDriver(reminder).tap("TrackingReminder.settings"));
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(ui::Application::shared().openedURLs().empty());
    EXPECT_FALSE(navigation->presentedViewController());

    // Presented a second time on the same stack, now to leave by the close button, which logs a
    // dismissal event of its own.
    coordinator->trigger(TrackingRoute::settings());
    dispatch::TestMode::advance(1);
    reminder = navigation->presentedViewController();
    ASSERT_TRUE(reminder);
    ASSERT_TRUE(UIDriver(reminder).tap("TrackingReminder.close"));
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(hasEvent("event_tracking_settings_dismissed_tap"));
    EXPECT_FALSE(navigation->presentedViewController());
}

TEST_F(TrackingFlowTest, TheReminderComesBackAfterEightWholeDaysOfRefusal) {
    // A named zone keeps the day count independent of the machine's own. No change of summer time
    // falls within the days tested, so 8 * 86400 seconds is exactly eight calendar days.
    const auto rome = *fnd::TimeZone::named("Europe/Rome");
    const fnd::Calendar calendar(rome);
    const auto now = fnd::Date::fromTimeIntervalSince1970(1718000000);
    // An empty value removes the key instead of storing zero, since never shown is a case of its
    // own.
    auto storeLast = [](std::optional<double> at) {
        if (at) fnd::UserDefaults::standard().set(TrackingController::lastShownKey, fnd::Value(*at));
        else fnd::UserDefaults::standard().removeObject(TrackingController::lastShownKey);
    };
    struct Case {
        const char* name;
        TrackingStatus status;
        std::optional<double> last;
        bool reminds;
    };
    const double t = now.timeIntervalSince1970();
    const Case cases[] = {
        {"7 days 23 hours", TrackingStatus::denied, t - (7 * 86400 + 23 * 3600), false},
        {"8 days", TrackingStatus::denied, t - 8 * 86400, true},
        {"nothing stored", TrackingStatus::denied, std::nullopt, true},
        {"nothing stored, allowed", TrackingStatus::authorized, std::nullopt, false},
        {"nothing stored, not asked yet", TrackingStatus::notDetermined, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tracking->setStatus(c.status);
        storeLast(c.last);
        EXPECT_EQ(shouldRemindTrackingSettings(now, calendar), c.reminds);
    }
}

TEST_F(TrackingFlowTest, ThePromptIsOnlyForAnUndecidedPersonAndNeverOnAMac) {
    // Relies on the fixture starting undecided and not on a Mac; the checks below change one of
    // these at a time.
    EXPECT_TRUE(shouldPromptForTracking());
    fnd::Device::current().setiOSAppOnMac(true);
    EXPECT_FALSE(shouldPromptForTracking());
    // The flag goes back before the status changes, so the last refusal can come only from the
    // status.
    fnd::Device::current().setiOSAppOnMac(false);
    tracking->setStatus(TrackingStatus::denied);
    EXPECT_FALSE(shouldPromptForTracking());
}

} // namespace drovo::test
