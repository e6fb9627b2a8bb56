// The delegate's own rules: version bookkeeping, notification routing by
// payload, and what becoming active again does after a stay away.
#include <gtest/gtest.h>

#include "Core/AppDelegate/StartupTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check_Data.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListController.hpp"
#include "Core/Scenes/Chat/ChatResources.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Services/RecordingChatClient.hpp"
#include "support/ServerConfiguration.hpp"

namespace drovo::test {
namespace {

// Fixture for every test here. It starts from the launch support of StartupTest, and its helpers
// bring the app to the two states the tests need: settled on the tab bar, or just back from a stay
// away of a chosen length.
class AppDelegateTest : public StartupTest {
protected:
    // Launched and landed on the tab bar with the demo login.
    void landOnTabBar() {
        // The login and the tracking answer are set before launch(), because the loading that
        // follows runs with whatever state it finds.
        storeDemoLogin();
        tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
        launch();
        loadToEnd();
        // A fatal assertion in a helper ends only the helper. The calling test runs on, so a
        // failure here may be followed by others that merely result from it.
        ASSERT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController()));
    }
    static double now() { return fnd::Date::now().timeIntervalSince1970(); }
    // Away for `seconds`, then back: background, foreground, active.
    void comeBackAfter(double seconds) {
        auto& app = ui::Application::shared();
        app.setApplicationState(ui::ApplicationState::background);
        // Backdating the stamp replaces a real wait. It comes after the move to the background, so
        // a stamp written by that transition cannot overwrite the chosen one.
        fnd::UserDefaults::standard().set(AppDelegate::lastTimeBackgroundKey, fnd::Value(now() - seconds));
        app.setApplicationState(ui::ApplicationState::active);
        dispatch::TestMode::runUntilIdle();
    }
};

TEST_F(AppDelegateTest, StoredVersionsUpToTwoThreeResetTheLeagueData) {
    // Only major 2 with a minor of at most 3 resets: "2.0.7" does, whatever its third part, while
    // "1.5" does not although it is older. Both parts must be there and parse whole as signed
    // integers, so "+2.-1" counts as 2 and -1 and resets, but "2", "2.x" and "2.3 " with its
    // trailing space do not.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"2.3", true}, {"2.0.7", true}, {"2.4", false}, {"1.5", false}, {"3.0", false},
        {"2", false},  {"+2.-1", true}, {"2.x", false}, {"", false},    {"2.3 ", false},
    };
    for (const auto& [stored, resets] : cases) EXPECT_EQ(AppDelegate::storedVersionNeedsReset(stored), resets) << stored;
}

TEST_F(AppDelegateTest, LaunchWritesVersionAndBuildAndResetsOnlyAnOldVersion) {
    fnd::Bundle::setMain(fnd::Bundle(
        fnd::Value::Object{{"CFBundleShortVersionString", fnd::Value("4.1.0")}, {"CFBundleVersion", fnd::Value("410")}}));
    storeDemoLogin();
    fnd::UserDefaults::standard().set(AppDelegate::versionKey, fnd::Value("2.3"));
    AppDelegate::updateStoredVersion();
    EXPECT_FALSE(RLM_Drovo::current()) << "the league data went with the old version";
    EXPECT_EQ(fnd::UserDefaults::standard().string(AppDelegate::versionKey), "4.1.0");
    EXPECT_EQ(fnd::UserDefaults::standard().string(AppDelegate::buildKey), "410");

    // The first update removed the league data, so it is stored again. The saved version is now
    // 4.1.0, equal to the bundle's, and this second pass must leave the data alone.
    storeDemoLogin();
    AppDelegate::updateStoredVersion();
    EXPECT_TRUE(RLM_Drovo::current()) << "the same version again resets nothing";
}

TEST_F(AppDelegateTest, LaunchRegistersForNotificationsAndRestoresTheStoredCheck) {
    auto check = std::make_shared<RLM_Check>();
    auto entry = std::make_shared<RLM_Check_Data>();
    entry->cod = "splash";
    entry->value = "3600";
    entry->platform = "ALL";
    check->configuration.append(entry);
    // The check has to be in the database before launch(), which is what reads it back. Its 3600
    // differs from the fallback of 14400, so the interval expected below can only come from this
    // entry.
    RealmManager::shared().saveObject(check);
    launch();
    EXPECT_EQ(ui::Application::shared().remoteNotificationRegistrations(), 1);
    EXPECT_EQ(AppDelegate::splashInterval(), 3600);
    EXPECT_EQ(delegate->quizEnvironment, VostrelinEnvironment::prod);
    EXPECT_TRUE(logged("Application Launch Time: "));
}

TEST_F(AppDelegateTest, SplashIntervalFallsBackToFourHours) {
    // An absent entry, an empty one and one that is not a number all give 4 * 60 * 60 = 14400
    // seconds. Fractions are kept, as "90.5" shows.
    for (const auto& [text, seconds] : std::vector<std::pair<std::optional<std::string>, double>>{
             {std::nullopt, 14400}, {"", 14400}, {"abc", 14400}, {"3600", 3600}, {"90.5", 90.5}}) {
        ServerConfigurationEntries entries;
        if (text) entries.emplace_back("splash", *text);
        applyServerConfiguration(entries);
        EXPECT_EQ(AppDelegate::splashInterval(), seconds) << text.value_or("(none)");
    }
}

TEST_F(AppDelegateTest, PushesWithoutAValidTypeDoNothing) {
    landOnTabBar();
    const auto before = rootStack()->viewControllers().size();
    // The type must be a string that matches whole: the number 1 is refused for its kind, "1x" for
    // its tail, and "0", "6" and "8" for their values. Each push still carries a link and a title,
    // so a type accepted by mistake would have something to show.
    const std::vector<std::pair<const char*, fnd::Value>> types = {{"the number 1", fnd::Value(std::int64_t{1})},
                                                                   {"\"0\"", fnd::Value("0")},
                                                                   {"\"6\"", fnd::Value("6")},
                                                                   {"\"8\"", fnd::Value("8")},
                                                                   {"\"1x\"", fnd::Value("1x")}};
    for (const auto& [name, type] : types) {
        delegate->handlePush({{"type", type}, {"link", fnd::Value("https://example.org/a")}, {"titolo", fnd::Value("t")}});
        // Moves time on before checking, so that a screen opened with a delay would be noticed
        // too.
        advance(1);
        EXPECT_EQ(rootStack()->viewControllers().size(), before) << name;
        EXPECT_FALSE(presented());
    }
    EXPECT_TRUE(ui::Application::shared().openedURLs().empty());
}

TEST_F(AppDelegateTest, AnnouncementForAnotherUserShowsItsToast) {
    landOnTabBar();
    // User 99 is not the logged-in demo user, so the announcement ends in a toast rather than in
    // the league it names.
    delegate->handlePush({{"type", fnd::Value("5")}, {"idUtente", fnd::Value("99")}, {"idLega", fnd::Value("7")}});
    dispatch::TestMode::runUntilIdle();
    auto toast = ToastView::currentToast();
    ASSERT_TRUE(toast);
    EXPECT_TRUE(UIDriver(toast).findByText(localizedString("announcement_push_user_invalid")));
}

TEST_F(AppDelegateTest, OutsideLinkOpensAndCancelsAPendingRefresh) {
    landOnTabBar();
    auto& app = ui::Application::shared();
    app.setApplicationState(ui::ApplicationState::background);
    // Stopping at inactive holds the app halfway through its return: the refresh is marked as due
    // but has not run, which is the moment when a push can still cancel it.
    app.setApplicationState(ui::ApplicationState::inactive);
    EXPECT_TRUE(delegate->shouldRefreshData);
    delegate->handlePush({{"type", fnd::Value("4")}, {"link", fnd::Value("https://example.org/outside")}});
    EXPECT_FALSE(delegate->shouldRefreshData);
    ASSERT_EQ(app.openedURLs().size(), 1u);
    EXPECT_EQ(app.openedURLs().front().absoluteString(), "https://example.org/outside");
}

TEST_F(AppDelegateTest, BackgroundReloadNeedsMoreThanSixHundredSecondsAway) {
    landOnTabBar();
    // A fresh splash stamp keeps the loading screen from being due. Otherwise it could take the
    // place of the reload this test looks for.
    fnd::UserDefaults::standard().set(LoadingScreenController::lastTimeSponsorLoadingKey, fnd::Value(now()));
    // The short stay goes first, since the absence of the log line can only be checked before the
    // long stay writes it. One second either side of 600 leaves room for the time the test itself
    // takes.
    comeBackAfter(599);
    EXPECT_FALSE(logged("] Reloading Data"));
    comeBackAfter(601);
    EXPECT_TRUE(logged("] Reloading Data"));
    ASSERT_TRUE(pump([&] { return sent("/v1_utente/profilo").size() >= 2; }));
}

TEST_F(AppDelegateTest, SplashAfterItsIntervalShowsTheLoadingScreenInsteadOfTheReload) {
    landOnTabBar();
    applyServerConfiguration({{"splash", "3600"}});
    fnd::UserDefaults::standard().set(LoadingScreenController::lastTimeSponsorLoadingKey, fnd::Value(now() - 3601));
    // Both conditions are now met: 3601 seconds since the last splash exceeds 3600, and 4000
    // seconds away exceeds 600. The missing reload line below therefore shows that the splash
    // takes precedence.
    comeBackAfter(4000);
    auto splash = std::dynamic_pointer_cast<LoadingScreenController>(rootStack()->topViewController());
    ASSERT_TRUE(splash);
    // This loading screen is only shown over a running session, so it must not fetch the initial
    // data again.
    EXPECT_FALSE(splash->shouldLoadInitialData);
    EXPECT_FALSE(logged("] Reloading Data"));
    loadToEnd();
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController()))
        << "the splash fades away over the tab bar";
}

TEST_F(AppDelegateTest, ResetPreferenceLogsOutAndOpensOnboarding) {
    landOnTabBar();
    fnd::UserDefaults::standard().set("reset_preference", fnd::Value("yes"));
    // Ten seconds is far below the reload limit, so the logout depends on the preference alone.
    comeBackAfter(10);
    advance(1);
    EXPECT_FALSE(UserSessionManager::shared().isLoggedIn());
    // The preference is written back as a boolean false, not removed, so the next activation does
    // not log out again.
    EXPECT_EQ(fnd::UserDefaults::standard().object("reset_preference"), fnd::Value(false));
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(topScreen()));
    EXPECT_EQ(ui::Application::shared().applicationIconBadgeNumber, 0);
}

TEST_F(AppDelegateTest, NotificationsInTheBackgroundAreCounted) {
    launch();
    auto& app = ui::Application::shared();
    delegate->didReceiveRemoteNotification({});
    EXPECT_EQ(fnd::UserDefaults::standard().integer("iFSPushCounter").value_or(0), 0) << "active: not counted";
    app.setApplicationState(ui::ApplicationState::background);
    // The counter is stored as text here to show that it is still read as a number: "4" becomes 5.
    fnd::UserDefaults::standard().set("iFSPushCounter", fnd::Value("4"));
    delegate->didReceiveRemoteNotification({});
    EXPECT_EQ(fnd::UserDefaults::standard().integer("iFSPushCounter"), 5);
    EXPECT_EQ(app.applicationIconBadgeNumber, 5);
    // Becoming active clears the badge and the stored counter together, so the next count starts
    // from zero.
    app.setApplicationState(ui::ApplicationState::active);
    EXPECT_EQ(app.applicationIconBadgeNumber, 0);
    EXPECT_EQ(fnd::UserDefaults::standard().integer("iFSPushCounter"), 0);
}

// A chat push as the chat service sends it, for the recipient `id`.
fnd::Value::Object appDelegateChatPush(const char* id) {
    // There is no "type" key: a chat push is recognised by this nesting, and the recipient id is a
    // string.
    return {{"sendbird", fnd::Value(fnd::Value::Object{{"recipient", fnd::Value(fnd::Value::Object{{"id", fnd::Value(id)}})}})}};
}

// Adds a recording chat client to the fixture, so that tests can count connections without a real
// chat service.
class AppDelegateChatTest : public AppDelegateTest {
protected:
    void SetUp() override {
        AppDelegateTest::SetUp();
        registerChatResources();
        chat->seedUser(services::ChatUser{"3", "demo", std::nullopt, {{"isProfileComplete", "true"}}});
        // An empty error scripts success, here for initializing and below for connecting.
        chat->scriptInitialize(std::optional<fnd::Error>());
        chat->scriptConnect(std::optional<fnd::Error>());
        services::ChatClient::setShared(chat);
    }
    void TearDown() override {
        // The base tears down first, while the shared client is still set, in case anything it
        // closes still reaches for the chat.
        AppDelegateTest::TearDown();
        services::ChatClient::setShared(nullptr);
    }
    // Searches the whole stack, so the list is found even when another screen lies on top of it.
    bool chatListShown() const {
        for (const auto& screen : rootStack()->viewControllers())
            if (std::dynamic_pointer_cast<ChatChannelsListController>(screen)) return true;
        return false;
    }
    std::shared_ptr<services::RecordingChatClient> chat = std::make_shared<services::RecordingChatClient>();
};

TEST_F(AppDelegateChatTest, AChatPushForTheUserOpensTheChannelListOnce) {
    landOnTabBar();
    // The id is compared as whole text with the user's "3", so "3x" is as foreign as "99" or an
    // empty id.
    for (const char* other : {"99", "", "3x"}) {
        delegate->handlePush(appDelegateChatPush(other));
        advance(1);
        EXPECT_TRUE(chat->connectCalls().empty()) << "recipient \"" << other << "\"";
    }
    delegate->handlePush(appDelegateChatPush("3"));
    advance(1);
    settle();
    ASSERT_EQ(chat->connectCalls().size(), 1u);
    EXPECT_EQ(chat->connectCalls()[0].userId, "3");
    EXPECT_TRUE(std::dynamic_pointer_cast<ChatChannelsListController>(rootStack()->topViewController()));

    // With the list already in the stack, a repeated push must not connect again, so the count
    // stays at one.
    delegate->handlePush(appDelegateChatPush("3"));
    advance(1);
    EXPECT_EQ(chat->connectCalls().size(), 1u) << "the list is open already";
}

TEST_F(AppDelegateChatTest, WhileLoadingTheChatOpensWhenTheLoadingEnds) {
    storeDemoLogin();
    tracking->setStatus(services::TrackingAuthorizationStatus::authorized);
    // Without loadToEnd() the loading screen stays on top, which is the state the push has to
    // meet.
    launch();
    ASSERT_TRUE(std::dynamic_pointer_cast<LoadingScreenController>(rootStack()->topViewController()));
    delegate->handlePush(appDelegateChatPush("3"));
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(chat->connectCalls().empty()) << "nothing connects before the loading ends";
    loadToEnd();
    // Exactly one connection shows that the push was kept during the loading and acted on once.
    ASSERT_EQ(chat->connectCalls().size(), 1u);
    EXPECT_TRUE(chatListShown());
}

} // namespace
} // namespace drovo::test
