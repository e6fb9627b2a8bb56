// The screens a person opens most that the main walk does not reach, with a
// matchday under way: the home tab scrolled to its end a screenful at a time,
// the live Serie A list and a match's score sheet, a matchday's calculation,
// and the live match's what-if simulator (its result, the votes' editor, a
// player's popup); before the matchday, the Velandra league's line-up
// simulator; and after it, the live Serie A at full time.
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

// A walk that opens the home's live Serie A card and a match of its list.
class LiveSerieAWalk : public LooksWalk {
protected:
    using LooksWalk::LooksWalk;

    // Taps the card (scrolling down to it), checks its list as `listStep` and
    // opens the list's first match; answers the score sheet shown then.
    Screen openFirstScoreSheet(const std::string& listStep) {
        bool card = false;
        for (int step = 0; step < 6 && !card; ++step) {
            card = go("DashboardLiveSerieACell.day", 3);
            if (!card) run(std::string("scroll ") + homeList + " 400");
        }
        const Screen list = run("dump");
        if (!card || list.name() != "LiveSerieAController") {
            ADD_FAILURE() << "no live Serie A card on the home tab, or it opened something else\n" << list.text;
            return list;
        }
        check(listStep);
        const auto matches = list.identifiers("LiveSerieACell.homeName");
        if (matches.empty() || !go(matches.front(), 3)) ADD_FAILURE() << "no match to open in the list\n" << list.text;
        return run("dump");
    }
};

class HomeWalk : public LiveSerieAWalk {
public:
    HomeWalk() : LiveSerieAWalk(matchdayUnderWay()) {}

protected:
    void walk() {
        const Screen tabs = loginChecking(false);
        ASSERT_EQ(tabs.name(), "MainTabBarController");
        homeToItsEnd("home-");

        // The live Serie A card opens the matchday's list; a match its score sheet.
        run(std::string("scroll ") + homeList + " -5000");
        run("wait 1");
        const Screen sheet = openFirstScoreSheet("live-seriea");
        ASSERT_EQ(sheet.name(), "LiveSerieADetailController") << sheet.text;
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

        whatIf();
        otherLeagues();
    }

    // The home tab from its top down to the bottom of its last card (the apps
    // card), half a screen at a time; `step` names the pictures.
    void homeToItsEnd(const std::string& step) {
        run(std::string("scroll ") + homeList + " -5000");
        run("wait 1");
        check(step + "0");
        bool last = false, end = false;
        for (int i = 1; i <= 14 && !end; ++i) {
            run(std::string("scroll ") + homeList + " 400");
            const Screen shown = run("wait 1");
            check(step + std::to_string(i));
            // Once the last card shows, one scroll more brings its bottom in.
            end = last;
            last = last || !shown.identifiers("DashboardAppsCell.").empty();
        }
        EXPECT_TRUE(end) << step << ": the home tab's end was not reached\n" << run("dump").text;
    }

    // The home tab of the demo account's other league, down to its end.
    void otherLeagues() {
        // The simulator's popup and screens may stand over the tabs still.
        for (int i = 0; i < 3 && run("dump").name() != "MainTabBarController"; ++i) backToTabs();
        program().run("tap MainTabBar.sideMenu");
        run("wait 1");
        program().run("tap SideMenu.chevron");
        run("wait 1");
        ASSERT_TRUE(go("Lega Amici", 5)) << "the side menu offers no other league\n" << run("dump").text;
        homeToItsEnd("home-Amici-");
    }

    // The live match's simulator button, from the calendar's current match.
    void whatIf() {
        ASSERT_TRUE(go("Calendario") && go("Demo FC", 3)) << run("dump").text;
        Screen match = run("dump");
        if (match.shows("Vai al live")) match = (go("Vai al live", 3), run("dump"));
        // The live match may open with the probable line-ups' promotion over it.
        if (match.name() == "MatchDetailProbablePromoPopupController") {
            program().run("back");
            match = run("wait 1");
        }
        ASSERT_TRUE(go("MatchDetailDoubleTeamHeaderCell.simulator", 3)) << match.text;
        // It opens once its data are in: a reply that came late in the wait
        // leaves it still on its way, and a person waits for it.
        Screen results = run("dump");
        for (int i = 0; i < 10 && results.name() != "MatchDetailSimulatorResultsController"; ++i) results = run("wait 1");
        ASSERT_EQ(results.name(), "MatchDetailSimulatorResultsController") << results.text;
        check("simulator-results");
        if (go("MatchDetailSimulatorHeaderView.editButton", 3)) {
            const Screen edit = run("dump");
            EXPECT_EQ(edit.name(), "MatchDetailSimulatorEditController") << edit.text;
            check("simulator-edit");
            // Players who already played keep their grade: the first one still
            // to play opens the popup, further down the list if need be.
            bool popup = false;
            Screen shown = edit;
            for (int page = 0; page < 4 && !popup; ++page) {
                if (page > 0) {
                    run("scroll MatchDetailSimulatorEditController.collectionView 400");
                    shown = run("wait 1");
                }
                for (const auto& player : shown.identifiers("MatchDetailSimulatorEditPlayersCell.homePlayer.")) {
                    if (!go(player, 2)) continue;
                    if ((popup = run("dump").name() != "MatchDetailSimulatorEditController")) break;
                }
            }
            // Every player may have played already: then there is no popup to check.
            if (popup) check("simulator-player");
        } else {
            ADD_FAILURE() << "the simulated result offers no editor\n" << results.text;
        }
        backToTabs();
        go("Home");
    }
};

TEST_P(HomeWalk, TheHomeTabLiveSerieACalculationAndSimulatorsLookAsExpected) {
    walk();
    compareOrWrite("home", 8);
}

DROVO_LOOKS_WALK(HomeWalk);

// The Velandra league's line-up simulator, reached from the line-up editor,
// which the home offers only before the matchday's kick-off.
class VelandraSimulatorWalk : public LooksWalk {
protected:
    void walk() {
        const Screen tabs = loginChecking(false);
        ASSERT_EQ(tabs.name(), "MainTabBarController");
        velandra();
    }

    // The Velandra league's line-up simulator: the players to mark, then the
    // line-up its substitutions make.
    void velandra() {
        program().run("tap MainTabBar.sideMenu");
        run("wait 1");
        program().run("tap SideMenu.chevron");
        run("wait 1");
        ASSERT_TRUE(go("Lega Amici", 5)) << run("dump").text;
        run("scroll DashboardController.collectionView 300");
        run("wait 1");
        ASSERT_TRUE(go("Schiera la formazione", 3)) << run("dump").text;
        // The Velandra editor, with its roles toggle.
        check("velandra-editor");
        ASSERT_TRUE(go("SetLineupController.velandraSimButton", 3)) << run("dump").text;
        const Screen selection = run("dump");
        ASSERT_EQ(selection.name(), "VelandraSimSelectionController") << selection.text;
        check("velandra-selection");
        for (const auto& id : selection.identifiers("VelandraSimSelectionController.select."))
            if (!id.ends_with(".0")) {
                go(id, 1);
                break;
            }
        check("velandra-selection-marked");
        ASSERT_TRUE(go("Simula", 3)) << run("dump").text;
        const Screen results = run("dump");
        EXPECT_EQ(results.name(), "VelandraSimResultController") << results.text;
        check("velandra-results");
        backToTabs();
    }
};

TEST_P(VelandraSimulatorWalk, TheVelandraSimulatorsSelectionAndResultLookAsExpected) {
    walk();
    compareOrWrite("velandra-simulator", 3);
}

DROVO_LOOKS_WALK(VelandraSimulatorWalk);

// The live Serie A after the matchday's final whistle: every match at full
// time, and a score sheet with its fantasy badges, stadium and kick-off.
class LiveSerieAFullTimeWalk : public LiveSerieAWalk {
public:
    LiveSerieAFullTimeWalk() : LiveSerieAWalk(matchesOver()) {}

protected:
    static sample::SampleBackend::Options matchesOver() {
        sample::SampleBackend::Options options;
        options.kickOffIn = -130;
        return options;
    }

    void walk() {
        ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
        const Screen sheet = openFirstScoreSheet("live-seriea-full-time");
        ASSERT_EQ(sheet.name(), "LiveSerieADetailController") << sheet.text;
        EXPECT_TRUE(sheet.shows("FT")) << "the sheet tells the match is over\n" << sheet.text;
        check("score-sheet-full-time");
        // After the matchday: the line-ups with their substitutions, scrolled
        // on to the benches and to the end.
        if (go("Formazioni")) {
            check("lineups-full-time");
            for (const char* step : {"lineups-full-time-scrolled", "lineups-full-time-end"}) {
                run(std::string("scroll LiveSerieADetailLineups.tableView ") +
                    (step == std::string("lineups-full-time-end") ? "5000" : "500"));
                run("wait 1");
                check(step);
            }
        } else {
            ADD_FAILURE() << "the club match has no line-ups tab\n" << run("dump").text;
        }
        backToTabs();
    }
};

TEST_P(LiveSerieAFullTimeWalk, TheScoreSheetAtFullTimeLooksAsExpected) {
    walk();
    compareOrWrite("live-seriea-full-time", 2);
}

DROVO_LOOKS_WALK(LiveSerieAFullTimeWalk);

} // namespace
} // namespace drovo::tour
