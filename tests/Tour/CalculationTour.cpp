// The league's results as the administrator makes them and everyone reads
// them: a played match's list shows each player's grade, or "-" for one who
// did not play, and its totals are the grades that counted, the substitute's
// included; the current matchday's match shows no grade yet; a matchday whose
// matches are not over is refused, a cancelled one is no longer counted; and
// once the current matchday is over and calculated, the standings and the
// home count it, after a restart too; and the cup over since its final says
// that the competition is over, not the season.
#include "TourSupport.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SampleBackend/Replies.hpp"
#include "SampleBackend/State.hpp"

namespace drovo::tour {
namespace calculation_tour_detail {

struct Pill {
    std::string vote, fantasyVote;
};

// The list tab's players with their pills, by name, read row by row.
void readPills(const Screen& screen, std::map<std::string, Pill>& out) {
    std::string current;
    for (const auto& line : screen.shownLines()) {
        const Screen one{line};
        const auto texts = one.texts();
        if (texts.empty()) continue;
        if (line.find("PlayerNameLabel ") != std::string::npos) current = texts.front();
        else if (!current.empty() && line.find("#MatchDetailVerticalPillView.voteLabel ") != std::string::npos)
            out[current].vote = texts.front();
        else if (!current.empty() && line.find("#MatchDetailVerticalPillView.fantaVoteLabel ") != std::string::npos)
            out[current].fantasyVote = texts.front();
    }
}

double number(const std::string& text) {
    try {
        return std::stod(text);
    } catch (...) {
        ADD_FAILURE() << "not a number: \"" << text << "\"";
        return 0;
    }
}

const sample::FantasyMatch* matchOf(const sample::Competition& competition, int team, int day) {
    for (const auto& m : competition.matches)
        if (m.day == day && (m.teamA == team || m.teamB == team)) return &m;
    return nullptr;
}

// Demo FC's row of the standings: its games played.
std::string gamesOfDemoFC(const Screen& standings) {
    const auto names = standings.textsOf("RankingExtendedCell.name");
    const auto games = standings.textsOf("RankingExtendedCell.playedGames");
    for (std::size_t i = 0; i < names.size() && i < games.size(); ++i)
        if (names[i] == "Demo FC") return games[i];
    ADD_FAILURE() << "no Demo FC in the standings\n" << standings.text;
    return {};
}

// From the calculation list, a league day's detail: the list scrolled down until it shows the day.
Screen openDay(const std::function<Screen(const std::string&)>& run, int day) {
    const std::string label = std::to_string(day) + "ª giornata";
    auto days = run("wait 2");
    for (int i = 0; i < 12; ++i) {
        const auto shown = days.textsOf("CalculationCell.day");
        if (std::find(shown.begin(), shown.end(), label) != shown.end()) break;
        days = run("scroll CalculationController.tableView 250");
    }
    run("tap " + label);
    return run("wait 2");
}

} // namespace calculation_tour_detail

using calculation_tour_detail::gamesOfDemoFC;
using calculation_tour_detail::matchOf;
using calculation_tour_detail::number;
using calculation_tour_detail::openDay;
using calculation_tour_detail::Pill;
using calculation_tour_detail::readPills;

TEST_F(TourTest, APlayedMatchShowsTheGradesThatCountedAndACancelledDayIsNoLongerCounted) {
    const auto& season = backend().season();
    const auto& league = *season.league(7);
    const auto& championship = league.competitions.front();
    const int previous = sample::Season::currentDay - 1;
    const auto* match = matchOf(championship, 70, previous);
    ASSERT_TRUE(match);
    login();

    // The previous matchday's match, from the home's first card.
    const auto& rival = league.team(match->teamA == 70 ? match->teamB : match->teamA)->name;
    run("tap " + rival);
    run("wait 3");
    run("tap match_detail_list_tabbar_icon");
    auto list = run("wait 2");
    ASSERT_EQ(list.name(), "MatchDetailTabBarController") << list.text;
    std::map<std::string, Pill> pills;
    readPills(list, pills);
    // Down to the results in steps no taller than the screen, so no row goes by unread.
    auto scrolled = list;
    for (int i = 0; i < 10 && scrolled.textsOf("MatchDetailDoubleTeamFinalResultsCell.homePointsLabel").empty(); ++i) {
        scrolled = run("scroll MatchDetailListController.collectionView 400");
        readPills(scrolled, pills);
    }
    ASSERT_FALSE(scrolled.textsOf("MatchDetailDoubleTeamFinalResultsCell.homePointsLabel").empty()) << scrolled.text;
    const std::vector<std::string> totals{scrolled.textsOf("MatchDetailDoubleTeamFinalResultsCell.homePointsLabel").front(),
                                          scrolled.textsOf("MatchDetailDoubleTeamFinalResultsCell.awayPointsLabel").front()};
    int substitutions = 0;
    for (int side = 0; side < 2; ++side) {
        const auto lineup =
            sample::lineupFor(season, backend().state(), league, side == 0 ? match->teamA : match->teamB, previous);
        const auto fielded = season.fielded(lineup);
        std::set<int> counted;
        for (int id : lineup.starters) counted.insert(id);
        for (const auto& [out, in] : fielded.substitutions) counted.erase(out), counted.insert(in), ++substitutions;
        double shown = 0;
        for (const auto* list : {&lineup.starters, &lineup.bench})
            for (int id : *list) {
                const auto& player = *season.player(id);
                ASSERT_TRUE(pills.contains(player.name)) << player.name << " is not listed\n" << scrolled.text;
                const auto& pill = pills[player.name];
                const auto* grade = player.gradeOf(previous);
                // One who did not play has no grade: "-", never a 0.
                if (!grade || grade->minutes == 0) {
                    EXPECT_EQ(pill.vote, "-") << player.name;
                    EXPECT_EQ(pill.fantasyVote, "-") << player.name;
                    continue;
                }
                EXPECT_NE(pill.vote, "-") << player.name;
                if (counted.contains(id)) shown += number(pill.fantasyVote);
            }
        // The total the list shows is the grades it shows of the players who counted.
        EXPECT_NEAR(number(totals[static_cast<std::size_t>(side)]), shown, 0.01) << "side " << side;
    }
    EXPECT_GT(substitutions, 0) << "a starter who did not play gives his place to the bench";
    run("back");
    run("wait 1");

    // The current matchday's match has no grade yet.
    run("tap Calendario");
    run("wait 2");
    run("tap Demo FC");
    run("wait 3");
    run("tap match_detail_list_tabbar_icon");
    const auto future = run("wait 2");
    const auto votes = future.textsOf("MatchDetailVerticalPillView.voteLabel");
    EXPECT_GE(votes.size(), 11u) << future.text;
    for (const auto& vote : votes) EXPECT_EQ(vote, "-") << future.text;
    run("back");
    run("wait 1");

    // The current matchday is not over: its calculation is refused, with the reason.
    auto runLine = [this](const std::string& line) { return run(line); };
    openFromSideMenu("Calcolo giornate");
    auto day = openDay(runLine, sample::Season::currentDay);
    ASSERT_EQ(day.name(), "CalculationDetailController") << day.text;
    run("tap CalculationDetailController.calculateButton");
    day = run("wait 2");
    EXPECT_TRUE(day.shows("Le partite della giornata non sono ancora finite: potrai calcolarla al termine")) << day.text;
    EXPECT_FALSE(sample::roundCalculated(backend().state(), league, championship, sample::Season::currentDay));
    run("back");

    // The previous one is cancelled: it moves among the days to calculate, the standings leave it out.
    day = openDay(runLine, previous);
    ASSERT_EQ(day.name(), "CalculationDetailController") << day.text;
    EXPECT_TRUE(day.shows("Annulla calcolo")) << day.text;
    run("tap CalculationDetailController.calculateButton");
    run("wait 1");
    run("tap ConfirmPopup.accept");
    day = run("wait 3");
    EXPECT_FALSE(day.showsError()) << day.text;
    EXPECT_FALSE(sample::roundCalculated(backend().state(), league, championship, previous));
    run("back");
    auto days = run("wait 3");
    // Its row's icon is the one of a day to calculate.
    std::string icon;
    bool atRow = false;
    for (const auto& line : days.shownLines()) {
        if (line.find("#CalculationCell.day ") != std::string::npos)
            atRow = line.find("\"" + std::to_string(previous) + "ª giornata\"") != std::string::npos;
        else if (atRow && line.find("#CalculationCell.icon ") != std::string::npos) icon = line, atRow = false;
    }
    EXPECT_NE(icon.find("calculation_icon_enable"), std::string::npos) << days.text;
    run("back");
    run("wait 1");
    run("tap Classifica");
    EXPECT_EQ(gamesOfDemoFC(run("wait 2")), std::to_string(previous - 1));
}

// A back-end started when the current matchday's matches were over.
class CalculationTour : public TourTest {
protected:
    static sample::SampleBackend::Options matchesOver() {
        sample::SampleBackend::Options options;
        options.kickOffIn = -(sample::Season::liveMinutes + 15);
        return options;
    }
    CalculationTour() : TourTest(matchesOver()) {}
};

TEST_F(CalculationTour, TheCurrentMatchdayCalculatedOnceOverCountsInTheStandingsAfterARestart) {
    const auto& league = *backend().season().league(7);
    login();
    openFromSideMenu("Calcolo giornate");
    auto runLine = [this](const std::string& line) { return run(line); };
    auto day = openDay(runLine, sample::Season::currentDay);
    ASSERT_EQ(day.name(), "CalculationDetailController") << day.text;
    run("tap CalculationDetailController.calculateButton");
    day = run("wait 3");
    EXPECT_TRUE(day.shows("Giornata calcolata")) << day.text;
    EXPECT_TRUE(sample::roundCalculated(backend().state(), league, league.competitions.front(), sample::Season::currentDay));

    restart();
    auto home = run("wait 4");
    ASSERT_EQ(home.name(), "MainTabBarController") << home.text;
    EXPECT_EQ(home.textsOf("DashboardLegaHeaderView.games"), std::vector<std::string>{std::to_string(sample::Season::currentDay)})
        << home.text;
    EXPECT_FALSE(home.shows("Giornata da calcolare")) << home.text;
    run("tap Classifica");
    EXPECT_EQ(gamesOfDemoFC(run("wait 2")), std::to_string(sample::Season::currentDay));

    // The cup, over since its final, says so on the home: the competition is over, not the season.
    switchCompetition("Coppa Demo");
    run("tap Home");
    const auto cup = run("wait 3");
    EXPECT_TRUE(cup.shows("La competizione è finita: grazie per aver giocato!")) << cup.text;
    EXPECT_FALSE(cup.shows("La stagione è finita: grazie per aver giocato!")) << cup.text;
}

} // namespace drovo::tour
