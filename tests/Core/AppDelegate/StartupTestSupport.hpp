#pragma once
// Fixture of the start-up tests: the deterministic dispatch mode, a real
// database in a temporary folder, the sample back-end on loopback with the
// configuration file pointing at it, recording crash reporting, analytics
// and tracking, the application's resources, and the application main loop
// launched on demand, whose key window a UI driver reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Core/AppDelegate/AppDelegate.hpp"
#include "Core/AppDelegate/StartupResources.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/RunUntilQuiet.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/RecordingTrackingAuthorization.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ApplicationMain.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/Window.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/RecordingServices.hpp"
#include "support/TempDir.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {

class StartupTest : public RecordingServices {
protected:
    void SetUp() override {
        RecordingServices::SetUp();
        dispatch::TestMode::enable();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
        previousBundle = *fnd::Bundle::main();
        auto bundle = fnd::Bundle::fromJSON(backend.configurationJson());
        ASSERT_TRUE(bundle.isSuccess());
        fnd::Bundle::setMain(bundle.value());
        resetConfiguration();
        for (const char* key : {AppDelegate::versionKey, AppDelegate::buildKey, AppDelegate::lastTimeBackgroundKey,
                                LoadingScreenController::lastTimeSponsorLoadingKey, "reset_preference", "iFSPushCounter",
                                "hide_video_notification_popup"})
            fnd::UserDefaults::standard().removeObject(key);
        auto& clock = TimerManager::shared();
        clock.setServerDate(std::nullopt);
        clock.setServerDateRelativeUptime(std::nullopt);
        clock.setCurrentDay(0);
        clock.setSeasonId(0);
        clock.setRetrievedFreshDate(false);
        tracking->setStatus(services::TrackingAuthorizationStatus::denied);
        services::TrackingAuthorization::setShared(tracking);
        registerUIKitResources();
        registerShellResources();
        registerStartupResources();
        RLM_Login::replace(0, "", "", "");
        UserSessionManager::shared().restoreSession();
        LeagueInfo::shared().reset(true);
        // The default downloads (launch adds the league-context reset).
        CheckUpdater::shared().setSteps(CheckUpdater::defaultSteps());
        dispatch::TestMode::runUntilIdle();
    }
    void TearDown() override {
        ToastView::hideBanner(false);
        // Screens hold their flows' routers: emptying the stack lets them go.
        if (auto stack = rootStack()) {
            if (stack->presentedViewController()) stack->dismiss(false);
            stack->setViewControllers({}, false);
        }
        dispatch::TestMode::advance(1);
        ui::endApplicationMain();
        delegate.reset();
        dispatch::TestMode::advance(30);
        // Requests still in flight end before the test does: their replies
        // close what waits on them (a league refresh's group holds itself
        // until its requests have answered).
        dispatch::runUntilQuiet(0.3);
        backend.stop();
        dispatch::runUntilQuiet(0.3);
        ui::Application::shared().reset();
        LeagueInfo::shared().reset(true);
        LeagueInfo::setHooks({});
        RLM_Login::replace(0, "", "", "");
        UserSessionManager::shared().restoreSession();
        resetConfiguration();
        dispatch::TestMode::disable();
        services::TrackingAuthorization::setShared(nullptr);
        fnd::Bundle::setMain(previousBundle);
        RecordingServices::TearDown();
    }

    // The process-wide configuration as before any check, the last version
    // seen included: a test's forced update is not taken for the next one's
    // already seen version.
    static void resetConfiguration() {
        ConfigurationValues::shared().update(RLM_Check());
        RLM_Check unseen;
        auto entry = std::make_shared<RLM_Check_Update>();
        entry->platform = "IOS";
        unseen.update_version.append(entry);
        ConfigurationValues::shared().update(unseen);
    }

    // The application as the program starts it.
    void launch() {
        delegate = std::dynamic_pointer_cast<AppDelegate>(
            ui::applicationMain({[] { return std::make_shared<AppDelegate>(); },
                                 []() -> std::shared_ptr<ui::ViewController> {
                                     return std::make_shared<MainNavigationController>(LoadingScreenController::instantiate());
                                 },
                                 {}}));
        ASSERT_TRUE(delegate);
    }

    // A stored login of the demo user with the sample back-end's two leagues,
    // league 7 current: the tokens of a session the back-end opened for it.
    void storeDemoLogin() {
        const auto session = backend.openSession(sample::SampleBackend::demoUsername);
        ASSERT_TRUE(session);
        demoSession = *session;
        ASSERT_TRUE(RLM_Login::replace(3, "demo", session->userToken, session->chatToken));
        auto user = std::make_shared<RLM_Utenti>();
        user->id = 3;
        user->username = "demo";
        for (auto [id, name] : {std::pair<std::int64_t, const char*>{7, "Lega Demo"}, {9, "Lega Amici"}}) {
            auto league = std::make_shared<RLM_Drovo>();
            league->id = id;
            league->nome = name;
            league->visibile = true;
            league->token = "token-" + std::to_string(id);
            league->jwt = "jwt-" + std::to_string(id);
            league->id_squadra = id * 10;
            user->drovo.append(league);
        }
        RealmManager::shared().saveObject(user);
        auto current = RLM_Drovo::find(7);
        ASSERT_TRUE(current);
        ASSERT_TRUE(LeagueInfo::loadCurrentLeague(*current, 101));
        UserSessionManager::shared().restoreSession();
        ASSERT_TRUE(UserSessionManager::shared().isLoggedIn());
    }

    // Drains the lanes while the HTTP client's thread talks to the back-end.
    static bool pump(const std::function<bool()>& done, double seconds = 20) { return pumpUntil(done, seconds); }
    // Lets what is in flight settle: a short real-time pause with the lanes drained.
    static void settle() {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
        while (std::chrono::steady_clock::now() < until) {
            dispatch::TestMode::runUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Moves the virtual clock in small steps, settling between them.
    static void advance(double seconds) {
        for (double left = seconds; left > 1e-9; left -= 0.25) {
            dispatch::TestMode::advance(std::min(0.25, left));
            dispatch::TestMode::runUntilIdle();
        }
    }

    bool logged(const std::string& text) const {
        const auto lines = crash->lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    bool recorded(const std::string& domain) const {
        const auto errors = crash->errors();
        return std::any_of(errors.begin(), errors.end(), [&](const fnd::Error& e) { return e.domain() == domain; });
    }
    std::vector<RecordedRequest> sent(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& request : backend.server().requests())
            if (request.path == path) out.push_back(request);
        return out;
    }

    std::shared_ptr<ui::Window> window() const { return ui::Application::shared().keyWindow(); }
    std::shared_ptr<MainNavigationController> rootStack() const {
        auto w = window();
        return w ? std::dynamic_pointer_cast<MainNavigationController>(w->rootViewController()) : nullptr;
    }
    std::shared_ptr<ui::ViewController> topScreen() const {
        auto w = window();
        return w ? ui::topScreen(*w) : nullptr;
    }
    std::shared_ptr<ui::ViewController> presented() const {
        auto w = window();
        auto top = w ? ui::topPresentedController(*w) : nullptr;
        return top == (w ? w->rootViewController() : nullptr) ? nullptr : top;
    }
    UIDriver driver() const { return UIDriver(window()); }

    // Runs the loading under way to its end: the clock moves in small steps
    // while the requests get their replies, until the bar is full; then the
    // half second to the next screen and its transition.
    void loadToEnd() {
        const auto before = count("Fully Loaded");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        double moved = 0;
        while (count("Fully Loaded") == before && std::chrono::steady_clock::now() < deadline) {
            if (!pump([&] { return count("Fully Loaded") > before; }, 0.05) && moved < 25) {
                dispatch::TestMode::advance(0.25);
                moved += 0.25;
            }
        }
        ASSERT_GT(count("Fully Loaded"), before) << "the loading never ended";
        advance(0.5);
        settle();
        advance(1);
        settle();
    }
    std::size_t count(const std::string& text) const {
        const auto lines = crash->lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    TempDir dir;
    sample::SampleBackend backend;
    // The session of the last storeDemoLogin().
    sample::accounts::Session demoSession;
    fnd::Bundle previousBundle;
    std::shared_ptr<services::RecordingTrackingAuthorization> tracking =
        std::make_shared<services::RecordingTrackingAuthorization>();
    std::shared_ptr<AppDelegate> delegate;
};

} // namespace drovo::test
