// The demo season as a person meets it through the console: the five tabs
// show the demo league's teams, calendar, standings and videos, the home
// tab's last match opens on both line-ups, the administrator's side-menu
// entries open on the league's data without an error, and the user's team,
// the honours, a player's card and a match of the calendar show the season,
// and a starter swapped in the line-up editor is still there after a restart.
#include "TourSupport.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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

// The texts of the shown lines carrying the identifier, in order.
std::vector<std::string> textsOf(const Screen& screen, const std::string& identifier) {
    std::vector<std::string> out;
    for (const auto& line : screen.linesWith("#" + identifier + " ")) {
        Screen one{line};
        for (auto& text : one.texts()) out.push_back(std::move(text));
    }
    return out;
}

// How many of the texts are among the names.
std::size_t countIn(const std::vector<std::string>& texts, const std::set<std::string>& names) {
    return static_cast<std::size_t>(std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return names.contains(t); }));
}

} // namespace season_tour_detail

using season_tour_detail::countIn;
using season_tour_detail::expectFilled;
using season_tour_detail::textsOf;

TEST_F(TourTest, TheFiveTabsAndTheLastMatchShowTheDemoSeason) {
    const auto* league = backend().season().league(7);
    ASSERT_TRUE(league);
    auto home = login();
    expectFilled(home, {"Lega Demo", "Campionato Demo", "Demo FC", "Giornata precedente"}, "home");

    // The previous matchday's match, with both line-ups the teams saved: the
    // first card (the current matchday's may show below it).
    const auto opponent = home.linesWith("#DashboardTwoTeamCell.rightTeam");
    ASSERT_FALSE(opponent.empty()) << home.text;
    ASSERT_LE(opponent.size(), 2u) << home.text;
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

    // The calendar opens on the current matchday (the first one's header is out of sight above it).
    run("tap Calendario");
    auto calendar = run("wait 2");
    expectFilled(calendar, {"20ª giornata (20ª Serie A)", "Demo FC"}, "calendar");
    EXPECT_FALSE(calendar.shows("1ª giornata (1ª Serie A)")) << calendar.text;

    run("tap Classifica");
    // The user's row: the points and fantasy points of the season's 4-3-3 line-ups.
    expectFilled(run("wait 2"), {"Demo FC", "Atletico Bar Sport", "28", "1245"}, "standings");

    run("tap Video");
    expectFilled(run("wait 2"), {"Gol", "Highlights", "Interviste"}, "videos");
}

TEST_F(TourTest, TheAdministratorsSideMenuEntriesOpenOnTheLeague) {
    login();
    const std::vector<std::pair<std::string, std::string>> entries{
        {"Profilo lega", "LeagueProfileController"},   {"Partecipanti", "ParticipantsController"},
        {"Competizioni", "CompetitionsController"},    {"Svincolati", "PlayersListController"},
        {"Lista giocatori", "PlayersListController"},  {"Statistiche", "StatisticsMenuController"},
        {"Registro attività", "AdminLogController"},   {"Infermeria", "MedicalListController"},
        {"Calcolo giornate", "CalculationController"}, {"Formazioni", "SetLineupAdminController"},
    };
    for (const auto& [entry, screenName] : entries) {
        auto screen = openFromSideMenu(entry);
        EXPECT_EQ(screen.name(), screenName) << entry << "\n" << screen.text;
        expectFilled(screen, {}, entry);
        run("back");
        run("wait 1");
    }
}

TEST_F(TourTest, TheTeamTheHonoursAPlayersCardAndACalendarMatchShowTheDemoSeason) {
    const auto& season = backend().season();
    const auto* league = season.league(7);
    ASSERT_TRUE(league);
    const sample::FantasyTeam* mine = nullptr;
    for (const auto& team : league->teams)
        if (team.name == "Demo FC") mine = &team;
    ASSERT_TRUE(mine);
    std::set<std::string> myPlayers, teamNames;
    for (int id : mine->roster)
        if (const auto* player = season.player(id)) myPlayers.insert(player->name);
    for (const auto& team : league->teams) teamNames.insert(team.name);
    login();

    // The user's own team: its header and its roster's players.
    run("tap Squadre");
    run("wait 2");
    run("tap Demo FC");
    auto team = run("wait 3");
    EXPECT_EQ(team.name(), "TeamDetailController") << team.text;
    expectFilled(team, {"Demo FC", std::to_string(mine->credits), "[Rosa]"}, "team");
    const auto rosterNames = textsOf(team, "TeamRosterCell.name");
    EXPECT_GE(rosterNames.size(), 3u) << team.text;
    EXPECT_EQ(countIn(rosterNames, myPlayers), rosterNames.size()) << "only the team's own players\n" << team.text;
    run("back");
    run("wait 1");

    // The standings, then the honours from the side menu's archive.
    run("tap Classifica");
    expectFilled(run("wait 2"), {"Demo FC", "Atletico Bar Sport"}, "standings");
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    run("scroll SideMenu.table 400");
    run("tap Albo d'oro");
    auto honours = run("wait 2");
    EXPECT_EQ(honours.name(), "HonoursListController") << honours.text;
    expectFilled(honours, {"Campionato Demo", "[Stagioni]", "Palmarès"}, "honours");
    const auto ranked = textsOf(honours, "HonoursListRankingsCell.team");
    EXPECT_GE(countIn(ranked, teamNames), 3u) << honours.text;
    EXPECT_EQ(countIn(ranked, teamNames), ranked.size()) << honours.text;
    run("back");
    run("wait 1");

    // A player's card from the players list: the season's name, club and quotation.
    auto list = openFromSideMenu("Lista giocatori");
    EXPECT_EQ(list.name(), "PlayersListController") << list.text;
    const auto listed = textsOf(list, "PlayersListCell.nameLabel");
    ASSERT_FALSE(listed.empty()) << list.text;
    // The first one listed who has played this season.
    const sample::Player* picked = nullptr;
    for (const auto& name : listed) {
        for (const auto& player : season.players())
            if (player.name == name && player.played() > 0) picked = &player;
        if (picked) break;
    }
    ASSERT_TRUE(picked) << list.text;
    run("tap " + picked->name);
    auto card = run("wait 3");
    EXPECT_EQ(card.name(), "PlayerDetailController") << card.text;
    expectFilled(card, {picked->name, season.club(picked->clubId)->name, std::to_string(picked->quotation)}, "player card");
    // The season's figures: the matchdays played, and the charts drawn rather than their "no data" line.
    EXPECT_EQ(textsOf(card, "PlayerDetail.played"), std::vector<std::string>{std::to_string(picked->played())}) << card.text;
    EXPECT_FALSE(card.shows("Nessun dato disponibile")) << card.text;
    EXPECT_TRUE(card.hasView("PlayerDetailBarChartCell")) << card.text;
    run("back");
    run("wait 1");
    run("back");
    run("wait 1");

    // The user's match on the calendar: both teams, then the players on the
    // pitch and in the list, the user's side from the team's roster.
    run("tap Calendario");
    run("wait 2");
    run("tap Demo FC");
    auto pitch = run("wait 3");
    EXPECT_EQ(pitch.name(), "MatchDetailTabBarController") << pitch.text;
    const auto home = textsOf(pitch, "MatchDetailDoubleTeamHeaderCell.homeName");
    const auto away = textsOf(pitch, "MatchDetailDoubleTeamHeaderCell.awayName");
    ASSERT_EQ(home.size(), 1u) << pitch.text;
    ASSERT_EQ(away.size(), 1u) << pitch.text;
    EXPECT_TRUE(home.front() == "Demo FC" || away.front() == "Demo FC") << pitch.text;
    EXPECT_TRUE(teamNames.contains(home.front()) && teamNames.contains(away.front())) << pitch.text;
    expectFilled(pitch, {}, "match pitch");
    EXPECT_FALSE(pitch.shows("Formazione non schierata")) << pitch.text;
    const auto onPitch = textsOf(pitch, "MatchDetailFieldPlayerCell.playerNameLabel");
    EXPECT_GE(countIn(onPitch, myPlayers), 5u) << pitch.text;

    run("tap match_detail_list_tabbar_icon");
    auto rows = run("wait 2");
    EXPECT_EQ(rows.name(), "MatchDetailTabBarController") << rows.text;
    expectFilled(rows, {home.front(), away.front()}, "match list");
    const auto side = home.front() == "Demo FC" ? "MatchDetailListDoublePlayerCell.homePlayerNameLabel"
                                                : "MatchDetailListDoublePlayerCell.awayPlayerNameLabel";
    const auto listedMine = textsOf(rows, side);
    EXPECT_GE(listedMine.size(), 2u) << rows.text;
    EXPECT_EQ(countIn(listedMine, myPlayers), listedMine.size()) << rows.text;
}

TEST_F(TourTest, AStarterSwappedInTheLineupEditorIsThereAfterARestart) {
    login();
    auto openEditor = [this] {
        run("scroll DashboardController.collectionView 300");
        run("wait 1");
        run("tap Schiera la formazione");
        auto editor = run("wait 3");
        EXPECT_EQ(editor.name(), "SetLineupController") << editor.text;
        expectFilled(editor, {"Demo FC", "Campionato Demo"}, "line-up editor");
        return editor;
    };
    const auto before = textsOf(openEditor(), "SetLineupFieldPlayerCell.name");
    ASSERT_GE(before.size(), 11u);
    const std::set<std::string> starters(before.begin(), before.begin() + 11);

    // The second starter (a defender behind the keeper) goes out for the first
    // player the editor offers in that place.
    const auto out = before[1];
    run("tap " + out);
    auto choices = run("wait 2");
    // The chooser rises as a sheet over the editor.
    EXPECT_EQ(choices.name(), "BottomSheetController") << choices.text;
    EXPECT_NE(choices.text.find("SetLineupChoosePlayerController.collectionView"), std::string::npos) << choices.text;
    const auto offered = textsOf(choices, "SetLineupChoosePlayerCell.name");
    ASSERT_FALSE(offered.empty()) << choices.text;
    const auto in = offered.front();
    EXPECT_FALSE(starters.contains(in)) << in;
    run("tap " + in);
    auto edited = run("wait 2");
    auto pitch = textsOf(edited, "SetLineupFieldPlayerCell.name");
    EXPECT_NE(std::find(pitch.begin(), pitch.end(), in), pitch.end()) << edited.text;
    EXPECT_EQ(std::find(pitch.begin(), pitch.end(), out), pitch.end()) << edited.text;

    run("tap Salva formazione");
    run("wait 2");
    run("tap SetLineupSaveOptionsController.saveButton");
    EXPECT_FALSE(run("wait 3").shows("Errore")) << program().transcript();

    // The back-end keeps it for the matchday: the incoming player among the starters, the outgoing one not.
    const auto& season = backend().season();
    int teamId = 0, inId = 0, outId = 0;
    for (const auto& team : season.league(7)->teams) {
        if (team.name != "Demo FC") continue;
        teamId = team.id;
        for (int id : team.roster) {
            const auto* player = season.player(id);
            if (player && player->name == in) inId = id;
            if (player && player->name == out) outId = id;
        }
    }
    ASSERT_TRUE(inId && outId) << in << " / " << out;
    const auto saved = backend().state().get(nlohmann::json::json_pointer(
        "/lineups/7/" + std::to_string(teamId) + "/" + std::to_string(sample::Season::currentDay) + "/titolari"));
    ASSERT_TRUE(saved.is_array()) << backend().state().snapshot().dump();
    auto holds = [&saved](int id) {
        for (const auto& entry : saved)
            if ((entry.is_number() && entry.get<int>() == id) ||
                (entry.is_string() && entry.get<std::string>() == std::to_string(id)))
                return true;
        return false;
    };
    EXPECT_TRUE(holds(inId)) << saved.dump();
    EXPECT_FALSE(holds(outId)) << saved.dump();

    // A new run of the program on the same data loads the saved line-up.
    restart();
    auto home = run("wait 4");
    EXPECT_EQ(home.name(), "MainTabBarController") << home.text;
    const auto after = textsOf(openEditor(), "SetLineupFieldPlayerCell.name");
    EXPECT_NE(std::find(after.begin(), after.end(), in), after.end()) << in;
    EXPECT_EQ(std::find(after.begin(), after.end(), out), after.end()) << out;
}

} // namespace drovo::tour
