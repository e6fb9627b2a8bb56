// The screens a person opens most that the main walk does not reach, with a
// matchday under way: the home tab scrolled to its end a screenful at a time,
// the live Serie A list and a match's score sheet, a matchday's calculation.
#include <string>
#include <vector>

#include "Looks/LooksWalk.hpp"

namespace drovo::tour {
namespace {

constexpr const char* homeList = "DashboardController.collectionView";

// The matchday under way, so the home shows its live cards.
sample::SampleBackend::Options matchdayUnderWay() {
    sample::SampleBackend::Options options;
    options.kickOffIn = -35;
    return options;
}

class HomeWalk : public LooksWalk {
public:
    HomeWalk() : LooksWalk(matchdayUnderWay()) {}

protected:
    void walk() {
        const Screen tabs = loginChecking(false);
        ASSERT_EQ(tabs.name(), "MainTabBarController");
        // The home tab down to its last card (the apps card), half a screen at a time.
        check("home-0");
        bool end = false;
        for (int step = 1; step <= 12 && !end; ++step) {
            run(std::string("scroll ") + homeList + " 400");
            const Screen shown = run("wait 1");
            check("home-" + std::to_string(step));
            end = !shown.identifiers("DashboardAppsCell.").empty();
        }
        EXPECT_TRUE(end) << "the home tab's end was not reached\n" << run("dump").text;

        // The live Serie A card opens the matchday's list; a match its score sheet.
        run(std::string("scroll ") + homeList + " -5000");
        run("wait 1");
        bool card = false;
        for (int step = 0; step < 6 && !card; ++step) {
            card = go("DashboardLiveSerieACell.day", 3);
            if (!card) run(std::string("scroll ") + homeList + " 400");
        }
        ASSERT_TRUE(card) << "no live Serie A card on the home tab\n" << run("dump").text;
        const Screen list = run("dump");
        ASSERT_EQ(list.name(), "LiveSerieAController") << list.text;
        check("live-seriea");
        const auto matches = list.identifiers("LiveSerieACell.homeName");
        ASSERT_FALSE(matches.empty()) << list.text;
        ASSERT_TRUE(go(matches.front(), 3));
        const Screen sheet = run("dump");
        EXPECT_EQ(sheet.name(), "LiveSerieADetailController") << sheet.text;
        check("score-sheet");
        backToTabs();

        // The matchday calculation's first day.
        program().run("tap MainTabBar.sideMenu");
        run("wait 1");
        if (program().run("tap Calcolo giornate").rfind("error: ", 0) == 0) {
            run("scroll SideMenu.table 2000");
            program().run("tap Calcolo giornate");
        }
        const Screen days = run("wait 2");
        ASSERT_EQ(days.name(), "CalculationController") << days.text;
        const auto rows = days.identifiers("CalculationCell.day");
        ASSERT_FALSE(rows.empty()) << days.text;
        ASSERT_TRUE(go(rows.front(), 3));
        check("calculation-day");
        backToTabs();
    }
};

TEST_P(HomeWalk, TheHomeTabLiveSerieAAndTheCalculationLookAsExpected) {
    walk();
    compareOrWrite("home", 5);
}

DROVO_LOOKS_WALK(HomeWalk);

} // namespace
} // namespace drovo::tour
