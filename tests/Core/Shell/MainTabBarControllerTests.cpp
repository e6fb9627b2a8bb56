// The main tab bar as a person meets it: loaded in the application's
// navigation stack over a loopback back-end and a real database, tabs tapped,
// the bar's buttons and the bell read.
#include <gtest/gtest.h>

#include "Platform/Foundation/Bundle.hpp"

#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/TabBarItem.hpp"

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueTestSupport.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check_Data.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Scenes/Calculation/CalculationController.hpp"
#include "Core/Scenes/Calculation/Penalties/PenaltiesExtraPointsController.hpp"
#include "Core/Scenes/Calendar/CalendarController.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsController.hpp"
#include "Core/Scenes/Communications/AdminLog/AdminLogController.hpp"
#include "Core/Scenes/Communications/Documents/DocumentsListController.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationsListController.hpp"
#include "Core/Scenes/League/Join/JoinLeagueController.hpp"
#include "Core/Scenes/League/Profile/LeagueProfileController.hpp"
#include "Core/Scenes/League/Profile/ParticipantsController.hpp"
#include "Core/Scenes/Markets/List/MarketsListContainerController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterHomeController.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"
#include "Core/Scenes/Players/List/PlayersListController.hpp"
#include "Core/Scenes/Players/List/PlayersListViewModel.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsMenuController.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListController.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListController.hpp"
#include "Core/Scenes/Ranking/RankingController.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminController.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoCell.hpp"
#include "Core/Scenes/SetLineup/BenchInfo/SetLineupBenchInfoController.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationController.hpp"
#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerController.hpp"
#include "Core/Scenes/SetLineup/Editor/DFExtraMenuController.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupAnalyticsEventName.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupConfirmPopupViewModel.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupSaveOptionsController.hpp"
#include "Core/Scenes/SetLineup/Save/SetLineupShareController.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationModuleCell.hpp"
#include "Core/Scenes/SetLineup/Suggest/DFSuggestedFormationController.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerSelectionController.hpp"
#include "Core/Scenes/Settings/SettingsController.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorTapPerformer.hpp"
#include "Core/Scenes/Teams/Credits/CreditsController.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtViewModel.hpp"
#include "Core/Shell/MainTabBar.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/Shell/QuizFloatingButtonHost.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/Shell/SideMenu/SideMenuController.hpp"
#include "Core/Shell/SideMenu/SideMenuItemType.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Game/BellView.hpp"
#include "Core/View/Components/Labels/RoundedLabel.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "KaveltaSDK/AuthManager.hpp"
#include "KaveltaSDK/CommunicationManager.hpp"
#include "KaveltaSDK/EnvironmentsManager.hpp"
#include "KaveltaSDK/FloatingButton.hpp"
#include "KaveltaSDK/KaveltaSDK.hpp"
#include "KaveltaSDK/KaveltaSettings.hpp"
#include "KaveltaSDK/LocalStrategyManager.hpp"
#include "KaveltaSDK/MainController.hpp"
#include "KaveltaSDK/NetworkManager.hpp"
#include "KaveltaSDK/PolicyManager.hpp"
#include "KaveltaSDK/PollingManager.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Services/RecordingChatClient.hpp"
#include "Platform/Services/RecordingConsentManagement.hpp"
#include "Platform/Services/RecordingMediatedNetworkMetadata.hpp"
#include "Platform/Services/RecordingTrackingAuthorization.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/Window.hpp"
#include "SampleBackend/QuizRoutes.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Clears eight shared slots of the quiz SDK, so that what one test's tab bar set up can't reach
// the next. SetUp runs it before a controller exists, and TearDown runs it again once the tab bar
// has been let go. The shared KaveltaSettings are not among the slots: SetUp installs its own and
// TearDown clears them separately.
void resetTabBarQuizInstances() {
    kavelta::KaveltaSDK::setShared(nullptr);
    kavelta::CommunicationManager::setShared(nullptr);
    kavelta::PollingManager::setShared(nullptr);
    kavelta::AuthManager::setShared(nullptr);
    kavelta::LocalStrategyManager::setShared(nullptr);
    kavelta::PolicyManager::setShared(nullptr);
    kavelta::EnvironmentsManager::setShared(nullptr);
    kavelta::NetworkManager::setShared(nullptr);
}

// The chat client noting, when the tab bar first asks for the pending token,
// how far the rest of the start-up had come.
class TabBarOrderChatClient : public services::RecordingChatClient {
public:
    // The snapshot has to be taken inside this call. Once start-up is over, both the quiz key and
    // the bar items are in place, and the order they came in could no longer be read from them.
    std::optional<fnd::Data> pendingPushToken() const override {
        // Only the tab bar's question counts, not the client's own or the test's.
        if (auto tabs = observed.lock(); tabs && !asked) {
            // Latched before the readings, so a later question finds asked set and can't overwrite
            // what the first one saw.
            asked = true;
            quizKeyWhenAsked = kavelta::KaveltaSDK::shared()->appKey();
            barItemsWhenAsked = tabs->navigationItem().rightBarButtonItems.size();
        }
        // The answer is still the recording client's own, so watching the start-up doesn't change
        // its course.
        return services::RecordingChatClient::pendingPushToken();
    }
    // Set by show() before the tab bar goes on screen; until then, calls pass through unrecorded.
    // It is weak because the fixture and the shared slot both hold this client, which must not
    // keep the controller alive after TearDown resets tabs.
    std::weak_ptr<ui::ViewController> observed;
    // The three fields are mutable because the overridden method is const. The values a test hopes
    // for, nullopt and 0, are also the ones the snapshots start with, so asked must be asserted
    // first or the check would pass without a single call.
    mutable bool asked = false;
    mutable std::optional<std::string> quizKeyWhenAsked;
    mutable std::size_t barItemsWhenAsked = 0;
};

} // namespace

// Common ground for the tests: league 7 has one competition, 71, and league 9 has two, 91 and 92.
// Their teams are 70 and 90, and the current pair is league 9 with competition 91. A test that
// needs other routes, records or scripted answers at start-up puts them in place before calling
// show(), which creates the tab bar.
class MainTabBarTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        registerUIKitResources();
        registerShellResources();
        // Works on a copy of the defaults and points both the production and the development
        // addresses at the loopback server, so the quiz finds it whichever environment is picked.
        auto settings = std::make_shared<kavelta::KaveltaSettings>(kavelta::KaveltaSettings::defaults());
        settings->webUrlProd = settings->webUrlDev = server.url("/quiz-web");
        settings->apiUrlProd = settings->apiUrlDev = server.url("/quiz-api");
        settings->cdnUrlProd = settings->cdnUrlDev = server.url("/quiz-cdn");
        kavelta::KaveltaSettings::setShared(settings);
        resetTabBarQuizInstances();
        // Fixes the environment for the test; TearDown takes the override away again with nullopt.
        MainTabBarController::setQuizEnvironment(VostrelinEnvironment::prod);
        // The fixture keeps typed pointers to these four recorders while the application reaches
        // the same objects through the shared slots. That is how a test scripts an answer first
        // and reads the recorded calls later.
        services::ChatClient::setShared(chat);
        services::MediatedNetworkMetadata::setShared(metadata);
        services::ConsentManagement::setShared(consent);
        services::TrackingAuthorization::setShared(tracking);

        auto user = std::make_shared<RLM_Utenti>();
        user->id = userId;
        // This token must come back as the access token of the chat connection, which the first
        // start-up test checks.
        user->sendbirdToken = "chat-tok";
        RealmManager::shared().saveObject(user);
        league7 = storeEntry(7, "", "", 70);
        league9 = storeEntry(9, "", "", 90);
        storeProfile(7, 1, {{71, "Campionato 7", false, 1}});
        // The last number of each entry sets the competitions apart: 1 for the two championships,
        // 10 for Royale, the one the legend test takes as battle royale.
        storeProfile(9, 1, {{91, "Campionato 9", false, 1}, {92, "Royale", false, 10}});
        storeTeam(70, true);
        storeTeam(90, true);
        // Done once both leagues, their profiles and their teams are stored. Tests that need
        // league 7 call makeCurrent again.
        makeCurrent(*league9, 91);
        // The two leagues get different counts on purpose: 3 for league 7 and 0 for the current
        // league 9. The bell therefore starts without a badge, and a move to league 7 is visible
        // as a change from 0 to 3.
        routeCounts(R"([{"IdLega":7,"IdUtente":3,"Conta":3,"Data":"2026-12-01"},)"
                    R"({"IdLega":9,"IdUtente":3,"Conta":0,"Data":"2026-12-01"}])");
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The banner is hidden and the clock moved on five seconds while the window and the
        // controllers still exist, so work due by then runs here and not in the middle of the next
        // test.
        ToastView::hideBanner(false);
        dispatch::TestMode::advance(5);
        // The window lets go of the stack first, then the fixture drops its own references, and
        // only then is the queue drained. The shared services are cleared after that, so work left
        // over from the release still finds them.
        window->setRootViewController(nullptr);
        tabs.reset();
        navigation.reset();
        dispatch::TestMode::runUntilIdle();
        window.reset();
        MainTabBarController::setQuizEnvironment(std::nullopt);
        resetTabBarQuizInstances();
        kavelta::KaveltaSettings::setShared(nullptr);
        services::ChatClient::setShared(nullptr);
        services::MediatedNetworkMetadata::setShared(nullptr);
        services::ConsentManagement::setShared(nullptr);
        services::TrackingAuthorization::setShared(nullptr);
        LeagueTest::TearDown();
    }

    // Saves a team under the given id; a test calls it again with 90 to put its own variant in
    // place of the one from SetUp. The legalNote flag goes to the coach's entry alone, and
    // withCoach false leaves the team with no entries at all.
    static void storeTeam(std::int64_t id, bool legalNote, bool withCoach = true, const std::string& shirtSponsor = "s.png") {
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = id;
        team->nome = "Squadra " + std::to_string(id);
        team->maglia_sponsor = shirtSponsor;
        if (withCoach) {
            auto second = std::make_shared<RLM_Fantasquadre_All>();
            // The keys derive from the team id, for example 90_1 and 90_2, so the entries of teams
            // 70 and 90 don't overwrite one another.
            second->pk = std::to_string(id) + "_2";
            second->tipo = 1;
            // The second coach has accepted whatever legalNote says. A check that took the first
            // entry, or was content with one acceptance among them, would wrongly let a team
            // through whose coach refused.
            second->nota_legale = true;
            auto coach = std::make_shared<RLM_Fantasquadre_All>();
            coach->pk = std::to_string(id) + "_1";
            coach->tipo = 0;
            coach->nota_legale = legalNote;
            // The second coach first: the coach's flag decides, wherever it stands.
            team->all.append(second);
            team->all.append(coach);
        }
        RealmManager::shared().saveObject(team);
    }

    // Sets the answer of the count endpoint. Calling it again after show() changes what the next
    // request gets, while counts already taken in stay until then.
    void routeCounts(const std::string& list, int status = 200) {
        server.route("/v1_messaggi/conta", Route(status, {}, envelopeJson(true, 1, list), "application/json"));
    }

    // The server configuration: the loopback host and the given values.
    static void configure(const std::vector<std::pair<const char*, std::string>>& values) {
        RLM_Check check;
        std::vector<std::pair<const char*, std::string>> all = values;
        // The host travels with every configuration, so serverHost must hold the loopback address
        // before this runs. Tests that configure ahead of show() assign it themselves, because
        // show() would do so too late.
        all.emplace_back("host", serverHost);
        for (const auto& [code, value] : all) {
            auto entry = std::make_shared<RLM_Check_Data>();
            entry->cod = code;
            entry->value = value;
            entry->platform = "ALL";
            check.configuration.append(entry);
        }
        ConfigurationValues::shared().update(check);
    }

    // The tab bar from its scene, in the application's stack, on screen, with its first counts in.
    void show(bool waitForCounts = true) {
        serverHost = server.url("/");
        tabs = MainTabBarController::instantiate();
        ASSERT_TRUE(tabs);
        // Has to precede the window's root assignment below, which starts the tab bar; otherwise
        // the first question for the token would go unrecorded.
        chat->observed = tabs;
        navigation = std::make_shared<MainNavigationController>(tabs);
        window->setRootViewController(navigation);
        dispatch::TestMode::runUntilIdle();
        if (waitForCounts) {
            // The count request travels over a real loopback connection, so draining the main
            // queue isn't enough to see it. The condition holds as soon as the request was sent;
            // settle() then leaves time for the answer to arrive and be applied.
            ASSERT_TRUE(pumpUntil([&] { return countRequests() >= 1; }));
            settle();
        }
    }

    // Counts requests since the server began recording, not since the last call, so a test waiting
    // for a further one compares with a higher number. Recorded paths have no leading slash,
    // unlike those given to server.route.
    std::size_t countRequests() const {
        std::size_t n = 0;
        for (const auto& path : sentPaths()) n += path == "v1_messaggi/conta";
        return n;
    }

    // Lets the application come to rest in three steps: a wait with a condition that never holds,
    // which runs to its 0.2 limit and lets network answers in, then the queued work, then the test
    // clock moved on by the given seconds. With settle(0) the clock stands still, so delayed work
    // that isn't due yet stays pending.
    static void settle(double seconds = 1) {
        pumpUntil([] { return false; }, 0.2);
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }

    // Reads the navigation item's own list rather than the views on screen, passing over null
    // entries.
    bool barShows(const std::string& identifier) const {
        for (const auto& item : tabs->navigationItem().rightBarButtonItems)
            if (item && item->accessibilityIdentifier == identifier) return true;
        return false;
    }

    // A missing banner, a label already gone and a label without text all give the same answer, so
    // comparing with a localized message fails when no toast is up.
    static std::string toastText() {
        auto toast = ToastView::currentBanner();
        if (!toast) return "";
        auto label = toast->descriptionLabel.lock();
        return label && label->text() ? *label->text() : "";
    }

    // What shows over the tab bar (its stack presents for it).
    std::shared_ptr<ui::ViewController> presented() const {
        // The navigation controller is asked first and the tab bar second. Null means neither
        // presents anything, which tests use as proof that a gesture or tap opened nothing.
        if (auto over = navigation->presentedViewController()) return over;
        return tabs->presentedViewController();
    }

    bool badgeShows() const { return !tabs->bellView->bellNotificationLabel->isHidden(); }

    // Static because configure() is static, and so it outlives the single test. Each test sets it
    // anew from its own server, through show() or by hand.
    static inline std::string serverHost;
    // These recorders are made with the fixture object, and gtest builds a new fixture for each
    // test, so their call lists start out without entries from earlier tests.
    std::shared_ptr<TabBarOrderChatClient> chat = std::make_shared<TabBarOrderChatClient>();
    std::shared_ptr<services::RecordingMediatedNetworkMetadata> metadata =
        std::make_shared<services::RecordingMediatedNetworkMetadata>();
    std::shared_ptr<services::RecordingConsentManagement> consent = std::make_shared<services::RecordingConsentManagement>();
    std::shared_ptr<services::RecordingTrackingAuthorization> tracking =
        std::make_shared<services::RecordingTrackingAuthorization>();
    std::shared_ptr<RLM_Drovo> league7, league9;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<MainTabBarController> tabs;
    std::shared_ptr<MainNavigationController> navigation;
};

// ---- start-up

TEST_F(MainTabBarTest, RegistersTheChatTokenBeforeTheQuizAndTheBar) {
    // Nobody is connected yet, so the client keeps the token as pending. That pending token is
    // what the tab bar finds and registers during start-up.
    chat->registerDevicePushToken(fnd::dataFromString("device"), true, {});
    // An optional without an error scripts an accepted connection; the chat button test passes an
    // error to have it refused. Both answers must be scripted before show(), because start-up uses
    // them.
    chat->scriptConnect(std::optional<fnd::Error>{});
    chat->scriptRegistration(services::RecordingChatClient::RegistrationAnswer{});
    show();

    ASSERT_TRUE(chat->asked);
    EXPECT_EQ(chat->quizKeyWhenAsked, std::nullopt) << "the quiz was set up before the chat registration";
    EXPECT_EQ(chat->barItemsWhenAsked, 0u) << "the bar was built before the chat registration";
    // The same key that was missing at the moment of the question is there once start-up is over,
    // so its absence above was a matter of order and not of a quiz left without one.
    EXPECT_EQ(kavelta::KaveltaSDK::shared()->appKey(), std::optional<std::string>("Tq1cKt3VpXn3En0="));
    EXPECT_TRUE(barShows("MainTabBar.chat"));

    ASSERT_EQ(chat->connectCalls().size(), 1u);
    EXPECT_EQ(chat->connectCalls()[0].userId, "3");
    EXPECT_EQ(chat->connectCalls()[0].accessToken, std::optional<std::string>("chat-tok"));
    // The first is the device's own, made while nobody was connected.
    ASSERT_EQ(chat->registrationCalls().size(), 2u);
    // The second call is the tab bar's. It passes on the very token that was pending, without
    // claiming to be the unique one.
    EXPECT_FALSE(chat->registrationCalls()[1].unique);
    EXPECT_EQ(chat->registrationCalls()[1].token, fnd::dataFromString("device"));
    // The connection was opened just to register the token, so the socket must be closed once that
    // is done.
    EXPECT_FALSE(chat->isWebSocketOpen());
    EXPECT_TRUE(logged("**** User 3 logged to Sendbird"));
    EXPECT_TRUE(logged("**** Sendbird token is successfully registered."));
}

TEST_F(MainTabBarTest, WithoutAPendingTokenTheChatIsNotContacted) {
    show();
    // Shows that the question was put, so the empty call lists below follow from there being no
    // token, not from a skipped step.
    EXPECT_TRUE(chat->asked);
    EXPECT_TRUE(chat->connectCalls().empty());
    EXPECT_TRUE(chat->registrationCalls().empty());
    // With no connection opened there is none to close, so the count must stay at zero too.
    EXPECT_EQ(chat->webSocketCloseCount(), 0u);
}

TEST_F(MainTabBarTest, AUserAlreadyConnectedRegistersWithoutReconnectingAndAFailureStillClosesTheSocket) {
    // A token kept pending from before a user was connected, then the same user connected.
    chat->registerDevicePushToken(fnd::dataFromString("device"), true, {});
    chat->scriptConnect(std::optional<fnd::Error>{});
    chat->connect("3", std::nullopt, {});
    // The scripted connection completes later than the call. Start-up has to find the user already
    // there, or this test would take the connecting path instead.
    ASSERT_TRUE(pumpUntil([&] { return chat->currentUser().has_value(); }));
    // Scripted after the connection but before show(), so it answers the registration the tab bar
    // makes.
    chat->scriptRegistration(services::RecordingChatClient::RegistrationAnswer{services::PushTokenRegistrationStatus::error,
                                                                               fnd::Error("registration refused", 3)});

    show();
    // Closing the socket follows the refused registration's answer, so the test waits for the
    // close itself rather than for a fixed time.
    ASSERT_TRUE(pumpUntil([&] { return chat->webSocketCloseCount() == 1; }));
    settle();

    // The single recorded connection is the one the test made by hand above.
    EXPECT_EQ(chat->connectCalls().size(), 1u) << "no second connection";
    ASSERT_EQ(chat->registrationCalls().size(), 2u);
    EXPECT_FALSE(chat->registrationCalls()[1].unique);
    EXPECT_TRUE(logged("**** Sendbird register token status error"));
    EXPECT_FALSE(chat->isWebSocketOpen());
}

// ---- counts

TEST_F(MainTabBarTest, TheBellFollowsTheCurrentLeaguesCount) {
    show();
    EXPECT_EQ(tabs->bellView->notificationCount(), 0);
    EXPECT_FALSE(badgeShows());
    // One answer carries the counts of both leagues, kept by league id. League 7's three are
    // therefore held even though the bell shows league 9's zero.
    EXPECT_EQ(tabs->currentNotificationCount.at(7), 3);

    makeCurrent(*league7, 71);
    auto menu = SideMenuController::make({}, {});
    // The menu is really presented, so that its absence at the end shows it was dismissed and not
    // merely never opened.
    tabs->present(menu, true);
    settle();
    // Calls the tab bar directly, as though league 7 had been picked in the menu. The bell must
    // then show that league's 3 and the menu must go.
    tabs->sideMenuController(*menu, *league7);
    settle();

    EXPECT_EQ(tabs->bellView->notificationCount(), 3);
    EXPECT_TRUE(badgeShows());
    EXPECT_EQ(*tabs->bellView->bellNotificationLabel->text(), "3");
    EXPECT_EQ(presented(), nullptr);
}

TEST_F(MainTabBarTest, SideMenuEntriesPushTheirLeagueScreensAndPages) {
    show();
    struct Case {
        SideMenuItemType item;
        std::function<bool(const std::shared_ptr<ui::ViewController>&)> isDestination;
    };
    // Both player entries open the same class, so the button's state tells them apart. With
    // released true, the comparison holds only if the button is not hidden; with false, only if it
    // is hidden.
    auto playersList = [](bool released) {
        return [released](const std::shared_ptr<ui::ViewController>& top) {
            auto list = std::dynamic_pointer_cast<PlayersListController>(top);
            return list && list->viewModel()->isRalvedoButtonHidden() != released;
        };
    };
    // The rules and divisions entries share the web page class as well, and the subtitle is what
    // distinguishes them.
    auto webPage = [](const char* subtitle) {
        return [subtitle](const std::shared_ptr<ui::ViewController>& top) {
            auto page = std::dynamic_pointer_cast<WebViewController>(top);
            return page && page->viewModel()->subtitle == std::optional<std::string>(subtitle);
        };
    };
    // Both roster entries open the roster market's home on its teams.
    auto rosterHome = [](const std::shared_ptr<ui::ViewController>& top) {
        auto home = std::dynamic_pointer_cast<MarketsPlayRosterHomeController>(top);
        return home && home->title() == std::optional<std::string>("Gestione rose") && home->selectedIndex() == 0;
    };
    const std::vector<Case> cases{
        {SideMenuItemType::leagueProfile, [](auto top) { return !!std::dynamic_pointer_cast<LeagueProfileController>(top); }},
        {SideMenuItemType::partecipants, [](auto top) { return !!std::dynamic_pointer_cast<ParticipantsController>(top); }},
        {SideMenuItemType::joinLeague, [](auto top) { return !!std::dynamic_pointer_cast<JoinLeagueController>(top); }},
        {SideMenuItemType::rulesOptions, webPage("rules_subtitle")},
        {SideMenuItemType::divisions, webPage("divisions_subtitle")},
        {SideMenuItemType::honorList, [](auto top) { return !!std::dynamic_pointer_cast<HonoursListController>(top); }},
        {SideMenuItemType::competitions, [](auto top) { return !!std::dynamic_pointer_cast<CompetitionsController>(top); }},
        {SideMenuItemType::settings, [](auto top) { return !!std::dynamic_pointer_cast<SettingsController>(top); }},
        {SideMenuItemType::stats, [](auto top) { return !!std::dynamic_pointer_cast<StatisticsMenuController>(top); }},
        {SideMenuItemType::penalties, [](auto top) { return !!std::dynamic_pointer_cast<PenaltiesExtraPointsController>(top); }},
        {SideMenuItemType::calculus, [](auto top) { return !!std::dynamic_pointer_cast<CalculationController>(top); }},
        {SideMenuItemType::roster, rosterHome},
        {SideMenuItemType::movements, rosterHome},
        {SideMenuItemType::infermeria, [](auto top) { return !!std::dynamic_pointer_cast<MedicalListController>(top); }},
        {SideMenuItemType::playersList, playersList(false)},
        {SideMenuItemType::releasedPlayers, playersList(true)},
        {SideMenuItemType::comunications,
         [](auto top) { return !!std::dynamic_pointer_cast<CommunicationsListController>(top); }},
        {SideMenuItemType::documents, [](auto top) { return !!std::dynamic_pointer_cast<DocumentsListController>(top); }},
        {SideMenuItemType::formations, [](auto top) { return !!std::dynamic_pointer_cast<SetLineupAdminController>(top); }},
        {SideMenuItemType::credits, [](auto top) { return !!std::dynamic_pointer_cast<CreditsController>(top); }},
        {SideMenuItemType::adminLog, [](auto top) { return !!std::dynamic_pointer_cast<AdminLogController>(top); }},
        {SideMenuItemType::markets, [](auto top) { return !!std::dynamic_pointer_cast<MarketsListContainerController>(top); }},
    };
    for (const auto& c : cases) {
        // Names the entry by its enum number in a failure message, since the checks below are the
        // same lines for each case.
        SCOPED_TRACE(static_cast<int>(c.item));
        tabs->sideMenuDidSelectItem(c.item);
        settle();
        EXPECT_TRUE(c.isDestination(navigation->topViewController()));
        // Back to the root before the next entry. Without it an entry that pushed nothing could
        // pass on its predecessor's screen: roster and movements, next to each other in the table,
        // accept the same one.
        navigation->popToRootViewController(false);
        settle();
    }

    // The live quiz is outside the table because it is presented over the stack, not pushed onto
    // it, so looking at the top controller would miss it.
    tabs->sideMenuDidSelectItem(SideMenuItemType::vostrelin);
    settle();
    // Holding on to this first screen keeps its address from being reused, which makes the later
    // comparison with the second one a sound test of a new object.
    auto quiz = presented();
    ASSERT_NE(quiz, nullptr) << "the live-quiz entry presents the quiz screen";
    EXPECT_EQ(quiz->modalPresentationStyle, ui::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(quiz->modalTransitionStyle, ui::ModalTransitionStyle::coverVertical);
    quiz->dismiss(false);
    settle();
    SectionSponsorItemTap quizCard;
    quizCard.route = AppRoute::vostrelin;
    SectionSponsorTapPerformer::perform(quizCard, tabs);
    settle();
    ASSERT_NE(presented(), nullptr) << "a sponsor card's live-quiz route presents it from the tab bar too";
    EXPECT_NE(presented(), quiz) << "every opening makes a new quiz screen";
    presented()->dismiss(false);
    settle();

    // Logout comes last because it replaces the whole stack; after it there is no tab bar root
    // left to return to.
    tabs->sideMenuDidSelectItem(SideMenuItemType::logout);
    settle();
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(navigation->viewControllers()[0]))
        << "logging out leaves the onboarding alone on the stack";
}

TEST_F(MainTabBarTest, TheSiblingApplicationEntriesOpenTheInstalledOnesAndTheStorePageOfTheOthers) {
    show();
    // A copy by value, because setMain changes the bundle for the whole process and the last line
    // of the test has to put the old one back.
    auto previous = *fnd::Bundle::main();
    fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"TRAVIMONT_URL_SCHEME", fnd::Value("travimontapp")},
                                                        {"BRINDAVELLO_URL_SCHEME", fnd::Value("brindavelloapp")},
                                                        {"DROVO_URL_SCHEME", fnd::Value("drovoapp")},
                                                        {"APP_STORE_PAGE_PREFIX", fnd::Value("https://store.test/app/id")},
                                                        {"BRINDAVELLO_APP_STORE_IDENTIFIER", fnd::Value("111")}}));
    auto& application = ui::Application::shared();
    // The news entry's scheme is declared in the bundle but left out here, so that application
    // counts as not installed. Its expected address is then the store prefix followed by its
    // identifier, 111, while the other two are opened by their own schemes.
    application.setOpenableSchemes({"travimontapp", "drovoapp"});
    // Taps are judged by what they add: entries recorded before this point, for instance during
    // start-up, are skipped by starting the loops at these sizes. In this test the second name
    // hides the logged() helper that others call.
    const auto opened = application.openedURLs().size();
    const auto logged = analytics->events().size();

    tabs->sideMenuDidSelectItem(SideMenuItemType::travimont);
    tabs->sideMenuDidSelectItem(SideMenuItemType::drovo);
    tabs->sideMenuDidSelectItem(SideMenuItemType::news);
    settle();

    std::vector<std::string> urls, events;
    for (auto i = opened; i < application.openedURLs().size(); ++i) urls.push_back(application.openedURLs()[i].absoluteString());
    for (auto i = logged; i < analytics->events().size(); ++i) events.push_back(analytics->events()[i].name);
    EXPECT_EQ(urls, (std::vector<std::string>{"travimontapp://", "drovoapp://", "https://store.test/app/id111"}));
    EXPECT_EQ(events,
              (std::vector<std::string>{"event_open_travimont_tap", "event_open_drovo_tap", "event_download_brindavello_tap"}))
        << "the news entry hands over to the flagship, here not installed";
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "no screen of this application opens";
    // The checks above are EXPECT ones, so a failed one doesn't end the test before these
    // process-wide settings are restored.
    application.setOpenableSchemes({});
    fnd::Bundle::setMain(previous);
}

TEST_F(MainTabBarTest, AFailedCountRequestClearsEveryCount) {
    show();
    // Without a count to begin with, finding none at the end would prove nothing.
    ASSERT_FALSE(tabs->currentNotificationCount.empty());
    // League 7 is the one with a count of 3. If old counts survived the failure its badge could
    // still show, whereas league 9's zero would hide the badge either way.
    makeCurrent(*league7, 71);
    routeCounts("", 500);
    // Covering the tab bar and uncovering it makes it appear again, which is what sends the second
    // count request.
    navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    navigation->popViewController(false);
    // Waits for the second request to be on its way; settle() then lets the failed answer come in
    // before the counts are read.
    ASSERT_TRUE(pumpUntil([&] { return countRequests() >= 2; }));
    settle();
    EXPECT_TRUE(tabs->currentNotificationCount.empty());
    EXPECT_FALSE(badgeShows());
}

// ---- bar

TEST_F(MainTabBarTest, TheLegendShowsOnTheStandingsOfALeagueTableOnly) {
    show();
    EXPECT_FALSE(barShows("MainTabBar.rankingLegend")) << "not on the dashboard";
    ASSERT_TRUE(tabs->selectTab(MainTabBarController::rankingTab));
    EXPECT_TRUE(barShows("MainTabBar.rankingLegend")) << "calendar";

    auto royale = RLM_Competizioni::find(9, 92);
    ASSERT_TRUE(royale);
    // The ranking tab stays selected during the switch, so the bar has to follow the competition
    // by itself and not only a change of tab.
    LeagueInfo::shared().switchCompetition(*royale);
    settle();
    EXPECT_FALSE(barShows("MainTabBar.rankingLegend")) << "battle royale";
    // The chat button is still there, so the legend alone was taken off and the bar was not simply
    // emptied.
    EXPECT_TRUE(barShows("MainTabBar.chat"));

    auto league = RLM_Competizioni::find(9, 91);
    LeagueInfo::shared().switchCompetition(*league);
    settle();
    // The legend is back before the next tab is chosen, so the last check sees it removed by the
    // change of tab.
    EXPECT_TRUE(barShows("MainTabBar.rankingLegend"));
    ASSERT_TRUE(tabs->selectTab(MainTabBarController::calendarTab));
    EXPECT_FALSE(barShows("MainTabBar.rankingLegend"));
}

// ---- tab gate

TEST_F(MainTabBarTest, ATeamWithoutTheLegalNoteKeepsItsTab) {
    struct Case {
        const char* name;
        bool storeIt, legalNote, withCoach;
    };
    // Three ways to lack an accepted legal note: the coach refused while the second coach
    // accepted, the team has no entries, and there is no team record at all. The tab gate must
    // answer all three alike.
    for (const auto& c : {Case{"legal note refused", true, false, true}, Case{"no coach entry", true, true, false},
                          Case{"no team stored", false, true, true}}) {
        SCOPED_TRACE(c.name);
        // Removes the record of SetUp or of the previous case first. The third case stores nothing
        // afterwards and depends on this to have no team.
        if (auto stored = RLM_Fantasquadre::find(90)) RealmManager::shared().deleteObject(stored);
        if (c.storeIt) storeTeam(90, c.legalNote, c.withCoach);
        // One tab bar serves all three cases, so from the second on the gate has to read the team
        // as it is at the tap, not as it was at start-up.
        if (!tabs) show();
        // The toast of the previous case would carry the same text, so it is cleared and its time
        // allowed to pass before the tap that has to bring up a new one.
        ToastView::hideBanner(false);
        settle(5);

        EXPECT_FALSE(tabs->selectTab(MainTabBarController::teamListTab));
        EXPECT_FALSE(tabs->selectTab(MainTabBarController::dashboardTab)) << "the current tab is asked too";
        EXPECT_EQ(tabs->selectedIndex(), MainTabBarController::dashboardTab);
        EXPECT_EQ(toastText(), localizedString("team_creation_error"));
    }
}

TEST_F(MainTabBarTest, AFailedTeamListIsNotTakenForNoTeamAndIsLoadedAgain) {
    // With no team stored, the database looks just as it does in the case of a missing team. What
    // differs is the failed load, and the gate has to tell the two apart by it.
    if (auto stored = RLM_Fantasquadre::find(90)) RealmManager::shared().deleteObject(stored);
    server.route("/v1_lega/update", Route(500, {}, "", "application/json"));
    server.route("/v1_lega/squadre", Route(500, {}, "<html>down</html>", "text/html"));
    int completions = 0;
    LeagueInfo::shared().refresh(nullptr, false, [&] { ++completions; });
    // The flag read next belongs to a finished refresh, so the completion is awaited first.
    ASSERT_TRUE(pumpUntil([&] { return completions > 0; }));
    ASSERT_TRUE(LeagueInfo::shared().teamsLoadFailed());
    show();

    // The refresh above has asked for the teams already, so the tap's own request is recognised by
    // a rise over the number noted just before it.
    auto teamRequests = [&] {
        std::size_t n = 0;
        for (const auto& path : sentPaths()) n += path == "v1_lega/squadre";
        return n;
    };
    // The server still fails: the tap says so and asks again, and the bar is not locked for good.
    const auto before = teamRequests();
    ToastView::hideBanner(false);
    EXPECT_FALSE(tabs->selectTab(MainTabBarController::teamListTab));
    EXPECT_EQ(toastText(), localizedString("team_load_error"));
    // The line above already fixes the text; this one adds that the two messages really differ, as
    // it would fail if both keys gave the same words.
    EXPECT_NE(toastText(), localizedString("team_creation_error"));
    ASSERT_TRUE(pumpUntil([&] { return teamRequests() > before; }));
    // The clock must not move here: the network answer is let in, but the automatic retry stays
    // waiting for its delay.
    settle(0);
    EXPECT_TRUE(LeagueInfo::shared().teamsLoadFailed());

    // The server recovers: the automatic retry, once its delay has passed, brings the team.
    server.route("/v1_lega/squadre", Route(200, {}, envelopeJson(true, 21, teamsJson(90, "Squadra")), "application/json"));
    // Each turn moves the test clock on by one second while the pump lets the loopback answer
    // through. The retry's delay is thus passed without the test having to know its length.
    ASSERT_TRUE(pumpUntil([&] {
        dispatch::TestMode::advance(1);
        return RLM_Fantasquadre::find(90) != nullptr;
    }));
    EXPECT_FALSE(LeagueInfo::shared().teamsLoadFailed());
    // The earlier refusal's toast is cleared, and the same tap that was refused is then tried with
    // the team in place.
    ToastView::hideBanner(false);
    settle(5);
    EXPECT_TRUE(tabs->selectTab(MainTabBarController::teamListTab));
    EXPECT_EQ(tabs->selectedIndex(), MainTabBarController::teamListTab);
}

TEST_F(MainTabBarTest, AnUnfinishedSponsoredShirtOpensThePopupAndItsButtonTheShirtEditor) {
    // Needed before configure(), which puts this address into the configuration.
    serverHost = server.url("/");
    configure({{"check_sponsor", "true"}});
    // The legal note is accepted here, so the tap gets past that gate and it is the shirt that
    // stops it.
    storeTeam(90, true, true, "");
    show();

    EXPECT_FALSE(tabs->selectTab(MainTabBarController::teamListTab));
    settle();
    auto popup = std::dynamic_pointer_cast<GenericConfirmPopupController>(presented());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->configuration);
    EXPECT_EQ(popup->configuration->description->string, localizedString("dashboard.shirt_not_completed.warning"));
    EXPECT_EQ(popup->configuration->defaultButton, ConfirmPopupConfiguration::DefaultButton::singleButton);
    EXPECT_EQ(tabs->selectedIndex(), MainTabBarController::dashboardTab);
    // Its lone button takes the pair's whole row, not the left half of it.
    window->layoutIfNeeded();
    auto lone = popup->leftButton.lock();
    ASSERT_TRUE(lone && lone->superview());
    // The second button is hidden, not removed, so the layout itself has to give its room to the
    // first.
    EXPECT_TRUE(popup->rightButton.lock()->isHidden());
    EXPECT_NEAR(lone->frame().midX(), lone->superview()->bounds().width() / 2, 0.5);
    EXPECT_GT(lone->frame().width(), lone->superview()->bounds().width() / 2);

    ASSERT_TRUE(UIDriver(window).tap("ConfirmPopup.accept"));
    settle();
    auto editor = std::dynamic_pointer_cast<EditTeamShirtController>(navigation->topViewController());
    ASSERT_TRUE(editor);
    // The editor must open on the current league's team, which is 90, and not merely open.
    ASSERT_TRUE(editor->viewModel()->team());
    EXPECT_EQ(editor->viewModel()->team()->id(), 90);
}

TEST_F(MainTabBarTest, WithoutALoginTheLegalNoteBlocksAndTheShirtPasses) {
    serverHost = server.url("/");
    configure({{"check_sponsor", "true"}});
    storeTeam(90, true, true, "");
    show();
    // Removed after show(), so start-up still ran with a login and just the checks at the tap find
    // none.
    RealmManager::shared().deleteObject(RLM_Login::current());
    EXPECT_FALSE(currentTeamHasAcceptedTerms());
    // The same configuration and team opened the popup in the test before. Here the shirt check
    // passes, so the refusal of the tap comes from the legal note alone.
    EXPECT_TRUE(tabs->checkShirtCompletion());
    EXPECT_FALSE(tabs->selectTab(MainTabBarController::teamListTab));
    EXPECT_EQ(presented(), nullptr) << "no shirt popup";
}

// ---- consent

TEST_F(MainTabBarTest, OnlyAWebValueOfExactlyTrueAsksForConsent) {
    serverHost = server.url("/");
    configure({{"web", "TRUE"}});
    // Scripted in advance, so that a consent request, if one were made, would be answered and show
    // up among the recorded updates.
    consent->scriptInfoUpdate(std::optional<fnd::Error>{});
    show();
    EXPECT_TRUE(consent->infoUpdates().empty());
    // The consent metadata is committed even though nobody was asked, so the uppercase value skips
    // the question and not the step after it.
    EXPECT_TRUE(metadata->committed().count("gdpr.consent"));

    configure({{"web", "true"}});
    // The new value is read when the tab bar appears again, which this push and pop bring about
    // without an animation.
    navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    navigation->popViewController(false);
    settle();
    // The recorder counts over the whole test, so exactly one also confirms that the first
    // appearance added none.
    EXPECT_EQ(consent->infoUpdates().size(), 1u);
}

// ---- memory

TEST_F(MainTabBarTest, AMemoryWarningReleasesTheViewsOfTheHiddenTabs) {
    show();
    // A tab loads its view when first shown, so each is visited once. The loop below then makes
    // sure all five are loaded, or finding them unloaded later would mean nothing.
    for (std::size_t tab : {1u, 2u, 3u, 4u, 0u}) ASSERT_TRUE(tabs->selectTab(tab));
    ASSERT_TRUE(tabs->selectTab(MainTabBarController::calendarTab));
    const auto& roots = tabs->viewControllers();
    ASSERT_EQ(roots.size(), 5u);
    for (const auto& root : roots) ASSERT_TRUE(root->isViewLoaded());

    auto calendar = std::dynamic_pointer_cast<CalendarController>(roots[2]);
    ASSERT_TRUE(calendar);
    // The warning goes to the tab on screen, and the other four must drop their views in answer.
    // Its own has to stay, since the user is looking at it.
    calendar->didReceiveMemoryWarning();

    for (std::size_t index : {0u, 1u, 3u, 4u}) EXPECT_FALSE(roots[index]->isViewLoaded()) << index;
    EXPECT_TRUE(roots[2]->isViewLoaded());
    ASSERT_TRUE(tabs->selectTab(MainTabBarController::dashboardTab));
    EXPECT_TRUE(roots[0]->isViewLoaded()) << "the tab rebuilds its view when shown again";
}

TEST_F(MainTabBarTest, TheChatButtonConnectsTheSessionsUserToOpenTheChat) {
    show();
    // Start-up may have connected too, so the tap is measured against the number of connections
    // before it.
    const auto before = chat->connectCalls().size();
    // A refused connection ends the opening with its toast (the chat's own tests follow a successful one).
    chat->scriptConnect(std::optional<fnd::Error>(fnd::Error("chat.test", 1)));
    ASSERT_TRUE(tabs->chatMenuBarButton->tap());
    dispatch::TestMode::runUntilIdle();
    // Gives the refused connection's toast its time to come and go within this test.
    dispatch::TestMode::advance(5);
    ASSERT_EQ(chat->connectCalls().size(), before + 1);
    EXPECT_EQ(chat->connectCalls().back().userId, std::to_string(UserSessionManager::shared().identifier()));
}

TEST_F(MainTabBarTest, EveryTabTitleIsLatoBoldElevenInBothStates) {
    // The appearance fonts are shared by the whole application, so values left by an earlier test
    // could make this one pass. Clearing both states first means the start-up under test has to
    // supply the font.
    ui::TabBarItem::setAppearanceTitleFont(std::nullopt, false);
    ui::TabBarItem::setAppearanceTitleFont(std::nullopt, true);
    show();
    const auto& roots = tabs->viewControllers();
    ASSERT_EQ(roots.size(), 5u);
    for (const auto& root : roots) {
        EXPECT_EQ(root->tabBarItem().titleFont(false), latoFont(LatoFace::bold, 11)) << root->className();
        EXPECT_EQ(root->tabBarItem().titleFont(true), latoFont(LatoFace::bold, 11)) << root->className();
    }
}

TEST_F(MainTabBarTest, ARightSwipeOpensTheSideMenuButNotFromARangeSlider) {
    show();
    // The recognizer is looked up on the tab bar's own view, where it has to cover whichever tab
    // is selected.
    std::shared_ptr<ui::SwipeGestureRecognizer> swipe;
    for (const auto& recognizer : tabs->view()->gestureRecognizers())
        if (auto found = std::dynamic_pointer_cast<ui::SwipeGestureRecognizer>(recognizer)) swipe = found;
    ASSERT_TRUE(swipe);

    // The slider spans 300 to 340 in height, so a swipe at 320 starts on it and one at 500 well
    // below it. A drag to the right on a slider moves its thumb and must not open the menu.
    auto slider = std::make_shared<ui::RangeSlider>(ui::Rect{0, 300, 390, 40});
    tabs->selectedViewController()->view()->addSubview(slider);
    EXPECT_FALSE(swipe->swipe(ui::swipeRight, {100, 320}));
    EXPECT_EQ(presented(), nullptr);

    // The same starting point as the accepted swipe below, so the direction alone explains why
    // this one is refused.
    EXPECT_FALSE(swipe->swipe(ui::swipeLeft, {100, 500}));
    EXPECT_EQ(presented(), nullptr);

    EXPECT_TRUE(swipe->swipe(ui::swipeRight, {100, 500}));
    EXPECT_TRUE(std::dynamic_pointer_cast<SideMenuController>(presented()));
}

// A person's finger: a quick stroke to the right over the home's list opens the menu.
TEST_F(MainTabBarTest, AFingersRightStrokeOverTheHomeOpensTheSideMenu) {
    show();
    ui::TouchInput finger(window);
    // The stroke covers 200 points to the right at an unchanged height, with a rightward velocity
    // of 1500. It enters through the window as touches, so the menu's recognizer has to prevail
    // over the list under the finger, which calling the recognizer directly would not show.
    finger.stroke({60, 500}, {260, 500}, {1500, 0});
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<SideMenuController>(presented())) << UIDriver(window).dump();
}

// ---- tab roots' competition header

TEST_F(MainTabBarTest, TheHeaderFollowsTheCurrentCompetitionAndTheChevronTheirCount) {
    // A detail is stored for Royale alone. The current competition, 91, has none, which is why the
    // calendar's header first says that the competition isn't available and shows a name only
    // after the switch.
    auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
    detail->id = 92;
    detail->id_lega = 9;
    detail->nome = "Royale";
    RealmManager::shared().saveObject(detail);
    show();
    UIDriver ui(window);
    // On a phone the home's team header carries the competition: its own row stays hidden.
    ASSERT_TRUE(ui.find("DashboardController.competitionButton"));
    EXPECT_TRUE(ui.find("DashboardController.competitionButton")->isHidden());
    ASSERT_TRUE(tabs->selectTab(MainTabBarController::calendarTab));
    settle();
    EXPECT_EQ(ui.text("CalendarController.competitionLabel"), localizedString("competition_not_available"));
    auto chevron = ui.find("CalendarController.competitionChevron");
    ASSERT_TRUE(chevron);
    EXPECT_FALSE(chevron->isHidden()) << "two competitions";

    // On screen, a switch shows at once.
    LeagueInfo::shared().switchCompetition(*RLM_Competizioni::find(9, 92));
    settle();
    EXPECT_EQ(ui.text("CalendarController.competitionLabel"), "Royale");

    // A league of one competition: no chevron, and the header's tap opens nothing.
    makeCurrent(*league7, 71);
    ASSERT_TRUE(tabs->selectTab(MainTabBarController::rankingTab));
    EXPECT_TRUE(ui.find("RankingController.competitionChevron")->isHidden());
    // The tap itself has to succeed, so the button is there and can be reached; what must be
    // missing is any screen opened by it.
    ASSERT_TRUE(ui.tap("RankingController.competitionButton"));
    settle();
    EXPECT_EQ(presented(), nullptr);
}

TEST_F(MainTabBarTest, ATabCopiesItsCompetitionOnlyOnScreenAndItsHeaderReadsTheStoredOne) {
    // Both competitions get a stored detail here, so a missing copy later on can only mean that
    // the tab didn't make one, not that there was nothing to copy.
    for (auto [id, name] : {std::pair<std::int64_t, const char*>{91, "Campionato 9"}, {92, "Royale"}}) {
        auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
        detail->id = id;
        detail->id_lega = 9;
        detail->nome = name;
        RealmManager::shared().saveObject(detail);
    }
    show();
    auto ranking = std::dynamic_pointer_cast<RankingController>(tabs->viewControllers()[MainTabBarController::rankingTab]);
    ASSERT_TRUE(ranking);
    // The placeholder stands for a missing label or text, so a header that wasn't built can't be
    // mistaken for one of the names.
    auto rankingHeader = [&] {
        auto label = ranking->competitionLabel.lock();
        return label && label->text() ? *label->text() : std::string("(none)");
    };
    // Loaded while hidden: the header names the competition, no copy is made.
    ranking->loadViewIfNeeded();
    EXPECT_EQ(rankingHeader(), "Campionato 9");
    EXPECT_FALSE(ranking->currentCompetitionDetail) << "a hidden tab copied the detail";

    // Shown: an unmanaged copy of the current competition.
    ASSERT_TRUE(tabs->selectTab(MainTabBarController::rankingTab));
    settle();
    ASSERT_TRUE(ranking->currentCompetitionDetail);
    // An unmanaged object is detached from the database, so the tab's copy is not altered by later
    // writes to the stored record.
    EXPECT_FALSE(ranking->currentCompetitionDetail->isManaged());
    EXPECT_EQ(ranking->currentCompetitionDetail->id(), 91);

    // A switch on screen takes the new competition into header and copy at once.
    LeagueInfo::shared().switchCompetition(*RLM_Competizioni::find(9, 92));
    settle();
    EXPECT_EQ(rankingHeader(), "Royale");
    ASSERT_TRUE(ranking->currentCompetitionDetail);
    EXPECT_EQ(ranking->currentCompetitionDetail->nome(), "Royale");
    EXPECT_FALSE(ranking->currentCompetitionDetail->isManaged());

    // Hidden again, a switch renames its header and leaves it no copy until it shows.
    ASSERT_TRUE(tabs->selectTab(MainTabBarController::calendarTab));
    settle();
    LeagueInfo::shared().switchCompetition(*RLM_Competizioni::find(9, 91));
    settle();
    EXPECT_EQ(rankingHeader(), "Campionato 9");
    EXPECT_FALSE(ranking->currentCompetitionDetail);
    ASSERT_TRUE(tabs->selectTab(MainTabBarController::rankingTab));
    settle();
    // The copy is made anew on showing and is of 91, the competition switched to while the tab was
    // hidden.
    ASSERT_TRUE(ranking->currentCompetitionDetail);
    EXPECT_EQ(ranking->currentCompetitionDetail->id(), 91);
}

TEST_F(MainTabBarTest, InvalidatingAHiddenTabForgetsItsCompetitionUntilShown) {
    show();
    auto ranking = std::dynamic_pointer_cast<RankingController>(tabs->viewControllers()[MainTabBarController::rankingTab]);
    ASSERT_TRUE(ranking);
    // Planted by hand, since a tab that was never shown has no copy of its own; the check after
    // the call then has something to see removed.
    ranking->currentCompetitionDetail = std::make_shared<RLM_CompetizioniDettaglio>();
    ranking->invalidateData();
    EXPECT_FALSE(ranking->currentCompetitionDetail);
    // Asking for the view would have loaded it, so this also proves that the invalidation left the
    // view alone.
    EXPECT_FALSE(ranking->isViewLoaded()) << "a hidden tab reads nothing";
}

// ---- the bar's video dot

TEST_F(MainTabBarTest, TheVideoDotFollowsTheUserDefaultAndSitsOverTheLastItem) {
    auto& defaults = fnd::UserDefaults::standard();
    // Starts with no stored choice, and the dot must be visible in that state, the same as with an
    // explicit false further down.
    defaults.removeObject("hide_video_notification_popup");
    show();
    auto bar = tabs->customTabBar;
    // The navigation code and the tests have to be looking at one bar: the custom one must be the
    // tab bar controller's actual bar, not a second object beside it.
    EXPECT_EQ(tabs->tabBar(), std::static_pointer_cast<ui::TabBar>(bar));
    ASSERT_EQ(bar->items.size(), 5u);
    EXPECT_FALSE(bar->videoBadgeView->isHidden());
    EXPECT_EQ(bar->videoBadgeView->backgroundColor(), ui::Color(245 / 255.0, 83 / 255.0, 83 / 255.0));

    // The dot is placed during layout, so the pass is run before its frame is read.
    bar->layoutSubviews();
    auto item = bar->frameForItem(4);
    auto dot = bar->videoBadgeView->frame();
    // The dot sits up and to the right of the item's centre. For an item 78 wide and 49 high, its
    // left edge is 39 + 6.39 = 45.39 points in from the item's edge, and its top 24.5 - 21.30 =
    // 3.20 points down.
    EXPECT_DOUBLE_EQ(dot.origin.x, item.origin.x + item.size.width / 2 + item.size.width / 12.2);
    EXPECT_DOUBLE_EQ(dot.origin.y, item.origin.y + item.size.height / 2 - item.size.height / 2.3);
    EXPECT_DOUBLE_EQ(dot.size.width, 10);

    defaults.set("hide_video_notification_popup", fnd::Value(true));
    // Checked straight after the write, with neither the queue run nor a layout pass between, so
    // the bar has to react to the change of the default at once.
    EXPECT_TRUE(bar->videoBadgeView->isHidden());
    defaults.set("hide_video_notification_popup", fnd::Value(false));
    EXPECT_FALSE(bar->videoBadgeView->isHidden());
    // The defaults are shared by the process, so the key is removed and not left at false for the
    // tests that follow.
    defaults.removeObject("hide_video_notification_popup");
}

// ---- the live quiz's floating button

TEST_F(MainTabBarTest, TheQuizsFloatingButtonShowsBeforeTheQuizOverTheTabsOpensItOnATapAndGoesWhenHidden) {
    // The schedule names a quiz starting in a minute.
    sample::QuizService::Quiz quiz;
    quiz.id = 5;
    // Reckoned from the test clock, which settle() moves. The waiting loop below takes at most six
    // steps of 20 seconds, 120 in all, and so passes this start 60 seconds ahead.
    quiz.start = static_cast<std::int64_t>(dispatch::Clock::now()) + 60;
    quiz.title = "Il quiz della sera";
    // Both feed names give the same schedule, so the test doesn't depend on which of them the
    // poller reads.
    for (const char* feed : {"/quiz-cdn/live/quiz.json", "/quiz-cdn/live/test_quiz.json"})
        server.route(feed, Route(200, {}, sample::QuizService::feed(quiz).dump(), "application/json"));
    show();
    const UIDriver ui(window);
    // The button has to be in place from start-up, merely hidden; the poller later changes its
    // state and doesn't create it.
    auto button = ui.find<kavelta::FloatingButton>(quizFloatingButtonIdentifier);
    ASSERT_TRUE(button) << ui.dump();
    EXPECT_TRUE(button->isHidden()) << "no quiz known yet";
    // The poller's next steps know the quiz and tell the button to show.
    for (int i = 0; i < 6 && button->isHidden(); ++i) settle(20);
    ASSERT_FALSE(button->isHidden()) << ui.dump();
    EXPECT_EQ(button->currentTitle(), std::optional<std::string>("Gioca"));
    // Over the tabs' content: above the bar and in from the trailing edge, clear of both.
    const auto windowFrame = [](const ui::View& v) {
        // The button and the bar need not share a parent view, so each frame is expressed in
        // window coordinates before they are compared.
        const auto origin = v.convertToWindow({0, 0});
        return ui::Rect{origin.x, origin.y, v.bounds().width(), v.bounds().height()};
    };
    const auto shown = windowFrame(*button), bar = windowFrame(*tabs->tabBar());
    // If the bar began at 761, for example, the button would end at 745 and, being 48 high, start
    // at 697.
    EXPECT_DOUBLE_EQ(shown.maxY(), bar.minY() - 16);
    EXPECT_DOUBLE_EQ(shown.maxX(), window->bounds().width() - 16);
    EXPECT_DOUBLE_EQ(shown.height(), 48);
    EXPECT_GT(shown.width(), 48) << "its title fits";
    // The centre of the button must hit the button itself, which fails if a card lies over it or
    // takes the touch in its place.
    EXPECT_EQ(window->hitTest({shown.midX(), shown.midY()}).get(), button.get()) << "on top of the home's cards";
    // The tab's screen ends above it, so none of its content lies under the button.
    const auto safeBottom = [&] {
        // Laid out on every call, because the safe area depends on whether the button shows. The
        // same measurement is taken again after hiding it, and the two results together show the
        // room given up and taken back.
        window->layoutIfNeeded();
        const auto& view = tabs->selectedViewController()->view();
        return view->convertToWindow({0, view->safeAreaLayoutFrame().maxY()}).y;
    };
    EXPECT_LE(safeBottom(), shown.minY());
    // Tapped, it opens the quiz over the tabs.
    ASSERT_TRUE(ui.tap(quizFloatingButtonIdentifier));
    dispatch::TestMode::runUntilIdle();
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<kavelta::MainController>(presented())) << "nothing opened on the tap";
    // The quiz is closed before the hiding is tried, so the checks that follow look at the tabs
    // alone again.
    presented()->dismiss(false);
    settle();
    // Hidden from another thread, as the poller's network answers do: gone once the main queue runs.
    std::thread([&] { button->triggerCallback(kavelta::FloatingButtonEvent::hide); }).join();
    // The other thread has been joined, so its request was surely made; the change itself waits in
    // the main queue until this call runs it.
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(button->isHidden());
    // The bar's frame is the one measured while the button was showing, so this also requires that
    // the bar hasn't moved in between.
    EXPECT_DOUBLE_EQ(safeBottom(), bar.minY()) << "without the button the screen reaches the bar again";
    // Told twice it stays hidden: a state, not a toggle.
    button->triggerCallback(kavelta::FloatingButtonEvent::hide);
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(button->isHidden());
}

} // namespace drovo::test
