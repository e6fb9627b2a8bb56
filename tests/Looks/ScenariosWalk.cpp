// The screens only the sample back-end's scenarios reach: a cup tie settled
// on penalties, the default grades of a postponed match, the new features'
// pages on the home, the maintenance page and the update warning (one
// program, the scenario changed between the steps), and a battle royale's
// day (a season of its own), with the sponsor's loading cards of its three
// competitions on a start from the stored login.
#include <string>
#include <vector>

#include "Looks/PlayWalk.hpp"
#include "SampleBackend/Scenarios.hpp"

namespace drovo::tour {
namespace {

sample::SampleBackend::Options scenario(const std::string& name) {
    sample::SampleBackend::Options options;
    options.scenario = name;
    return options;
}

class ScenariosWalk : public PlayWalk {
protected:
    ScenariosWalk() : PlayWalk(scenario(sample::scenarios::shootOut)) {}

    // The calendar of the competition named, chosen in its chooser.
    bool calendarOf(const std::string& competition) {
        if (!go("Calendario") || !go("CalendarController.competitionButton", 1) || !go(competition, 3)) {
            ADD_FAILURE() << "the calendar offers no " << competition << "\n" << run("dump").text;
            return false;
        }
        backTo("MainTabBarController");
        return true;
    }

    void shootOut() {
        if (!calendarOf("Coppa Demo")) return;
        // The tie's row tells the shoot-out's score.
        auto rows = run("wait 1").linesWith("d.c.r.");
        for (int i = 0; i < 4 && rows.empty(); ++i) rows = run("wait 1").linesWith("d.c.r.");
        if (rows.empty()) {
            ADD_FAILURE() << "the cup's calendar shows no shoot-out\n" << run("dump").text;
            return;
        }
        check("cup-shoot-out");
        const auto& row = rows.front();
        const auto quote = row.find('"');
        if (!visit(row.substr(quote + 1, row.find('"', quote + 1) - quote - 1), "shoot-out-match", "MatchDetailTabBarController",
                   true, 3))
            return;
        visit("MatchDetailDoubleTeamHeaderCell.penaltiesDetail", "shoot-out", "MatchDetailPenaltiesController");
        // The penalties fade out before the match goes back.
        backTo("MatchDetailTabBarController", 1);
        backToTabs();
        // Back on the championship, which the calculation then follows.
        calendarOf("Campionato Demo");
        go("Home");
    }

    void defaultGrades() {
        ASSERT_TRUE(backend().applyScenario(sample::scenarios::postponedMatch));
        if (!openFromMenu("Calcolo giornate")) return;
        run("wait 2");
        // The days run from the last one down: the current one a few screens below.
        const std::string day = std::to_string(sample::Season::currentDay) + "ª giornata";
        for (int i = 0; i < 10 && !run("dump").shows(day); ++i) run("scroll CalculationController.tableView 300");
        if (!visit(day, "postponed-day", "CalculationDetailController")) return;
        if (!visit("6 d'ufficio", "default-grades", "CalculationDefaultGradeController")) return;
        // A tap on the row's check mark ticks it.
        go("CalculationDefaultGradeCell.checkBox", 1);
        check("default-grades-chosen");
        visit("Assegna", "postponed-day-chosen", "CalculationDetailController");
        backToTabs();
    }

    void startUp() {
        ASSERT_TRUE(backend().applyScenario(sample::scenarios::newFeature));
        restart();
        const auto popup = waitFor("Le aste a tempo", 8);
        EXPECT_EQ(popup.name(), "PopupNewFeatureController") << popup.text;
        check("new-feature");
        run("swipe PopupNewFeature.collection left");
        run("wait 1");
        check("new-feature-last");
        go("PopupNewFeature.understood", 1);

        ASSERT_TRUE(backend().reset());
        ASSERT_TRUE(backend().applyScenario("maintenance"));
        restart();
        run("wait 6");
        check("maintenance");
        ASSERT_TRUE(backend().reset());
        ASSERT_TRUE(backend().applyScenario("forced-update"));
        restart();
        run("wait 6");
        check("forced-update");
    }
};

TEST_P(ScenariosWalk, TheScreensOnlyTheScenariosReachLookAsExpected) {
    ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
    shootOut();
    defaultGrades();
    startUp();
    compareOrWrite("scenarios", 8);
}

DROVO_LOOKS_WALK(ScenariosWalk);

class BattleRoyaleWalk : public PlayWalk {
protected:
    BattleRoyaleWalk() : PlayWalk(scenario(sample::scenarios::battleRoyale)) {}

    // A start on the stored login, at the walk's size: the loading screen
    // shows the sponsor's card of the current competition, checked as `step`
    // before the loading ends on the tab bar.
    void relaunch(const std::string& step) {
        start(size() == "tablet" ? std::vector<std::string>{"--tablet"} : std::vector<std::string>{});
        check(step);
        for (int i = 0; i < 8 && shown() != "MainTabBarController"; ++i) run("wait 1");
        EXPECT_EQ(shown(), "MainTabBarController");
    }
    // Makes the competition the current one from the calendar's switch.
    void switchTo(const std::string& competition) {
        ASSERT_TRUE(go("Calendario"));
        ASSERT_TRUE(go("CalendarController.competitionButton", 1));
        ASSERT_TRUE(go(competition, 3)) << run("dump").text;
        backTo("MainTabBarController");
        run("wait 2");
    }
};

TEST_P(BattleRoyaleWalk, ABattleRoyalesCalendarAndDayLookAsExpected) {
    ASSERT_EQ(loginChecking(false).name(), "MainTabBarController");
    // The championship's next match on the sponsor's loading card.
    relaunch("loading-next-match");
    const auto& league = backend().season().leagues().front();
    const auto& royale = league.competitions.back();
    switchTo(royale.name);
    check("battle-royale-calendar");
    // The played days above the current one.
    for (int i = 0; i < 8 && run("dump").linesWith(" V - ").empty(); ++i) run("scroll CalendarController.tableView -300");
    check("battle-royale-played");
    // The whole of the last played day, its team's matches with their results.
    run("scroll CalendarController.tableView -600");
    visit(firstText("CalendarSingleTeamCell.team"), "battle-royale-day", "CalendarBattleRoyaleController", true, 2);
    backToTabs();
    // Its ranking after the last calculated day, then the cup's card of the team.
    relaunch("loading-last-day-ranking");
    switchTo(league.competitions.at(1).name);
    relaunch("loading-team");
    compareOrWrite("battle-royale", 6);
}

DROVO_LOOKS_WALK(BattleRoyaleWalk);

} // namespace
} // namespace drovo::tour
