// The demo season as a person meets it through the console: the five tabs
// show the demo league's teams, calendar, standings and videos, the home
// tab's last match opens on both line-ups, and the administrator's side-menu
// entries open on the league's data without an error.
#include "TourSupport.hpp"

#include <string>
#include <utility>
#include <vector>

namespace drovo::tour {
namespace season_tour_detail {

// A screen with the demo's data: the texts shown, no empty state, no error.
void expectFilled(const Screen& screen, const std::vector<std::string>& texts, const std::string& where) {
    EXPECT_FALSE(screen.showsError()) << where << "\n" << screen.text;
    EXPECT_FALSE(screen.hasView("EmptyTableView")) << where << "\n" << screen.text;
    for (const auto& id : screen.identifiers()) {
        const bool empty = id.ends_with(".noData") || id.ends_with(".emptyView");
        EXPECT_FALSE(empty) << where << ": " << id << "\n" << screen.text;
    }
    for (const auto& text : texts) EXPECT_TRUE(screen.shows(text)) << where << ": \"" << text << "\"\n" << screen.text;
}

} // namespace season_tour_detail

using season_tour_detail::expectFilled;

TEST_F(TourTest, TheFiveTabsAndTheLastMatchShowTheDemoSeason) {
    const auto* league = backend().season().league(7);
    ASSERT_TRUE(league);
    auto home = login();
    expectFilled(home, {"Lega Demo", "Campionato Demo", "Demo FC", "Giornata precedente"}, "home");

    // The previous matchday's match, with both line-ups the teams saved.
    const auto opponent = home.linesWith("#DashboardTwoTeamCell.rightTeam");
    ASSERT_EQ(opponent.size(), 1u) << home.text;
    const auto quote = opponent.front().find('"');
    ASSERT_NE(quote, std::string::npos) << opponent.front();
    const auto rival = opponent.front().substr(quote + 1, opponent.front().rfind('"') - quote - 1);
    run("tap " + rival);
    auto match = run("wait 3");
    EXPECT_EQ(match.name(), "MatchDetailTabBarController") << match.text;
    EXPECT_TRUE(match.shows(rival)) << match.text;
    EXPECT_FALSE(match.shows("Formazione non schierata")) << match.text;
    EXPECT_FALSE(match.showsError()) << match.text;
    run("back");
    run("wait 1");

    std::vector<std::string> names;
    for (const auto& team : league->teams) names.push_back(team.name);
    run("tap Squadre");
    expectFilled(run("wait 2"), names, "teams");

    run("tap Calendario");
    expectFilled(run("wait 2"), {"1ª giornata (1ª Serie A)", "Demo FC"}, "calendar");

    run("tap Classifica");
    expectFilled(run("wait 2"), {"Demo FC", "Atletico Bar Sport", "41", "1327"}, "standings");

    run("tap Video");
    expectFilled(run("wait 2"), {"Gol", "Highlights", "Interviste"}, "videos");
}

TEST_F(TourTest, TheAdministratorsSideMenuEntriesOpenOnTheLeague) {
    login();
    const std::vector<std::pair<std::string, std::string>> entries{
        {"Profilo lega", "LeagueProfileController"},     {"Partecipanti", "ParticipantsController"},
        {"Competizioni", "CompetitionsController"},      {"Svincolati", "PlayersListController"},
        {"Lista giocatori", "PlayersListController"},    {"Statistiche", "StatisticsMenuController"},
        {"Registro attività", "AdminLogController"},     {"Infermeria", "MedicalListController"},
        {"Calcolo giornate", "CalculationController"},   {"Formazioni", "SetLineupAdminController"},
    };
    for (const auto& [entry, screenName] : entries) {
        auto screen = openFromSideMenu(entry);
        EXPECT_EQ(screen.name(), screenName) << entry << "\n" << screen.text;
        expectFilled(screen, {}, entry);
        run("back");
        run("wait 1");
    }
}

} // namespace drovo::tour
