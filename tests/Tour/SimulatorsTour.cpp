// The league's tools a coach reaches from the match, the line-up and the side
// menu, through the console against the demo: the what-if simulator of a live
// match and the Velandra simulator of the line-up each show their results,
// extra points and a penalty are assigned and listed with their sign, and the
// statistics besides the top team open on the league's data.
#include "TourSupport.hpp"

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace drovo::tour {
namespace simulators_tour {

class SimulatorsTour : public TourTest {
protected:
    // The names of a team's roster in the demo season.
    std::set<std::string> rosterNames(int leagueId, int teamId) {
        std::set<std::string> out;
        const auto& season = backend().season();
        for (int id : season.league(leagueId)->team(teamId)->roster)
            if (const auto* player = season.player(id)) out.insert(player->name);
        return out;
    }
    // The texts of the shown lines carrying the identifier, in order.
    static std::vector<std::string> textsOf(const Screen& screen, const std::string& identifier) {
        std::vector<std::string> out;
        for (const auto& line : screen.linesWith("#" + identifier + " ")) {
            const Screen one{line};
            for (auto& text : one.texts()) out.push_back(std::move(text));
        }
        return out;
    }
    static void expectAllIn(const std::vector<std::string>& names, const std::set<std::string>& roster, std::size_t atLeast,
                            const Screen& screen) {
        EXPECT_GE(names.size(), atLeast) << screen.text;
        for (const auto& name : names) EXPECT_TRUE(roster.count(name)) << name << " is not in the roster";
    }
    Screen openSideMenuEntry(const std::string& entry) {
        run("tap MainTabBar.sideMenu");
        auto menu = run("wait 1");
        if (!menu.shows(entry)) menu = run("scroll SideMenu.table 2000");
        EXPECT_TRUE(menu.shows(entry)) << menu.text;
        run("tap " + entry);
        return run("wait 3");
    }
};

} // namespace simulators_tour

using simulators_tour::SimulatorsTour;

// During the matchday the live match's simulator button simulates the match
// with the players still to play: the result, both teams and their line-ups.
TEST_F(SimulatorsTour, TheWhatIfSimulatorOfTheLiveMatchShowsItsSimulatedResult) {
    login();
    // The matchday kicks off half an hour after the back-end started.
    run("wait 1900");
    run("tap Calendario");
    run("wait 2");
    run("tap Demo FC");
    auto match = run("wait 3");
    ASSERT_EQ(match.name(), "MatchDetailTabBarController") << match.text;
    run("tap Vai al live");
    auto live = run("wait 3");
    // The live match may open with the probable line-ups' promotion over it.
    if (live.name() == "MatchDetailProbablePromoPopupController") {
        run("back");
        live = run("wait 1");
    }
    ASSERT_EQ(live.name(), "MatchDetailTabBarController") << live.text;
    run("tap MatchDetailDoubleTeamHeaderCell.simulator");
    const auto results = run("wait 3");
    ASSERT_EQ(results.name(), "MatchDetailSimulatorResultsController") << results.text;
    EXPECT_FALSE(results.showsError()) << results.text;
    EXPECT_EQ(textsOf(results, "MatchDetailSimulatorHeaderView.homeTeamNameLabel"), std::vector<std::string>{"Demo FC"});
    EXPECT_EQ(textsOf(results, "MatchDetailSimulatorHeaderView.awayTeamNameLabel").size(), 1u) << results.text;
    const auto goals = textsOf(results, "MatchDetailSimulatorHeaderView.goalsLabel");
    ASSERT_EQ(goals.size(), 1u) << results.text;
    EXPECT_TRUE(std::regex_match(goals.front(), std::regex(R"(\d+-\d+)"))) << goals.front();
    const auto points = textsOf(results, "MatchDetailSimulatorHeaderView.pointsLabel");
    ASSERT_EQ(points.size(), 1u) << results.text;
    EXPECT_TRUE(std::regex_match(points.front(), std::regex(R"([0-9.,]+ - [0-9.,]+)"))) << points.front();
    expectAllIn(textsOf(results, "leftPlayerLabel"), rosterNames(7, 70), 5, results);
}

// In the Velandra league the line-up editor's simulator takes the players
// marked as not playing and shows the line-up the substitutions make.
TEST_F(SimulatorsTour, TheVelandraSimulatorShowsTheLineUpItsSubstitutionsMake) {
    login();
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    run("tap SideMenu.chevron");
    run("wait 1");
    run("tap Lega Amici");
    run("wait 5");
    run("scroll DashboardController.collectionView 300");
    run("wait 1");
    run("tap Schiera la formazione");
    auto editor = run("wait 3");
    ASSERT_EQ(editor.name(), "SetLineupController") << editor.text;
    run("tap SetLineupController.velandraSimButton");
    auto selection = run("wait 3");
    ASSERT_EQ(selection.name(), "VelandraSimSelectionController") << selection.text;
    EXPECT_FALSE(selection.showsError()) << selection.text;
    const auto roster = rosterNames(9, 90);
    expectAllIn(textsOf(selection, "VelandraSimSelectionPlayerView.nameLabel"), roster, 5, selection);

    // The first player of the line-up is marked as not playing.
    std::string marked;
    for (const auto& id : selection.identifiers("VelandraSimSelectionController.select."))
        if (!id.ends_with(".0")) {
            marked = id;
            break;
        }
    ASSERT_FALSE(marked.empty()) << selection.text;
    run("tap " + marked);
    run("wait 1");
    run("tap Simula");
    const auto results = run("wait 3");
    ASSERT_EQ(results.name(), "VelandraSimResultController") << results.text;
    EXPECT_FALSE(results.showsError()) << results.text;
    expectAllIn(textsOf(results, "VelandraSimResultPlayerCell.homePlayerNameLabel"), roster, 5, results);
}

// The administrator gives a team extra points and a penalty: each is
// confirmed, listed under the team with its sign and reason, kept by the
// back-end, and the team's total is their sum.
TEST_F(SimulatorsTour, ExtraPointsAndAPenaltyAreAssignedAndListedWithTheirSign) {
    login();
    auto list = openSideMenuEntry("Penalizzazioni");
    ASSERT_EQ(list.name(), "PenaltiesExtraPointsController") << list.text;
    const auto teams = textsOf(list, "PenaltiesExtraPointsHeaderCell.name");
    ASSERT_FALSE(teams.empty()) << list.text;
    const auto team = teams.front();
    EXPECT_EQ(textsOf(list, "PenaltiesExtraPointsHeaderCell.points").front(), "0") << list.text;

    struct Entry {
        const char* points;
        const char* sign;
        const char* reason;
    };
    for (const Entry& entry : {Entry{"2", "plus", "Fair play"}, Entry{"3", "minus", "Ritardo formazione"}}) {
        SCOPED_TRACE(entry.reason);
        // The first team's edit button.
        run("tap PenaltiesExtraPointsHeaderCell.edit");
        auto sheet = run("wait 2");
        ASSERT_EQ(textsOf(sheet, "AddPenaltiesExtraPoints.teamName"), std::vector<std::string>{team}) << sheet.text;
        run(std::string("type AddPenaltiesExtraPoints.points ") + entry.points);
        run(std::string("tap AddPenaltiesExtraPoints.") + entry.sign);
        run(std::string("type AddPenaltiesExtraPoints.reason ") + entry.reason);
        run("tap AddPenaltiesExtraPoints.apply");
        const auto added = run("wait 3");
        EXPECT_TRUE(added.shows("Penalizzazione aggiunta")) << added.text;
        EXPECT_EQ(added.name(), "PenaltiesExtraPointsController") << added.text;
    }

    // The team's total, and its entries once opened.
    auto totals = run("wait 2");
    EXPECT_EQ(textsOf(totals, "PenaltiesExtraPointsHeaderCell.points").front(), "-1") << totals.text;
    run("tap PenaltiesExtraPointsHeaderCell.info");
    const auto entries = run("wait 2");
    EXPECT_EQ(textsOf(entries, "PenaltiesExtraPointsInfoCell.points"), (std::vector<std::string>{"2", "-3"})) << entries.text;
    EXPECT_EQ(textsOf(entries, "PenaltiesExtraPointsInfoCell.message"),
              (std::vector<std::string>{"Fair play", "Ritardo formazione"}))
        << entries.text;

    // Kept: the screen opened again lists them.
    run("back");
    run("wait 1");
    auto again = openSideMenuEntry("Penalizzazioni");
    EXPECT_EQ(textsOf(again, "PenaltiesExtraPointsHeaderCell.points").front(), "-1") << again.text;
}

// The statistics' comparisons and the players' attendances, points and
// events open on the user's team with its own players.
TEST_F(SimulatorsTour, TheOtherStatisticsOpenOnTheLeaguesData) {
    login();
    auto menu = openSideMenuEntry("Statistiche");
    ASSERT_EQ(menu.name(), "StatisticsMenuController") << menu.text;

    run("tap CONFRONTI");
    const auto comparison = run("wait 3");
    EXPECT_EQ(comparison.name(), "StatisticsComparisonsController") << comparison.text;
    EXPECT_FALSE(comparison.showsError()) << comparison.text;
    for (const char* text : {"Demo FC", "Campionato Demo", "VITTORIE", "PAREGGI", "SCONFITTE"})
        EXPECT_TRUE(comparison.shows(text)) << text << "\n" << comparison.text;
    run("back");
    run("wait 1");

    const auto roster = rosterNames(7, 70);
    struct Page {
        const char* entry;
        const char* cell;
    };
    for (const Page& page : {Page{"PRESENZE", "StatisticsPlayersAttendanceCell"}, Page{"PUNTI", "StatisticsPlayersPointsCell"},
                             Page{"EVENTI", "StatisticsPlayersEventsCell"}}) {
        SCOPED_TRACE(page.entry);
        run(std::string("tap ") + page.entry);
        const auto players = run("wait 3");
        EXPECT_EQ(players.name(), "StatisticsPlayersController") << players.text;
        EXPECT_FALSE(players.showsError()) << players.text;
        EXPECT_EQ(textsOf(players, "StatisticsPlayersController.team"), std::vector<std::string>{"Demo FC"});
        expectAllIn(textsOf(players, std::string(page.cell) + ".name"), roster, 5, players);
        EXPECT_FALSE(textsOf(players, std::string(page.cell) + ".gamesPlayed").empty()) << players.text;
        run("back");
        run("wait 1");
    }
}

} // namespace drovo::tour
