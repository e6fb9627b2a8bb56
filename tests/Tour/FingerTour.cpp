// The console reaches only what a finger could: a screen laid over another
// keeps the one beneath out of reach, a target scrolled away is brought back
// before it is touched, every screen a person may leave is named and left by
// back, and a hold no finger can last is refused in words.
#include <string>

#include "Tour/TourSupport.hpp"

namespace drovo::tour {
namespace {

class FingerTour : public TourTest {
protected:
    // The open-league form, from the side menu's "add a league".
    Screen openLeagueForm() {
        login();
        run("tap MainTabBar.sideMenu");
        run("wait 1");
        run("tap SideMenu.addLeague");
        run("wait 2");
        run("tap JoinLeague.create");
        run("wait 2");
        run("tap JoinChoice.public");
        return run("wait 3");
    }
};

TEST_F(FingerTour, TheMapOverTheOpenLeagueFormKeepsTheFormOutOfReach) {
    ASSERT_EQ(openLeagueForm().name(), "CreateOpenLeagueFormController");
    run("tap CreateOpenLeague.locationButton");
    ASSERT_EQ(run("wait 2").name(), "MapSelectionController");

    // The map lies over the whole form: nothing of the form is reached through it.
    for (const char* line :
         {"tap CreateOpenLeague.proceed", "tap CreateOpenLeague.dateButton", "type CreateOpenLeague.description Una lega",
          "press CreateOpenLeague.dateButton", "scroll CreateOpenLeague.scroll 200", "swipe CreateOpenLeague.scroll up"}) {
        SCOPED_TRACE(line);
        const Screen refused{program().run(line)};
        EXPECT_EQ(refused.text.rfind("error: \"CreateOpenLeague.", 0), 0u) << refused.text;
        if (std::string(line) != "tap CreateOpenLeague.proceed") { // that one lies below the screen's edge too
            EXPECT_NE(refused.text.find("is covered by "), std::string::npos) << refused.text;
        }
        const Screen shown = run("dump");
        EXPECT_EQ(shown.name(), "MapSelectionController") << shown.text;
        EXPECT_FALSE(shown.shows("Scegli un luogo valido")) << shown.text;
        EXPECT_FALSE(shown.hasView("DatePicker")) << shown.text;
    }
    // Back closes the map; the form is reached again.
    run("back");
    ASSERT_EQ(run("wait 2").name(), "CreateOpenLeagueFormController");
    // Scrolled to its end, the form's first button is out of view: the
    // console refuses it as it stands; a tour scrolls it back first.
    run("scroll CreateOpenLeague.scroll 2000");
    const std::string away = program().runOnce("tap CreateOpenLeague.locationButton");
    EXPECT_EQ(away.rfind("error: \"CreateOpenLeague.locationButton\" is ", 0), 0u) << away;
    EXPECT_EQ(run("dump").name(), "CreateOpenLeagueFormController");
    run("tap CreateOpenLeague.proceed");
    EXPECT_TRUE(run("wait 1").shows("Scegli un luogo valido"));
}

TEST_F(FingerTour, TheCompetitionSwitchIsNamedAndLeftByBack) {
    login();
    run("tap Calendario");
    run("wait 2");
    run("tap CalendarController.competitionButton");
    Screen shown = run("wait 1");
    ASSERT_EQ(shown.name(), "CompetitionSwitchController") << shown.text;
    run("back");
    shown = run("wait 2");
    EXPECT_EQ(shown.name(), "MainTabBarController") << shown.text;
    EXPECT_TRUE(shown.identifiers("CompetitionSwitch.").empty()) << shown.text;
    // Its own control closes it too.
    run("tap CalendarController.competitionButton");
    ASSERT_EQ(run("wait 1").name(), "CompetitionSwitchController");
    run("tap CompetitionSwitch.close");
    EXPECT_EQ(run("wait 2").name(), "MainTabBarController");
}

TEST_F(FingerTour, AScreenSlidingAwayTakesNoTouch) {
    login();
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    for (int i = 0; i < 8 && !run("dump").shows("Comunicazioni"); ++i) run("scroll SideMenu.table 250");
    run("tap Comunicazioni");
    ASSERT_EQ(run("wait 2").name(), "CommunicationsListController");
    run("back");
    // The list slides out over the tab bar: what it shows is still drawn, but
    // a finger on it reaches nothing of it.
    const Screen refused = runExpectingError("tap CommunicationCell.menu");
    EXPECT_NE(refused.text.find("moves"), std::string::npos) << refused.text;
    const Screen settled = run("wait 1");
    EXPECT_EQ(settled.name(), "MainTabBarController") << settled.text;
    EXPECT_TRUE(settled.identifiers("CommunicationCell.").empty()) << settled.text;
    EXPECT_NE(runExpectingError("tap CommunicationCell.menu").text.find("no control"), std::string::npos);
}

TEST_F(FingerTour, AHoldNoFingerCanLastIsRefusedInWords) {
    login();
    const struct {
        const char* seconds;
        const char* says;
    } cases[] = {
        {"1e308", "at most a day"}, {"86401", "at most a day"}, {"-1", "number of seconds"}, {"nan", "number of seconds"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.seconds);
        const Screen refused = runExpectingError(std::string("press MainTabBar.sideMenu ") + k.seconds);
        EXPECT_NE(refused.text.find(k.says), std::string::npos) << refused.text;
        EXPECT_EQ(refused.text.find("on screen"), std::string::npos) << "the hold is not taken for the target's name\n"
                                                                     << refused.text;
    }
    EXPECT_EQ(run("dump").name(), "MainTabBarController");
}

} // namespace
} // namespace drovo::tour
