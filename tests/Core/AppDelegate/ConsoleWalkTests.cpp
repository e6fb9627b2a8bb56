// The application driven through the program's console after a login on the
// sample back-end: the tab bar's bar shows the league and its items, and the
// side menu's entries, the chat and the bell open their screens, one by one,
// as a person reading the console would.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Core/AppDelegate/StartupTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Shell/SideMenu/SideMenuController.hpp"
#include "Platform/Dispatch/RunUntilQuiet.hpp"
#include "Platform/Services/ChatClient.hpp"
#include "Platform/Services/LogFile.hpp"
#include "Platform/Services/LogFileChatClient.hpp"
#include "Platform/UI/Console.hpp"

namespace drovo::test {
namespace {

class ConsoleWalk : public StartupTest {
protected:
    // As the program's virtual clock: the lanes drained until nothing new
    // comes from the HTTP thread for a while, then a layout pass.
    static void settleQuietly() { dispatch::runUntilQuiet(0.3); }
    ui::Console console() {
        auto layOut = [this] {
            if (auto w = window()) w->layoutIfNeeded();
        };
        return ui::Console({[this] { return window(); },
                            [layOut] {
                                settleQuietly();
                                layOut();
                            },
                            [layOut](double seconds) {
                                settleQuietly();
                                advance(seconds);
                                settleQuietly();
                                layOut();
                            }});
    }
    // Runs a console line; a refused one fails the test with the screen.
    std::string run(ui::Console& c, const std::string& line) {
        auto reply = c.execute(line);
        EXPECT_TRUE(reply.ok) << line << "\n" << reply.text << c.screen();
        return reply.text;
    }
    static std::string screenOf(const std::string& reply) {
        const std::string mark = "screen: ";
        if (reply.rfind(mark, 0) != 0) return "";
        return reply.substr(mark.size(), reply.find('\n') - mark.size());
    }
    // Logs in as the demo user from the onboarding, as a person would.
    void logIn(ui::Console& c) {
        launch();
        // On a loaded machine the back-end's answers can come later than one wait settles.
        awaitScreen(c, "OnBoardingChoiceController", "wait 5");
        ASSERT_EQ(screenOf(c.screen()), "OnBoardingChoiceController") << c.screen();
        run(c, "tap OnBoardingChoice.login");
        run(c, "wait 1");
        run(c, std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
        run(c, std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
        run(c, "tap Login.login");
        awaitScreen(c, "MainTabBarController", "wait 3");
        ASSERT_EQ(screenOf(c.screen()), "MainTabBarController") << c.screen();
    }
    void awaitScreen(ui::Console& c, const std::string& screen, const std::string& wait) {
        for (int i = 0; i < 6 && screenOf(run(c, wait)) != screen; ++i) {}
    }
    // Back, as often as a person would press it, until the tab bar shows again.
    void backToTheTabBar(ui::Console& c) {
        for (int i = 0; i < 4 && screenOf(c.screen()) != "MainTabBarController"; ++i) {
            run(c, "back");
            run(c, "wait 1");
        }
        ASSERT_EQ(screenOf(c.screen()), "MainTabBarController") << c.screen();
    }
    // Taps a side menu entry by the text it shows, scrolling the menu down
    // to it as a person would.
    void tapEntry(ui::Console& c, const std::string& text) {
        for (int i = 0; i < 6; ++i) {
            if (c.execute("tap " + text).ok) return;
            run(c, "scroll SideMenu.table 200");
        }
        ADD_FAILURE() << "no side menu entry " << text << "\n" << c.screen();
    }
};

TEST_F(ConsoleWalk, TheBarShowsTheLeagueAndItsItemsAndEverySideMenuEntryOpensItsScreen) {
    auto c = console();
    logIn(c);
    if (HasFatalFailure()) return;
    const auto home = run(c, "dump");
    const auto barAt = home.find("NavigationBar (");
    ASSERT_NE(barAt, std::string::npos) << home;
    const auto bar = home.substr(barAt);
    for (const char* shown : {"\"Lega Demo\"", "#MainTabBar.sideMenu", "#MainTabBar.chat", "#MainTabBar.bell"})
        EXPECT_NE(bar.find(shown), std::string::npos) << shown << "\n" << home;

    struct Entry {
        const char* title;
        const char* screen; // none: the entry opens a page outside the application
    };
    const std::vector<Entry> entries = {
        {"side_menu_league_profile", "LeagueProfileController"},
        {"side_menu_partecipants", "ParticipantsController"},
        {"side_menu_rules_options", "WebViewController"},
        {"side_menu_competitions", "CompetitionsController"},
        {"side_menu_divisions", "WebViewController"},
        {"side_menu_markets", "MarketsListContainerController"},
        {"side_menu_released_players", "PlayersListController"},
        {"side_menu_players_list", "PlayersListController"},
        {"side_menu_stats", "StatisticsMenuController"},
        {"side_menu_admin_log", "AdminLogController"},
        // The quiz's entry shows once the configuration names its service, as the demo's does.
        {"side_menu_vostrelin", "MainController"},
        {"side_menu_infermeria", "MedicalListController"},
        {"side_menu_calculus", "CalculationController"},
        {"side_menu_roster", "MarketsPlayRosterHomeController"},
        {"side_menu_formations", "SetLineupAdminController"},
        {"side_menu_credits", "CreditsController"},
        {"side_menu_penalties", "PenaltiesExtraPointsController"},
        {"side_menu_honor_list", "HonoursListController"},
        {"side_menu_documents", "DocumentsListController"},
        {"side_menu_comunications", "CommunicationsListController"},
        {"side_menu_settings", "SettingsController"},
        {"side_menu_support", nullptr},
        {"side_menu_whatsapp_support", nullptr},
    };

    // The walk covers every entry the administrator's menu holds.
    run(c, "tap MainTabBar.sideMenu");
    ASSERT_EQ(screenOf(run(c, "wait 1")), "SideMenuController") << c.screen();
    auto menu = std::dynamic_pointer_cast<SideMenuController>(topScreen());
    ASSERT_TRUE(menu);
    std::vector<std::string> shown, walked;
    for (const auto& section : menu->dataModel)
        for (const auto& item : section.items) shown.push_back(item.sideMenuTitle);
    for (const auto& entry : entries) walked.push_back(localizedString(entry.title));
    EXPECT_EQ(shown, walked);
    menu.reset();
    run(c, "back");
    run(c, "wait 1");

    // The support pages are the configuration's.
    RLM_Check check;
    auto support = std::make_shared<RLM_Check_Data>();
    support->cod = "fb_supporto_drovo";
    support->value = "https://support.example/drovo";
    support->platform = "ALL";
    check.configuration.append(support);
    auto whatsApp = std::make_shared<RLM_Check_Data>();
    whatsApp->cod = "wa_supporto_drovo";
    whatsApp->value = "https://support.example/drovo/whatsapp";
    whatsApp->platform = "ALL";
    check.configuration.append(whatsApp);

    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.title);
        if (!entry.screen) ConfigurationValues::shared().update(check);
        run(c, "tap MainTabBar.sideMenu");
        ASSERT_EQ(screenOf(run(c, "wait 1")), "SideMenuController") << c.screen();
        const auto openedBefore = ui::Application::shared().openedURLs().size();
        tapEntry(c, localizedString(entry.title));
        const auto reply = run(c, "wait 2");
        if (entry.screen) {
            EXPECT_EQ(screenOf(reply), entry.screen) << reply;
            backToTheTabBar(c);
            if (HasFatalFailure()) return;
        } else {
            EXPECT_EQ(screenOf(reply), "MainTabBarController") << reply;
            const auto& opened = ui::Application::shared().openedURLs();
            ASSERT_EQ(opened.size(), openedBefore + 1);
            EXPECT_EQ(opened.back().absoluteString(), std::string(entry.title) == "side_menu_support"
                                                          ? "https://support.example/drovo"
                                                          : "https://support.example/drovo/whatsapp");
        }
    }
}

TEST_F(ConsoleWalk, TheChatAndTheBellReachTheirScreensOrTheirErrors) {
    // The program's chat stand-in: the chat service is not there on this device.
    auto log = services::LogFile::open(dir.path() / "services.log");
    ASSERT_TRUE(log.isSuccess());
    services::ChatClient::setShared(std::make_shared<services::LogFileChatClient>(log.value()));
    struct Restore {
        ~Restore() { services::ChatClient::setShared(nullptr); }
    } restore;
    auto c = console();
    logIn(c);
    if (HasFatalFailure()) return;
    // The chat says so in its toast.
    auto reply = run(c, "tap MainTabBar.chat");
    reply = run(c, "wait 1");
    EXPECT_EQ(screenOf(reply), "MainTabBarController");
    const auto toastAt = reply.find("View #ToastView");
    ASSERT_NE(toastAt, std::string::npos) << reply;
    EXPECT_NE(reply.find("\"Non disponibile su questo dispositivo: Chat.\"", toastAt), std::string::npos) << reply;

    reply = run(c, "tap MainTabBar.bell");
    reply = run(c, "wait 1");
    EXPECT_EQ(screenOf(reply), "AnnouncementsCenterController") << reply;
    backToTheTabBar(c);
}

} // namespace
} // namespace drovo::test
