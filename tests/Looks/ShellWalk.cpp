// The program's frame around the screens on a first start where the person
// has not answered the tracking question: the consent screen before the
// sign-in and what follows the answer; then the signed-in session's news list
// and a second article of it, and a video's page; and, tracking refused
// before, the line-up editor's reminder of the setting.
#include <string>
#include <vector>

#include "Looks/LooksWalk.hpp"

namespace drovo::tour {
namespace {

class ShellWalk : public LooksWalk {
protected:
    void walk() {
        std::vector<std::string> args{"--tracking", "notDetermined"};
        if (size() == "tablet") args.push_back("--tablet");
        start(args);
        run("wait 4");
        ASSERT_TRUE(go("OnBoardingChoice.login", 2));
        check("tracking");
        // The system's question, answered no: the reminder follows.
        if (go("Tracking.next", 2)) check("tracking-question");
        if (go("Chiedi di non tracciare", 2)) check("tracking-reminder");
        go("TrackingReminder.close", 2);
        for (int i = 0; i < 3 && run("dump").name() != "LoginController"; ++i) {
            if (run("dump").name() == "OnBoardingChoiceController") go("OnBoardingChoice.login", 2);
            else program().run("back");
        }
        run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
        run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
        ASSERT_TRUE(go("Login.login", 3));
        check("home");
        // A right swipe over the home opens the side menu.
        run("swipe DashboardController.collectionView right");
        const Screen menu = run("wait 1");
        EXPECT_EQ(menu.name(), "SideMenuController") << menu.text;
        check("home-swiped");
        if (menu.name() == "SideMenuController") {
            program().run("back");
            run("wait 1");
        }
        // The news list, from the home's news card.
        for (int i = 0; i < 8 && run("dump").linesWith("#DashboardNews").empty(); ++i) {
            run("scroll DashboardController.collectionView 400");
            run("wait 1");
        }
        for (const auto& id : run("dump").identifiers("DashboardNews"))
            if (id.find("showAll") != std::string::npos || id.find("ShowAll") != std::string::npos) {
                if (!go(id, 2)) break;
                check("news-list");
                // Another article than the one it opened on (on the tablet, beside the list).
                std::vector<std::string> titles;
                for (const auto& text : run("dump").texts())
                    if (text.find(": la partita della ") != std::string::npos && text.ends_with("giornata"))
                        titles.push_back(text);
                EXPECT_GT(titles.size(), 1u) << "the news list shows fewer than two articles";
                if (titles.size() > 1 && go(titles[1], 2)) check("news-second-article");
                break;
            }
        // A video of the videos' tab, on its page.
        backToTabs();
        if (go("Video", 2)) {
            const auto videos = run("dump").textsOf("VideoListCell.title");
            EXPECT_FALSE(videos.empty()) << "the videos' tab lists no video";
            if (!videos.empty() && go(videos.front(), 3)) check("video-page");
        }
    }
};

TEST_P(ShellWalk, EveryScreenLooksAsExpected) {
    walk();
    compareOrWrite("shell", 3);
}

// Tracking refused on an earlier day: the line-up editor reminds the person
// where the setting is.
class TrackingReminderWalk : public LooksWalk {
protected:
    void walk() {
        ASSERT_TRUE(startAndLogIn({"--tracking", "denied"}));
        run("scroll DashboardController.collectionView 300");
        run("wait 1");
        ASSERT_TRUE(go("Schiera la formazione", 3)) << run("dump").text;
        check("tracking-reminder");
        if (go("TrackingReminder.close", 2)) check("tracking-reminder-closed");
    }
};

TEST_P(TrackingReminderWalk, TheReminderLooksAsExpected) {
    walk();
    compareOrWrite("tracking-reminder", 2);
}

DROVO_LOOKS_WALK(TrackingReminderWalk);

DROVO_LOOKS_WALK(ShellWalk);

} // namespace
} // namespace drovo::tour
