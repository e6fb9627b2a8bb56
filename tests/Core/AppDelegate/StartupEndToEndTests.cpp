// The road from launch to the first screen, in process: the deterministic
// dispatcher, real HTTP to the sample back-end, a real database in a
// temporary folder, and the UI driver on the key window.
#include <gtest/gtest.h>

#include "Core/AppDelegate/StartupTestSupport.hpp"
#include "Core/Scenes/League/Join/JoinLeagueController.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/ViewControllers/Maintenance/MaintenanceController.hpp"
#include "Core/ViewControllers/Popups/WarningController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ViewDump.hpp"

namespace drovo::test {
namespace {

// Drives the application from launch to its landing screen for different stored logins and
// back-end states. Each test prepares the login, tracking status and back-end first, because
// launch() starts the loading at once; it then lets replies arrive and moves the virtual clock,
// and finally reads the log lines, the received requests and the window. Two clocks are at work:
// pump and settle spend real time so that HTTP replies can come in, while advance moves the
// timers. loadToEnd must be called while a loading is still under way, since it waits for a "Fully
// Loaded" line beyond those already counted.
class StartupEndToEnd : public StartupTest {};

TEST_F(StartupEndToEnd, FreshFolderWithoutLoginChecksAndOpensOnboardingHalfASecondAfterTheEnd) {
    launch();
    ASSERT_TRUE(std::dynamic_pointer_cast<LoadingScreenController>(topScreen()));
    // Waiting with pump rather than advance lets the real replies in without using up the minimum
    // time checked below.
    ASSERT_TRUE(pump([&] { return logged("Update Service +0.20%"); }));
    settle();
    EXPECT_FALSE(sent("/mini.json").empty());
    EXPECT_FALSE(sent("/check.json").empty());
    EXPECT_TRUE(sent("/v1_utente/profilo").empty()) << "nobody is logged in";
    EXPECT_TRUE(logged("User Not Logged +0.50%"));
    EXPECT_FALSE(logged("Fully Loaded")) << "the 3-second minimum still runs";

    advance(3.0);
    EXPECT_TRUE(logged("Fully Loaded"));
    // The clock now stands at 3.0 + 0.45 = 3.45 s, just short of the change of screen; the next
    // 0.1 s takes it to 3.55 s, and the further second covers the transition.
    advance(0.45);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoadingScreenController>(topScreen())) << "never before 3.5 s";
    advance(0.1);
    settle();
    advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(topScreen())) << ui::dumpViewTree(*window());
    EXPECT_FALSE(recorded(LoadingScreenController::watchdogDomain));
}

TEST_F(StartupEndToEnd, StoredLoginSendsTheTokensAndLandsOnTheTabBarOfTheLeague) {
    storeDemoLogin();
    tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
    launch();
    // SetUp leaves tracking denied and nobody logged in, so both are changed before launch. Both
    // replies are awaited here, before loadToEnd starts to move the clock.
    ASSERT_TRUE(pump([&] { return logged("User Profile +0.25%") && logged("Drovo Update +0.25%"); }));
    loadToEnd();

    auto profiles = sent("/v1_utente/profilo");
    ASSERT_FALSE(profiles.empty());
    EXPECT_EQ(profiles.front().header("user_token"), demoSession.userToken);
    auto updates = sent("/v1_lega/update");
    ASSERT_FALSE(updates.empty());
    // storeDemoLogin builds each token as "token-" plus the league's id and makes league 7 the
    // current one.
    EXPECT_EQ(updates.front().header("lega_token"), "token-7");

    auto tabs = std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController());
    ASSERT_TRUE(tabs) << ui::dumpViewTree(*window());
    EXPECT_EQ(tabs->viewControllers().size(), 5u);
    bool showsLeague = false;
    for (const auto& item : tabs->navigationItem().leftBarButtonItems)
        if (item && item->customView && UIDriver(item->customView).findByText("Lega Demo")) showsLeague = true;
    EXPECT_TRUE(showsLeague) << "the league's name is the bar's title";
    EXPECT_EQ(rootStack()->viewControllers().size(), 1u) << "the loading screen is gone";
}

TEST_F(StartupEndToEnd, MaintenanceShowsItsPageAndItsRefreshLandsOnceTheBackEndIsBack) {
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn ? "logged in" : "not logged in");
        if (loggedIn) {
            // A second launch within one test first ends the running application and lets 30
            // virtual seconds pass, as TearDown does, so that timers of the first run do not fall
            // into the second.
            ui::endApplicationMain();
            advance(30);
            storeDemoLogin();
        }
        // Applied in each round, because the reset further down takes the scenario away again.
        ASSERT_TRUE(backend.applyScenario("maintenance"));
        launch();
        loadToEnd();
        auto page = std::dynamic_pointer_cast<MaintenanceController>(presented());
        ASSERT_TRUE(page) << ui::dumpViewTree(*window());

        // The back-end must be back before the tap, or the refresh would meet the maintenance
        // answer again. The 15 s come on top of the 1.5 s loadToEnd spends after the bar is full.
        ASSERT_TRUE(backend.reset());
        advance(15);
        ASSERT_TRUE(driver().tap("Maintenance.refresh"));
        settle();
        loadToEnd();
        EXPECT_FALSE(presented());
        if (loggedIn) {
            EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController()));
        } else {
            EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(topScreen()));
        }
    }
}

TEST_F(StartupEndToEnd, BackEndDownStillLandsAndTheWatchdogStaysSilent) {
    backend.stop();
    launch();
    loadToEnd();
    EXPECT_TRUE(logged("Update Service +0.20%")) << "a failed check counts as done";
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(topScreen()));

    ui::endApplicationMain();
    advance(30);
    // This runs with the server already stopped, so it relies on openSession answering without it.
    storeDemoLogin();
    tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
    launch();
    loadToEnd();
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController())) << "from the stored data";
    EXPECT_FALSE(recorded(LoadingScreenController::watchdogDomain));
}

TEST_F(StartupEndToEnd, AStepHeldPastTwentySecondsIsReportedAndTheLoadingGoesOn) {
    auto slow = Route(200, {}, R"(["players-2","images-2","check-1","timer-1","2024","38","videos-1",""])", "application/json");
    // The reply is held for 1.5 s of real time, while advance(21) runs 84 steps of 0.25 virtual
    // seconds without sleeping. The watchdog's time therefore passes before the reply arrives; a
    // pump or settle in between could let the reply in first.
    slow.delaySeconds = 1.5;
    backend.server().route("/mini.json", slow);
    launch();
    advance(21);
    EXPECT_TRUE(recorded(LoadingScreenController::watchdogDomain));
    EXPECT_TRUE(std::dynamic_pointer_cast<LoadingScreenController>(topScreen()));
    loadToEnd();
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(topScreen()));
}

TEST_F(StartupEndToEnd, ForcedUpdateWarnsAndNoLeagueOpensJoining) {
    ASSERT_TRUE(backend.applyScenario("forced-update"));
    launch();
    loadToEnd();
    auto warning = std::dynamic_pointer_cast<WarningController>(presented());
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->type, WarningType::appUpdate);

    ui::endApplicationMain();
    advance(30);
    // Scenarios are cleared before the next is applied, so the forced update does not reach the
    // second launch.
    ASSERT_TRUE(backend.reset());
    ASSERT_TRUE(backend.applyScenario("no-league"));
    storeDemoLogin();
    tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
    advance(16);
    launch();
    // The stored login still holds two leagues, so the joining screen depends on the profile reply
    // having arrived.
    ASSERT_TRUE(pump([&] { return logged("User Profile +0.25%"); }));
    loadToEnd();
    EXPECT_TRUE(std::dynamic_pointer_cast<JoinLeagueController>(rootStack()->topViewController())) << ui::dumpViewTree(*window());
}

TEST_F(StartupEndToEnd, APushOpenedWhileLoadingEndsAboveTheTabBar) {
    storeDemoLogin();
    tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
    launch();
    // Sent straight after launch, with no pump between, so the loading screen is still up and the
    // push has to wait for the tab bar.
    delegate->handlePush(
        {{"type", fnd::Value("1")}, {"link", fnd::Value("https://example.org/news/1")}, {"titolo", fnd::Value("Derby")}});
    loadToEnd();
    auto stack = rootStack()->viewControllers();
    // An assertion rather than an expectation, since both positions are indexed below; position 0
    // is the bottom of the stack.
    ASSERT_EQ(stack.size(), 2u) << ui::dumpViewTree(*window());
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(stack[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<WebViewController>(stack[1]));
}

} // namespace
} // namespace drovo::test
