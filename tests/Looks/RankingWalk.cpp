// The standings tab past its first look: the view settings opened and the
// compact rows, the legend, the competition switch; and the hall of fame: its
// season and competition pickers, another season, the palmarès tab.
#include <string>

#include "Looks/ScreensWalk.hpp"

namespace drovo::tour {
namespace {

class RankingWalk : public ScreensWalk {
protected:
    void standings() {
        ASSERT_TRUE(go("Classifica")) << run("dump").text;
        ASSERT_TRUE(go("RankingController.viewSettingsButton", 1)) << "the standings offer no view settings\n"
                                                                    << run("dump").text;
        check("ranking-settings");
        if (go("RankingController.compactViewSwitch", 1)) check("ranking-compact");
        go("RankingController.compactViewSwitch", 1);
        go("RankingController.viewSettingsButton", 1);
        expect("MainTabBar.rankingLegend", "RankingLegendController", "ranking-legend");
        back();
        if (visit("RankingController.competitionButton", "ranking-competitions")) back();
        go("Home", 1);
    }

    void hallOfFame() {
        if (!openFromMenu("Albo d'oro")) return;
        const Screen seasons = run("dump");
        ASSERT_EQ(seasons.name(), "HonoursListController") << seasons.text;
        check("honours-seasons");
        if (visit("HonoursListSeasonsController.changeSeasonButton", "honours-season-picker", 1)) {
            // Another season than the one shown, when the list has one.
            const auto seasonsListed = textsOf(run("dump"), "PopupDropdownCell.title");
            if (seasonsListed.size() > 1 && go(seasonsListed.back(), 2)) check("honours-other-season");
            else back();
        }
        if (visit("HonoursListSeasonsController.competitionBoxButton", "honours-competition-picker", 1)) back();
        if (go("HonoursListSeasonsController.competitionDescriptionButton", 1)) check("honours-description");
        ASSERT_TRUE(go("Palmarès", 2)) << run("dump").text;
        check("honours-palmares");
        program().run("scroll HonoursListPalmaresController.tableView 2000");
        run("wait 1");
        check("honours-palmares-end");
        toTabs();
    }
};

TEST_P(RankingWalk, TheStandingsAndTheHallOfFameLookAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    standings();
    hallOfFame();
    compareOrWrite("ranking", 9);
}

DROVO_LOOKS_WALK(RankingWalk);

} // namespace
} // namespace drovo::tour
