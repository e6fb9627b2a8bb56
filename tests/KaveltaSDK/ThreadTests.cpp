// Real threads (run under ThreadSanitizer by the test command): logins answer
// on the session's thread while the host and the page act on the main
// thread, and the poller's ticks run on the main queue while its answers
// arrive on the session's thread.
#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "KaveltaSDK/FloatingButton.hpp"
#include "KaveltaTestSupport.hpp"

namespace kaveltatest {
namespace {

using kavelta::Auth;
using kavelta::KaveltaSDK;

// Collects the states announced to it and remembers whether any call came from outside the main
// thread. Calls can arrive on one thread while the test reads on another, so the fields are
// touched only with the mutex held.
class ThreadSafeListener : public kavelta::KaveltaUserInfo {
public:
    void userInfo(const kavelta::UserInfoPtr& info) override {
        // The snapshot is taken before locking, so this listener's mutex is never held during a
        // call into the user info.
        auto fields = info->snapshot();
        std::lock_guard lock(mutex_);
        states_.push_back(fields.state);
        // Once true it stays true, so a later call on the main thread can't erase the evidence.
        offMain_ = offMain_ || !dispatch::Queue::isMainThread();
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return states_.size();
    }
    bool heardOffMain() const {
        std::lock_guard lock(mutex_);
        return offMain_;
    }

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex_;
    std::vector<kavelta::UserInfo::State> states_;
    bool offMain_ = false;
};

using LibraryThreads = KaveltaThreadsTest;

TEST_F(LibraryThreads, ConcurrentLoginRequestsRunOneFlowAtATime) {
    content.route("/live/hsk.json", drovo::test::Route{200, {}, R"({"k":"abc"})", "application/json"});
    api.route("/api/auth/login", drovo::test::Route{200, {}, R"({"id":7,"external_id":"x"})", "application/json"});
    KaveltaSDK::shared()->initialize(std::nullopt, {}, nullptr);
    auto listener = std::make_shared<ThreadSafeListener>();
    KaveltaSDK::shared()->registerToUserState(listener);

    // Each answer adds to exactly one total. They are atomic because handlers can run on several
    // threads at once.
    std::atomic<int> logged{0}, running{0}, refused{0};
    auto handler = [&](Auth::AuthResultStatus status, std::optional<fnd::Error>) {
        if (status == Auth::AuthResultStatus::USER_LOGGED) ++logged;
        else if (status == Auth::AuthResultStatus::AUTH_FLOW_RUNNING) ++running;
        else ++refused;
    };
    std::vector<std::thread> hosts;
    // The index is captured by value because the loop goes on changing it while the threads start;
    // the users are "40" to "45".
    for (int i = 0; i < 6; ++i)
        hosts.emplace_back([&, i] {
            KaveltaSDK::shared()->setUser(std::to_string(40 + i), "user", Auth::AuthType::AUTH_WITH_USER_ID, handler);
        });
    // Meanwhile the page reads and changes the same state on the main thread.
    for (int i = 0; i < 50; ++i) {
        kavelta::CommunicationManager::shared()->sendMessageToWeb(KaveltaSDK::shared()->isRunningFullscreen());
        // The condition is never true, so each call serves the main queue for its full 2 ms, about
        // 0.1 s over the 50 rounds.
        runMainUntil([] { return false; }, 0.002);
    }
    // Joining proves only that the six requests were made. Their answers may still be on the way,
    // hence the wait that follows.
    for (auto& t : hosts) t.join();
    ASSERT_TRUE(
        runMainUntil([&] { return logged + running + refused == 6 && !kavelta::AuthManager::shared()->authFlowRunning(); }));
    // The split depends on timing: with 2 logged and 4 running, the checks below expect two login
    // requests and two notifications.
    EXPECT_GE(logged.load(), 1);
    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(static_cast<std::size_t>(logged.load()), logins().size()) << "every proceeding flow logged in once";
    EXPECT_EQ(static_cast<std::size_t>(logged.load()), listener->count());
    EXPECT_TRUE(listener->heardOffMain()) << "listeners hear a login answer on the session's thread";
    EXPECT_EQ(kavelta::AuthManager::shared()->userInfo()->state(), kavelta::UserInfo::State::loggedIn);
}

TEST_F(LibraryThreads, PollingTicksOnMainWhileAnswersArriveOnTheSessionsThread) {
    serveFeed(quizStartingIn(30));
    std::mutex mutex;
    // Each set holds the thread kinds seen, so a size of 2 means both main and another thread
    // called.
    std::set<bool> statusOnMain, eventsOnMain;
    int statusCount = 0;
    KaveltaSDK::shared()->initialize(
        std::nullopt,
        [&](const kavelta::QuizStatusEntityPtr&) {
            std::lock_guard lock(mutex);
            statusOnMain.insert(dispatch::Queue::isMainThread());
            ++statusCount;
        },
        nullptr);
    KaveltaSDK::shared()->getFloatingButton([&](bool, kavelta::FloatingButtonEvent) {
        std::lock_guard lock(mutex);
        eventsOnMain.insert(dispatch::Queue::isMainThread());
    });
    auto poller = kavelta::PollingManager::shared();
    poller->setInterval(0.01);
    auto page = std::make_unique<drovo::test::WebViewDriver>(KaveltaSDK::shared()->getMainView()->webView());
    // The page changes the height the poller reads, and the schedule keeps answering,
    // until both threads have delivered and the schedule was asked again (a loaded
    // machine under the thread checker may need far longer than the interval).
    auto seenEnough = [&] {
        // The mutex isn't recursive, so this must not be called by a thread already holding it.
        std::lock_guard lock(mutex);
        return statusCount > 1 && statusOnMain.size() == 2 && eventsOnMain.count(true) &&
               contentRequests("/live/test_quiz.json").size() >= 2;
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int round = 0;
    // Runs at least 160 rounds, about 0.8 s of pumping, even if everything was seen sooner. At the
    // deadline it ends anyway and the expectations below tell what was missing.
    while (std::chrono::steady_clock::now() < deadline && (round < 160 || !seenEnough())) {
        auto webView = KaveltaSDK::shared()->mainView()->webView();
        // The counter advances inside the message, giving heights 0, 40, 80, then 0 again, so
        // consecutive rounds always differ.
        webView->postScriptMessage(
            "updateHeight", fnd::Value::Object{{"message", fnd::Value::Object{{"height", (round++ % 3) * 40}, {"force", true}}}},
            {}, ui::FrameInfo{true, fnd::URL::fromString(quizWebHost())});
        runMainUntil([] { return false; }, 0.005);
    }
    // The timer stops first so that no new tick starts a request while the last one is awaited.
    poller->stopTimer();
    ASSERT_TRUE(runMainUntil([&] { return !poller->isExecutingRequest(); }));
    // Locked only after the last pumping of the main queue: a callback run there takes the same
    // mutex and would deadlock.
    std::lock_guard lock(mutex);
    EXPECT_GT(statusCount, 1);
    EXPECT_TRUE(statusOnMain.count(false)) << "the Tick after an answer comes on the session's thread";
    EXPECT_TRUE(statusOnMain.count(true)) << "the page's statuses on the main thread";
    EXPECT_TRUE(eventsOnMain.count(true));
    EXPECT_GE(contentRequests("/live/test_quiz.json").size(), 2u);
}

} // namespace
} // namespace kaveltatest
