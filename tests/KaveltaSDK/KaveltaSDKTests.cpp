// The facade as the host uses it: initialisation, renewal requests, the quiz
// page's address, the user-state listeners, the floating button and what
// reaches the status callback.
#include <gmock/gmock.h>

#include "KaveltaSDK/FloatingButton.hpp"
#include "KaveltaSDK/MainController.hpp"
#include "KaveltaSDK/MainView.hpp"
#include "KaveltaTestSupport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

namespace kaveltatest {
namespace {

using kavelta::Auth;
using kavelta::KaveltaSDK;
using kavelta::PollingManager;
using kavelta::QuizStatusType;

// Gives the facade tests a status callback that appends to one list. The callback refers to the
// fixture, so it must not be called after the fixture is gone.
class Facade : public KaveltaTest {
protected:
    std::shared_ptr<KaveltaSDK> facade() { return KaveltaSDK::shared(); }
    void knowQuiz(const std::string& json) { PollingManager::shared()->setLastQuizEntityReceived(quizEntity(json)); }
    std::vector<kavelta::QuizStatusEntityPtr> statuses;
    KaveltaSDK::StatusCallback recordStatuses() {
        return [this](const kavelta::QuizStatusEntityPtr& status) { statuses.push_back(status); };
    }
};

// Fixes the order of initialisation: polling is enabled and its first request is under way before
// the host is asked to authenticate.
TEST_F(Facade, InitialisingStartsPollingThenAsksTheAnswererOnce) {
    auto host = std::make_shared<RecordingHost>();
    bool pollingWhenAsked = false;
    // Runs inside initialize, at the moment the host is asked, and records the poller's state
    // there; checking after the return could not show which came first.
    host->onAuth = [&] {
        auto poller = PollingManager::shared();
        pollingWhenAsked = poller->enabled() && poller->isExecutingRequest() && poller->interval() == 60.0;
    };
    EXPECT_FALSE(facade()->getMainView()) << "nothing before initialisation";
    facade()->initialize(std::optional<std::string>(testProductionKey), recordStatuses(), host);
    EXPECT_EQ(host->authRequests, 1);
    EXPECT_TRUE(pollingWhenAsked);
    EXPECT_EQ(facade()->appKey(), testProductionKey);
    ASSERT_TRUE(facade()->mainView());
    EXPECT_FALSE(facade()->mainView()->isFullScreen());
    // The timer is examined after queued work has run, while the 60-second interval was already
    // set when the host was asked.
    dispatch::TestMode::runUntilIdle();
    ASSERT_TRUE(PollingManager::shared()->timer());
    EXPECT_DOUBLE_EQ(PollingManager::shared()->timer()->interval(), 60.0);
    // The first schedule request does not wait for the 60-second timer; waiting for exactly one
    // shows that polling fetches as soon as it starts.
    ASSERT_TRUE(kaveltaPumpUntil([&] { return contentRequests("/live/quiz.json").size() == 1; })) << "the schedule at once";

    ui::Application::shared().setApplicationState(ui::ApplicationState::background);
    EXPECT_FALSE(PollingManager::shared()->timer()) << "the app-state observers are in place";
    EXPECT_FALSE(PollingManager::shared()->enabled());
}

// An empty token is treated as no token: it starts no login and leaves the user information unset.
// The second half repeats the call with a real token to show the difference.
TEST_F(Facade, TheTokenInitialiserLogsInOnlyANonEmptyToken) {
    api.route("/api/auth/login", drovo::test::Route{200, {}, R"({"id":1})", "application/json"});
    int refreshes = 0;
    facade()->initialize(std::optional<std::string>("key"), std::optional<std::string>(""), recordStatuses(),
                         [&] { ++refreshes; });
    // Waits a moment so that a login sent by mistake would have time to reach the server before
    // the count is checked.
    kaveltaSettle(0.1);
    EXPECT_TRUE(logins().empty());
    EXPECT_EQ(facade()->userInfo(), nullptr) << "nothing asked, no login started";

    facade()->askRefreshUser();
    EXPECT_EQ(refreshes, 1) << "without an answerer only the renewal callback";

    // Both shared objects are dropped so that the second initialisation starts without the
    // callbacks and state of the first.
    KaveltaSDK::setShared(nullptr);
    kavelta::CommunicationManager::setShared(nullptr);
    KaveltaSDK::shared()->initialize(std::optional<std::string>("key"), std::optional<std::string>("host.jwt"), {}, {});
    ASSERT_TRUE(kaveltaPumpUntil([&] { return logins().size() == 1; }));
    EXPECT_EQ(logins()[0].header("Authorization"), "Bearer host.jwt");
}

// A renewal depends on what is known about the user: with no user information the host is asked to
// authenticate, otherwise it gets an expired status with the value to renew.
TEST_F(Facade, ARenewalRequestNamesTheUserAsItWasAuthenticated) {
    auto host = std::make_shared<RecordingHost>();
    facade()->initialize(std::nullopt, {}, host);
    ASSERT_EQ(host->authRequests, 1);
    facade()->askRefreshUser();
    EXPECT_EQ(host->authRequests, 2) << "no user information: authenticate";

    struct Case {
        std::optional<Auth::AuthType> recorded;
        std::optional<std::string> userId, token;
        std::string value;
        Auth::AuthType type;
    };
    // The recorded type chooses the value: with a user id, "42" is sent although a token "signed"
    // exists; with a token, "host" is sent although the id is known. No recorded type falls back
    // to the token, and a missing value becomes empty text while the type is kept.
    const std::vector<Case> cases{
        {Auth::AuthType::AUTH_WITH_USER_ID, "42", "signed", "42", Auth::AuthType::AUTH_WITH_USER_ID},
        {Auth::AuthType::AUTH_WITH_JWT, "42", "host", "host", Auth::AuthType::AUTH_WITH_JWT},
        {std::nullopt, std::nullopt, "host", "host", Auth::AuthType::AUTH_WITH_JWT},
        {Auth::AuthType::AUTH_WITH_USER_ID, std::nullopt, "signed", "", Auth::AuthType::AUTH_WITH_USER_ID},
        {Auth::AuthType::AUTH_WITH_JWT, std::nullopt, std::nullopt, "", Auth::AuthType::AUTH_WITH_JWT},
    };
    for (const auto& c : cases) {
        auto info = std::make_shared<kavelta::UserInfo>();
        kavelta::UserInfo::Fields fields;
        fields.authType = c.recorded;
        fields.userId = c.userId;
        fields.token = c.token;
        info->set(fields);
        facade()->setUserState(info);
        host->refreshes.clear();
        facade()->askRefreshUser();
        ASSERT_EQ(host->refreshes.size(), 1u);
        EXPECT_EQ(host->refreshes[0].value, c.value);
        EXPECT_EQ(host->refreshes[0].type, c.type);
        EXPECT_EQ(host->refreshes[0].status, Auth::AuthStatus::EXPIRED);
    }
    // Still 2 from the start of the test: once user information exists, none of the five renewals
    // falls back to a plain authentication request.
    EXPECT_EQ(host->authRequests, 2);
}

// Builds the address from the last quiz's configuration. The path and query entries are needed
// together; with just one of them the bare host is used.
TEST_F(Facade, TheQuizPageAddressFollowsTheLastQuizsConfiguration) {
    const std::string web = quizWebHost();
    auto poller = PollingManager::shared();
    EXPECT_EQ(facade()->buildMainViewOpenUrl(false), web) << "no quiz yet";
    EXPECT_FALSE(poller->reloadViewOnQuizReceived());

    knowQuiz(quizStartingIn(30));
    EXPECT_EQ(facade()->buildMainViewOpenUrl(true), web);
    EXPECT_TRUE(poller->reloadViewOnQuizReceived()) << "a quiz without configuration reloads the page later";
    // Cleared here so that the check after the loop speaks only for quizzes that do have a
    // configuration, which must not ask for a reload.
    poller->setReloadViewOnQuizReceived(false);

    const std::string path = R"({"key":"quiz_url_path_param","value":"p"})";
    const std::string query = R"({"key":"quiz_url_query_param","value":"q"})";
    const std::string cta = R"({"key":"join_quiz_cta","value":"a b"})";
    struct Case {
        std::string configs;
        std::optional<ui::Color> colour;
        std::string address;
    };
    // The path entry "p" becomes the path, and the query entry "q" names the parameter that
    // carries the call-to-action text, so "a b" ends as q=a%20b. Without that text the parameter
    // is left out. White is a grey colour with two components, so it is written as opaque black.
    const std::vector<Case> cases{
        {path, std::nullopt, web},
        {query, std::nullopt, web},
        {path + "," + query, std::nullopt, web + "/p?color=0xFF000000"},
        {path + "," + query + "," + cta, std::nullopt, web + "/p?color=0xFF000000&q=a%20b"},
        {path + "," + query, ui::Color::red(), web + "/p?color=0xFFFF0000"},
        {path + "," + query, ui::Color::white(), web + "/p?color=0xFF000000"},
        {R"({"key":"quiz_url_path_param","value":"first"},{"key":"quiz_url_path_param","value":"second"},)" + query,
         ui::Color(0, 0, 1), web + "/first?color=0xFF0000FF"},
    };
    for (const auto& c : cases) {
        knowQuiz(quizStartingIn(30, 600, "\"custom_configs\":[" + c.configs + "]"));
        // The colour handed over with the main view is still used when the address is built later,
        // so the rows without a colour stand before those that set one.
        if (c.colour) facade()->getMainView(c.colour);
        EXPECT_EQ(facade()->buildMainViewOpenUrl(false), c.address) << c.configs;
    }
    EXPECT_FALSE(poller->reloadViewOnQuizReceived());
    EXPECT_EQ(facade()->buildMainViewLeaderboardUrl(false), web + "/leaderboards");
}

// The state set before registration is not replayed. Registering the same listener twice is not
// merged, so the single change afterwards is heard twice.
TEST_F(Facade, ListenersHearOnlyLaterChangesOncePerRegistration) {
    auto listener = std::make_shared<RecordingListener>();
    auto info = std::make_shared<kavelta::UserInfo>();
    facade()->setUserState(info);
    facade()->registerToUserState(listener);
    EXPECT_TRUE(listener->heard.empty()) << "not called on registration";
    facade()->registerToUserState(listener);
    facade()->setUserState(info);
    EXPECT_EQ(listener->heard.size(), 2u);
}

// Both calls return one button and the later callback takes over, so a tap through the first
// reference is heard as "second".
TEST_F(Facade, TheFloatingButtonIsMadeOnceAndRetargeted) {
    std::vector<std::string> heard;
    auto first = facade()->getFloatingButton([&](bool, kavelta::FloatingButtonEvent) { heard.push_back("first"); });
    auto second = facade()->getFloatingButton([&](bool, kavelta::FloatingButtonEvent) { heard.push_back("second"); });
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->tap());
    EXPECT_THAT(heard, testing::ElementsAre("second"));
}

// Sends ready-made statuses straight to the bridge, so that only the delivery rule is tested and
// not how a message becomes a status.
TEST_F(Facade, ATickWithoutARunnableQuizNeverReachesTheHost) {
    facade()->initialize(std::nullopt, recordStatuses(), nullptr);
    auto bridge = kavelta::CommunicationManager::shared();
    auto send = [&](QuizStatusType type, kavelta::QuizEntityPtr quiz) {
        bridge->sendStatusToHostApp(std::make_shared<kavelta::QuizStatusEntity>(type, 0, 0, quiz, nullptr));
    };
    testing::internal::CaptureStdout();
    send(QuizStatusType::Tick, nullptr);
    // Both ways of failing the rule are tried: no quiz at all, and one that started 700 seconds
    // ago and is over.
    send(QuizStatusType::Tick, quizEntity(quizStartingIn(-700)));
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(statuses.empty());
    EXPECT_THAT(printed, testing::HasSubstr("Entity quiz nil or not runnable during tick status."));
    // Three statuses pass: a Tick with a runnable quiz, a call to action without a quiz, and an
    // EndQuiz whose quiz is over. The runnable check applies to the Tick, not to the other two.
    send(QuizStatusType::Tick, quizEntity(quizStartingIn(30)));
    send(QuizStatusType::CTAClicked, nullptr);
    send(QuizStatusType::EndQuiz, quizEntity(quizStartingIn(-700)));
    ASSERT_EQ(statuses.size(), 3u);
    EXPECT_EQ(statuses[1]->status, QuizStatusType::CTAClicked);

    std::vector<kavelta::QuizStatusEntityPtr> replaced;
    // Initialising again replaces the status callback instead of adding one, so the first list
    // stays at 3.
    facade()->initialize(
        std::nullopt, [&](const kavelta::QuizStatusEntityPtr& s) { replaced.push_back(s); }, nullptr);
    send(QuizStatusType::Authenticated, nullptr);
    EXPECT_EQ(statuses.size(), 3u) << "the earlier callback is released";
    EXPECT_EQ(replaced.size(), 1u);
}

// Names are matched with their letter case, and the numbers 8 and 9 are fixed, so inserting a type
// before them would be noticed here.
TEST_F(Facade, StatusTypesAndMessageNamesTravelAsTheirNames) {
    EXPECT_EQ(kavelta::toRaw(QuizStatusType::CTAPregameClicked), "CTAPregameClicked");
    EXPECT_EQ(kavelta::quizStatusTypeFromRaw("Tick"), QuizStatusType::Tick);
    EXPECT_FALSE(kavelta::quizStatusTypeFromRaw("tick"));
    EXPECT_EQ(static_cast<int>(QuizStatusType::CTAClicked), 8);
    EXPECT_EQ(static_cast<int>(QuizStatusType::CTAPregameClicked), 9);
}

} // namespace
} // namespace kaveltatest
