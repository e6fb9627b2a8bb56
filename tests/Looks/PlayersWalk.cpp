// The players list with its sorting and filter panels open, a sort and a role
// filter chosen, then reset; the released players with the guide app's
// download popup, and with the guide app installed (the program's
// --installed-app ralvedo) the share sheet of their list's file; and the card
// of a player who played, scrolled to its charts and the charts dragged to
// the season's start.
#include <string>
#include <vector>

#include "Looks/ScreensWalk.hpp"

namespace drovo::tour {
namespace {

class PlayersWalk : public ScreensWalk {
protected:
    void playersList() {
        ASSERT_TRUE(openFromMenu("Lista giocatori"));
        const Screen list = run("dump");
        ASSERT_EQ(list.name(), "PlayersListController") << list.text;
        check("players");
        ASSERT_TRUE(go("PlayersListFilterView.sortingButton", 1)) << list.text;
        check("players-sorting");
        if (go("Quotazione", 1)) check("players-sorted");
        go("PlayersListFilterView.sortingButton", 1);
        ASSERT_TRUE(go("PlayersListFilterView.filteringButton", 1)) << run("dump").text;
        check("players-filter");
        if (go("MarketsPlayFreeAgentsFilterRoleCell.label@P", 1) || go("P", 1)) check("players-filter-role");
        if (go("PlayersListFilterView.resetButton", 1)) check("players-filter-reset");
        go("PlayersListFilterView.filteringButton", 1);
        // A player's card, scrolled down to its charts.
        const auto names = textsOf(run("dump"), "PlayersListCell.nameLabel");
        ASSERT_FALSE(names.empty()) << "the players list shows no player\n" << run("dump").text;
        // The first card with a season to chart: some players never played.
        bool charted = false;
        for (std::size_t i = 0; i < names.size() && i < 6 && !charted; ++i) {
            if (!go(names[i], 3)) continue;
            const auto legend = run("dump").linesWith("#PlayerDetail.bonusLegend ");
            charted = !legend.empty() && legend.front().find("[hidden]") == std::string::npos;
            if (!charted) back();
        }
        EXPECT_TRUE(charted) << "none of the first players' cards charts a season\n" << run("dump").text;
        if (charted) {
            check("player-card");
            program().run("scroll PlayerDetail.scrollView 600");
            run("wait 1");
            check("player-card-middle");
            // Both charts dragged back to the season's first matchdays.
            program().run("drag PlayerDetail.gradesChart 300 0");
            program().run("drag PlayerDetail.ratesChart 300 0");
            run("wait 1");
            check("player-card-charts-dragged");
            program().run("scroll PlayerDetail.scrollView 5000");
            run("wait 1");
            check("player-card-end");
        }
        toTabs();
    }

    void releasedPlayers() {
        if (!openFromMenu("Svincolati")) return;
        check("released");
        if (visit("PlayersListRalvedoButton", "released-export", 1)) back();
        toTabs();
    }

    // The program started again with the guide app installed: the export
    // hands the list's file to the share sheet instead.
    void releasedExportShared() {
        std::vector<std::string> args{"--installed-app", "ralvedo"};
        if (size() == "tablet") args.push_back("--tablet");
        start(args);
        Screen tabs = run("wait 4");
        for (int i = 0; i < 6 && tabs.name() != "MainTabBarController"; ++i) tabs = run("wait 1");
        ASSERT_EQ(tabs.name(), "MainTabBarController") << tabs.text;
        if (!openFromMenu("Svincolati")) return;
        ASSERT_TRUE(go("PlayersListRalvedoButton", 2)) << run("dump").text;
        const Screen sheet = run("dump");
        ASSERT_EQ(sheet.name(), "ActivityViewController") << "the export opened no share sheet\n" << sheet.text;
        check("released-export-share");
        back();
        EXPECT_EQ(run("dump").name(), "PlayersListController") << "the share sheet did not close";
        toTabs();
    }
};

TEST_P(PlayersWalk, ThePlayersListItsPanelsAndThePlayerCardLookAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    playersList();
    releasedPlayers();
    releasedExportShared();
    compareOrWrite("players", 10);
}

DROVO_LOOKS_WALK(PlayersWalk);

// The statistics' pages past their first look.
class StatisticsWalk : public ScreensWalk {
protected:
    // The statistics' pages scrolled, with their pickers: another team's
    // players and top team, the comparison's other team, competition and points.
    void statistics() {
        struct Page {
            const char* entry;
            const char* list;
            std::vector<std::string> pickers;
        };
        const Page pages[] = {
            {"PRESENZE", "StatisticsPlayersController.table", {"StatisticsPlayersController.changeTeam"}},
            {"PUNTI", "StatisticsPlayersController.table", {}},
            {"EVENTI", "StatisticsPlayersController.table", {}},
            {"TOPTEAM", "StatisticsTopTeamController.table", {"StatisticsTopTeamController.changeTeam"}},
            {"CONFRONTI",
             "StatisticsComparisonsController.scrollView",
             {"StatisticsComparisonsController.rightTeamBox", "StatisticsComparisonsController.competition"}},
        };
        ASSERT_TRUE(openFromMenu("Statistiche"));
        check("statistics-menu");
        for (const auto& page : pages) {
            if (run("dump").name() != "StatisticsMenuController" && !openFromMenu("Statistiche")) return;
            if (!go(page.entry, 3)) {
                ADD_FAILURE() << "the statistics offer no " << page.entry << "\n" << run("dump").text;
                continue;
            }
            const std::string step = std::string("statistics-") + page.entry;
            for (const auto& picker : page.pickers)
                if (visit(picker, step + "-" + picker.substr(picker.find('.') + 1), 1)) back();
            if (page.entry == std::string("CONFRONTI") && go("FANTAPUNTI", 1)) check(step + "-fantapoints");
            program().run(std::string("scroll ") + page.list + " 800");
            run("wait 1");
            check(step + "-scrolled");
            back();
        }
        toTabs();
    }
};

TEST_P(StatisticsWalk, TheStatisticsPagesAndTheirPickersLookAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    statistics();
    compareOrWrite("statistics", 10);
}

DROVO_LOOKS_WALK(StatisticsWalk);

} // namespace
} // namespace drovo::tour
