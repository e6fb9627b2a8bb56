#pragma once
// Shared pieces of the live-quiz library's tests: a content host and an API
// host on loopback, the library's settings pointing at them, every shared
// instance made afresh for each test, a host that records what the library
// asks and reports, quizzes placed on the virtual clock, and a reader of the
// scripts the library sends the page.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "KaveltaSDK/AuthManager.hpp"
#include "KaveltaSDK/CommunicationManager.hpp"
#include "KaveltaSDK/EnvironmentsManager.hpp"
#include "KaveltaSDK/KaveltaSDK.hpp"
#include "KaveltaSDK/KaveltaSettings.hpp"
#include "KaveltaSDK/KaveltaUserAuthCallback.hpp"
#include "KaveltaSDK/KaveltaUserInfo.hpp"
#include "KaveltaSDK/LocalStrategyManager.hpp"
#include "KaveltaSDK/MainController.hpp"
#include "KaveltaSDK/MainView.hpp"
#include "KaveltaSDK/NetworkManager.hpp"
#include "KaveltaSDK/PolicyManager.hpp"
#include "KaveltaSDK/PollingManager.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/LoopbackServer.hpp"
#include "support/ui/WebViewDriver.hpp"

namespace kaveltatest {

inline constexpr const char* testLeftPart = "TestPartOfTheSigningSecretForTests1";
inline constexpr const char* testProductionKey = "UHJvZHVjdGlvbktleQ==";
inline constexpr const char* testBundle = "it.kavelta.tests";

// The web page is never fetched (the web view stands in for it): any loopback address serves.
inline std::string quizWebHost() { return "http://127.0.0.1:4010"; }
inline std::string quizWebHostDev() { return "http://127.0.0.1:4011"; }

// Every shared instance of the library made afresh (the facade first, so the
// new bridge registers with the new facade).
inline void resetKaveltaSharedInstances() {
    kavelta::KaveltaSDK::setShared(nullptr);
    kavelta::CommunicationManager::setShared(nullptr);
    kavelta::PollingManager::setShared(nullptr);
    kavelta::AuthManager::setShared(nullptr);
    kavelta::LocalStrategyManager::setShared(nullptr);
    kavelta::PolicyManager::setShared(nullptr);
    kavelta::EnvironmentsManager::setShared(nullptr);
    kavelta::NetworkManager::setShared(nullptr);
}

inline void clearKaveltaDefaults() {
    auto& defaults = fnd::UserDefaults::standard();
    for (const char* key : {"user", "policies", "setShowDialogOnStartup"}) defaults.removeObject(key);
}

// Drains the deterministic lanes until done() holds or the real-time limit
// passes (the loopback servers and the transfer engine run on their own threads).
inline bool kaveltaPumpUntil(const std::function<bool()>& done, double seconds = 20) {
    return drovo::test::pumpUntil(done, seconds);
}

// Lets in-flight transfers end: a short real-time pump that expects nothing.
inline void kaveltaSettle(double seconds = 0.2) {
    kaveltaPumpUntil([] { return false; }, seconds);
}

// The host's answerer: records the requests; answers them when told to.
class RecordingHost : public kavelta::KaveltaUserAuthCallback {
public:
    struct Refresh {
        std::string value;
        kavelta::Auth::AuthType type;
        kavelta::Auth::AuthStatus status;
    };
    void askUserAuth() override {
        ++authRequests;
        if (onAuth) onAuth();
    }
    void askUserRefresh(const std::string& currentValue, kavelta::Auth::AuthType authType,
                        kavelta::Auth::AuthStatus authStatus) override {
        refreshes.push_back({currentValue, authType, authStatus});
    }
    int authRequests = 0;
    std::vector<Refresh> refreshes;
    std::function<void()> onAuth;
};

// A user-state listener that records each state it hears.
class RecordingListener : public kavelta::KaveltaUserInfo {
public:
    void userInfo(const kavelta::UserInfoPtr& info) override {
        heard.push_back(info ? info->snapshot() : kavelta::UserInfo::Fields{});
    }
    std::vector<kavelta::UserInfo::Fields> heard;
};

// A quiz document starting `offset` seconds from the virtual now.
inline std::string quizStartingIn(double offset, std::int64_t duration = 600, const std::string& extraMembers = "") {
    auto start = static_cast<std::int64_t>(dispatch::Clock::now() + offset);
    std::string json = "{\"id\":11,\"title\":\"Quiz della domenica\",\"scheduled_ts\":\"" + std::to_string(start) +
                       "\",\"duration\":" + std::to_string(duration);
    if (!extraMembers.empty()) json += "," + extraMembers;
    return json + "}";
}

inline kavelta::QuizEntityPtr quizEntity(const std::string& json) {
    auto quiz = kavelta::QuizEntity::fromJSON(json);
    EXPECT_TRUE(quiz.isSuccess()) << json;
    return quiz.isSuccess() ? std::make_shared<const kavelta::QuizEntity>(quiz.value()) : nullptr;
}

// One argument of a script the library sent: a text or a boolean.
using ScriptArgument = std::variant<std::string, bool>;
struct ScriptCall {
    std::string function;
    std::vector<ScriptArgument> arguments;
};

// Reads "javascript:(function() {f(a, b, ...);})()" back into the call,
// decoding single-quoted script literals; none for anything else.
std::optional<ScriptCall> parseScriptCall(const std::string& script);

inline std::string textArgument(const ScriptCall& call, std::size_t index) {
    if (index >= call.arguments.size() || !std::holds_alternative<std::string>(call.arguments[index])) {
        ADD_FAILURE() << "argument " << index << " is not a text";
        return {};
    }
    return std::get<std::string>(call.arguments[index]);
}

// Loopback hosts, settings pointing at them, fresh shared instances, and an
// application, cookie store and website data store at launch state.
class KaveltaHosts {
protected:
    void setUpHosts() {
        auto settings = std::make_shared<kavelta::KaveltaSettings>(kavelta::KaveltaSettings::defaults());
        settings->webUrlProd = quizWebHost();
        settings->webUrlDev = quizWebHostDev();
        settings->cdnUrlProd = content.url("");
        settings->cdnUrlDev = content.url("/dev");
        settings->apiUrlProd = api.url("");
        settings->apiUrlDev = api.url("/dev");
        settings->productionAppKey = testProductionKey;
        settings->leftPart = testLeftPart;
        settings->bundleIdentifier = testBundle;
        kavelta::KaveltaSettings::setShared(settings);
        clearKaveltaDefaults();
        resetKaveltaSharedInstances();
        ui::Application::shared().reset();
        ui::HTTPCookieStore::shared()->reset();
        ui::WebsiteDataStore::defaultDataStore()->reset();
        // Unscripted, the feeds are missing files: no quiz.
    }

    void tearDownHosts() {
        resetKaveltaSharedInstances();
        kavelta::KaveltaSettings::setShared(nullptr);
        clearKaveltaDefaults();
    }

    std::vector<drovo::test::RecordedRequest> contentRequests(const std::string& path) const {
        std::vector<drovo::test::RecordedRequest> found;
        for (const auto& request : content.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    std::vector<drovo::test::RecordedRequest> logins() const {
        std::vector<drovo::test::RecordedRequest> found;
        for (const auto& request : api.requests())
            if (request.path == "/api/auth/login") found.push_back(request);
        return found;
    }
    void serveFeed(const std::string& body, const std::string& path = "/live/test_quiz.json") {
        content.route(path, drovo::test::Route{200, {}, body, "application/json"});
    }

    drovo::test::LoopbackServer content;
    drovo::test::LoopbackServer api;
};

} // namespace kaveltatest

namespace kaveltatest {

// The hosts on the deterministic dispatch mode.
class KaveltaTest : public drovo::test::DispatchTestMode, public KaveltaHosts {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        setUpHosts();
    }
    void TearDown() override {
        dispatch::TestMode::runUntilIdle();
        tearDownHosts();
        dispatch::TestMode::runUntilIdle();
        DispatchTestMode::TearDown();
    }
};

// The hosts with real threads: the main queue runs on the test thread while
// it waits (runMainUntil), answers arrive on the session's own thread.
class KaveltaThreadsTest : public drovo::test::DispatchRealThreads, public KaveltaHosts {
protected:
    void SetUp() override {
        DispatchRealThreads::SetUp();
        setUpHosts();
    }
    void TearDown() override {
        runMainUntil([] { return false; }, 0.1);
        tearDownHosts();
        runMainUntil([] { return false; }, 0.05);
    }
    static bool runMainUntil(const std::function<bool()>& done, double seconds = 20) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            dispatch::Queue::main()->asyncAfter(0.002, [] { dispatch::RunLoop::stop(); });
            dispatch::RunLoop::runMain();
        }
        return true;
    }
};

} // namespace kaveltatest

namespace kaveltatest {

// The host on screen: a window with a root screen that presents the quiz
// full screen, with the vertical cover transition, as the side menu does.
class HostScreen {
public:
    HostScreen() : window_(std::make_shared<ui::Window>()), root_(std::make_shared<ui::ViewController>()) {
        window_->setRootViewController(root_);
        window_->makeKeyAndVisible();
    }
    void present(const std::shared_ptr<ui::ViewController>& quiz) {
        quiz->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
        quiz->modalTransitionStyle = ui::ModalTransitionStyle::coverVertical;
        root_->present(quiz, true);
        dispatch::TestMode::advance(1);
    }
    const std::shared_ptr<ui::ViewController>& root() const { return root_; }
    std::shared_ptr<ui::ViewController> presented() const { return root_->presentedViewController(); }

private:
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<ui::ViewController> root_;
};

// An initialised facade whose embedded view shows the quiz page, with the
// statuses that reach the host and the host's answerer.
class QuizPageTest : public KaveltaTest {
protected:
    void SetUp() override {
        KaveltaTest::SetUp();
        host = std::make_shared<RecordingHost>();
        kavelta::KaveltaSDK::shared()->initialize(
            std::optional<std::string>("host-key"), [this](const kavelta::QuizStatusEntityPtr& s) { statuses.push_back(s); },
            host);
        embedded = kavelta::KaveltaSDK::shared()->getMainView();
        page = std::make_unique<drovo::test::WebViewDriver>(embedded->webView());
        page->navigateAll();
    }
    void TearDown() override {
        page.reset();
        embedded.reset();
        KaveltaTest::TearDown();
    }
    // The page posts {"message": payload} under the name.
    bool post(const std::string& name, fnd::Value::Object payload = {}) {
        return page->postMessage(name, fnd::Value::Object{{"message", fnd::Value(std::move(payload))}});
    }
    // The user is logged in with this profile and token.
    void signIn(const std::string& profileJson, const std::string& token = "tok.en.value") {
        auto info = kavelta::AuthManager::shared()->userInfo();
        kavelta::UserInfo::Fields fields;
        fields.state = kavelta::UserInfo::State::loggedIn;
        fields.authType = kavelta::Auth::AuthType::AUTH_WITH_JWT;
        fields.token = token;
        fields.profile = kavelta::User::fromJSON(profileJson).value();
        info->set(fields);
        kavelta::KaveltaSDK::shared()->setUserState(info);
    }
    void knowQuiz(const std::string& json) { kavelta::PollingManager::shared()->setLastQuizEntityReceived(quizEntity(json)); }

    std::shared_ptr<RecordingHost> host;
    std::vector<kavelta::QuizStatusEntityPtr> statuses;
    std::shared_ptr<kavelta::MainView> embedded;
    std::unique_ptr<drovo::test::WebViewDriver> page;
};

} // namespace kaveltatest
