// The standings tab past its first look: the view settings opened and the
// compact rows, the legend, the competition switch, a sorted column, the cup
// without standings; and the hall of fame: its season and competition
// pickers, another season, the cup's final, the editor page, the palmarès tab.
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
        // A column sorted from its title, then the cup, whose format has no
        // standings: its message instead of the table.
        if (go("GF", 1)) check("ranking-sorted");
        if (go("RankingController.competitionButton", 1)) {
            if (go("Coppa Demo", 2)) {
                if (run("dump").name() != "MainTabBarController") back();
                check("ranking-cup");
                if (go("RankingController.competitionButton", 1)) {
                    if (!go("Campionato Demo", 2)) back();
                    if (run("dump").name() != "MainTabBarController") back();
                }
            } else {
                ADD_FAILURE() << "the standings offer no cup\n" << run("dump").text;
                back();
            }
        }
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
        // The cup's record: its winner and its final.
        if (go("HonoursListSeasonsController.competitionBoxButton", 1)) {
            if (go("Coppa Demo", 2)) check("honours-cup");
            else back();
        }
        // The administrator's editor page, back to the reloaded tabs.
        if (visit("HonoursListController.addHonourListButton", "honours-editor", 4)) back();
        run("wait 3");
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
    compareOrWrite("ranking", 13);
}

DROVO_LOOKS_WALK(RankingWalk);

} // namespace
} // namespace drovo::tour
