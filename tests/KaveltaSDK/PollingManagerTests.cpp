// Schedule polling on the virtual clock: when a tick asks for the schedule,
// what a schedule answer changes, the floating button's events and the
// application's state.
#include <gmock/gmock.h>

#include "KaveltaSDK/FloatingButton.hpp"
#include "KaveltaTestSupport.hpp"

namespace kaveltatest {
namespace {

using kavelta::CommunicationManager;
using kavelta::FloatingButtonEvent;
using kavelta::KaveltaSDK;
using kavelta::PollingManager;

class SchedulePolling : public KaveltaTest {
protected:
    void SetUp() override {
        KaveltaTest::SetUp();
        KaveltaSDK::shared()->getFloatingButton([this](bool flag, FloatingButtonEvent event) {
            EXPECT_TRUE(flag);
            events.push_back(event);
        });
    }
    std::shared_ptr<PollingManager> poller() { return PollingManager::shared(); }
    std::size_t feedRequests() const { return contentRequests("/live/test_quiz.json").size(); }
    // Waits for the schedule request in flight, if any, to be answered.
    void answered() {
        ASSERT_TRUE(kaveltaPumpUntil([&] { return !poller()->isExecutingRequest(); }));
    }
    // One tick; what it printed.
    std::string tick() {
        testing::internal::CaptureStdout();
        poller()->fireTimer();
        dispatch::TestMode::runUntilIdle();
        return testing::internal::GetCapturedStdout();
    }
    void knowQuiz(const std::string& json) { poller()->setLastQuizEntityReceived(quizEntity(json)); }
    std::vector<FloatingButtonEvent> events;
};

TEST_F(SchedulePolling, WithoutAQuizEveryTickHidesTheButtonAndAsksUnlessAskingAlready) {
    content.route("/live/test_quiz.json", [] {
        drovo::test::Route slow{404, {}, "", "text/plain"};
        slow.delaySeconds = 0.1;
        return slow;
    }());
    tick();
    tick();
    EXPECT_THAT(events, testing::ElementsAre(FloatingButtonEvent::hide, FloatingButtonEvent::hide));
    answered();
    EXPECT_EQ(feedRequests(), 1u) << "one request in flight at a time";
    EXPECT_EQ(events.size(), 3u) << "no quiz in the answer: hidden again";
    EXPECT_FALSE(poller()->lastQuizEntityReceived());
    tick();
    answered();
    EXPECT_EQ(feedRequests(), 2u);
}

TEST_F(SchedulePolling, AKnownQuizIsAskedAgainOnlyWhileTheEmbeddedViewIsSmallAndThePageIsNotRunningIt) {
    struct Case {
        double startIn, height;
        bool requests;
        std::string line;
    };
    const std::vector<Case> cases{
        {30, 50, true, ""},
        {30, 70, true, ""},
        {30, 71, false, "NetworkRequest not sent because notRunnable? false or graceTime? false height: 71.0"},
        {-60, 0, false, "NetworkRequest not sent because notRunnable? false or graceTime? true height: 0.0"},
        {-700, 80.5, false, "NetworkRequest not sent because notRunnable? true or graceTime? false height: 80.5"},
        {-700, 10, true, ""},
    };
    for (const auto& c : cases) {
        knowQuiz(quizStartingIn(c.startIn));
        CommunicationManager::shared()->setLastHeightReceived(c.height);
        auto before = feedRequests();
        events.clear();
        std::string printed = tick();
        answered();
        kaveltaSettle(0.02);
        EXPECT_EQ(feedRequests() > before, c.requests) << c.startIn << " " << c.height;
        if (c.line.empty()) {
            EXPECT_THAT(printed, testing::Not(testing::HasSubstr("NetworkRequest not sent")));
        } else {
            EXPECT_THAT(printed, testing::HasSubstr(c.line));
        }
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0], c.startIn <= 119 && c.startIn > -600 ? FloatingButtonEvent::show : FloatingButtonEvent::hide);
    }
}

TEST_F(SchedulePolling, TheFullScreenQuizStopsRequestsButNotTheButton) {
    knowQuiz(quizStartingIn(200));
    KaveltaSDK::shared()->setRunningFullscreen(true);
    auto printed = tick();
    kaveltaSettle(0.05);
    EXPECT_EQ(feedRequests(), 0u);
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("NetworkRequest not sent"))) << "stopped without a line";
    EXPECT_THAT(events, testing::ElementsAre(FloatingButtonEvent::hide)) << "two minutes or more before the start";
}

TEST_F(SchedulePolling, AnAnswerWithARunnableQuizGivesTheViewItsHeightAndTicksTheHost) {
    std::vector<kavelta::QuizStatusEntityPtr> statuses;
    serveFeed(quizStartingIn(30));
    KaveltaSDK::shared()->initialize(
        std::nullopt, [&](const kavelta::QuizStatusEntityPtr& s) { statuses.push_back(s); }, nullptr);
    ASSERT_TRUE(kaveltaPumpUntil([&] { return !statuses.empty(); }));
    ASSERT_TRUE(poller()->lastQuizEntityReceived());
    EXPECT_EQ(poller()->lastQuizEntityReceived()->id, 11);
    EXPECT_EQ(statuses[0]->status, kavelta::QuizStatusType::Tick);
    EXPECT_EQ(statuses[0]->viewHeight, 70);
    EXPECT_EQ(statuses[0]->secondsFromStart, 30);
    EXPECT_EQ(statuses[0]->quiz, poller()->lastQuizEntityReceived());
    EXPECT_EQ(CommunicationManager::shared()->lastHeightReceived(), 70);
    EXPECT_EQ(CommunicationManager::shared()->lastQuizStatusReceived(), statuses[0]);

    CommunicationManager::shared()->setLastHeightReceived(300);
    poller()->networkRequest();
    ASSERT_TRUE(kaveltaPumpUntil([&] { return statuses.size() == 2; }));
    EXPECT_EQ(statuses[1]->viewHeight, 300) << "a height the page reported stays";
}

TEST_F(SchedulePolling, AnAnswerWithAQuizThatIsOverResetsTheHeightAndTurnsPollingOn) {
    std::vector<kavelta::QuizStatusEntityPtr> statuses;
    KaveltaSDK::shared()->initialize(
        std::nullopt, [&](const kavelta::QuizStatusEntityPtr& s) { statuses.push_back(s); }, nullptr);
    answered();
    poller()->stopTimer();
    serveFeed(quizStartingIn(-700));
    CommunicationManager::shared()->setLastHeightReceived(200);
    testing::internal::CaptureStdout();
    poller()->networkRequest();
    answered();
    dispatch::TestMode::runUntilIdle();
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::HasSubstr("Entity quiz nil or not runnable during tick status."));
    EXPECT_TRUE(statuses.empty()) << "the Tick is built but not passed on";
    EXPECT_EQ(CommunicationManager::shared()->lastQuizStatusReceived()->viewHeight, 0);
    EXPECT_EQ(CommunicationManager::shared()->lastHeightReceived(), 0);
    EXPECT_TRUE(poller()->enabled());
    EXPECT_TRUE(poller()->timer());
}

TEST_F(SchedulePolling, TheTimerTicksEverySixtySecondsAndTwoStartsLeaveOneTimer) {
    poller()->setInterval(60);
    poller()->startTimer();
    poller()->startTimer();
    dispatch::TestMode::runUntilIdle();
    auto timer = poller()->timer();
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isValid());
    dispatch::TestMode::advance(60);
    EXPECT_GE(events.size(), 1u);
    answered();
    kaveltaSettle(0.05);
    EXPECT_EQ(events.size(), 2u) << "one timer: one tick and its answer";
    dispatch::TestMode::advance(60);
    // The first answer's hide, the next tick's, then (whenever the loopback
    // server answers, possibly already within the advance) the second answer's.
    ASSERT_TRUE(kaveltaPumpUntil([&] { return events.size() >= 4u; }));
    answered();
    kaveltaSettle(0.05);
    EXPECT_EQ(events.size(), 4u) << "two ticks and their two answers, no third tick";

    poller()->setInterval(30);
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(timer->isValid()) << "a new period restarts the timer";
    EXPECT_DOUBLE_EQ(poller()->timer()->interval(), 30);
    poller()->stopTimer();
    poller()->startTimer();
    poller()->stopTimer();
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(poller()->timer()) << "a creation still pending when stopped makes nothing";
    EXPECT_FALSE(poller()->enabled());
}

TEST_F(SchedulePolling, TheBackgroundStopsPollingOutsideAQuizsFirstMinutes) {
    poller()->setInterval(60);
    poller()->setEnabled(true);
    dispatch::TestMode::runUntilIdle();
    knowQuiz(quizStartingIn(-60));
    poller()->handleNewAppStatus(ui::Notifications::didEnterBackground);
    EXPECT_TRUE(poller()->timer()) << "in the grace window the timer keeps running";
    knowQuiz(quizStartingIn(-300));
    poller()->handleNewAppStatus(ui::Notifications::didEnterBackground);
    EXPECT_FALSE(poller()->timer());
    EXPECT_FALSE(poller()->enabled());
    poller()->handleNewAppStatus("UIApplicationWillResignActiveNotification");
    EXPECT_FALSE(poller()->reloadViewOnQuizReceived());

    events.clear();
    poller()->handleNewAppStatus(ui::Notifications::didBecomeActive);
    dispatch::TestMode::runUntilIdle();
    EXPECT_GE(events.size(), 1u) << "one tick at once";
    EXPECT_TRUE(poller()->reloadViewOnQuizReceived());
    EXPECT_FALSE(poller()->timer()) << "the timer is not restarted here";
    answered();
    kaveltaSettle(0.05);
    EXPECT_EQ(feedRequests(), 1u);
    // The tick's hide and its answer's (which the loopback server may give
    // within the first drain already); no second tick.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SchedulePolling, BackInTheForegroundTheNextCurrentQuizReloadsThePage) {
    KaveltaSDK::shared()->initialize(std::nullopt, {}, nullptr);
    answered();
    auto webView = KaveltaSDK::shared()->mainView()->webView();
    dispatch::TestMode::runUntilIdle();
    auto loads = webView->loadedRequests().size();
    serveFeed(quizStartingIn(
        30, 600,
        R"("custom_configs":[{"key":"quiz_url_path_param","value":"live"},{"key":"quiz_url_query_param","value":"cta"}])"));
    ui::Application::shared().setApplicationState(ui::ApplicationState::background);
    ui::Application::shared().setApplicationState(ui::ApplicationState::active);
    answered();
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(webView->loadedRequests().size(), loads + 1);
    EXPECT_EQ(webView->loadedRequests().back().url.absoluteString(), quizWebHost() + "/live?color=0xFF000000");
    EXPECT_FALSE(poller()->reloadViewOnQuizReceived());
}

TEST(SchedulePollingLine, HeightsReadAsThePlatformWritesThem) {
    EXPECT_EQ(PollingManager::heightText(71), "71.0");
    EXPECT_EQ(PollingManager::heightText(80.5), "80.5");
    EXPECT_EQ(PollingManager::heightText(0), "0.0");
}

} // namespace
} // namespace kaveltatest
