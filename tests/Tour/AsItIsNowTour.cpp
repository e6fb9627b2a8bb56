// What a person reads is the data as it is now, and a failure is told where it
// can be read: a failed league switch on the side menu itself; the cup's
// winner on the home as on the site; each account's infirmary with its own
// players in each list; a club's probable line-up naming each player once; and
// the token market's exclusions each labelled with what its box holds.
#include "TourSupport.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "SampleBackend/Markets.hpp"
#include "SampleBackend/Replies.hpp"

namespace drovo::tour {
namespace as_it_is_now_tour {

constexpr const char* cannotConnect = "Impossibile connettersi al server.";

// The top of the frame on the line ("Cell (0 540; 390 48)" → 540); -1 for none.
double frameTop(const std::string& line) {
    static const std::regex frame(R"(\(-?[0-9.]+ (-?[0-9.]+);)");
    std::smatch found;
    return std::regex_search(line, found, frame) ? std::stod(found[1]) : -1;
}

// The infirmary's three lists, as the person reads them: each filter tapped, its rows' names.
std::map<std::string, std::vector<std::string>> infirmaryLists(const std::function<Screen(const std::string&)>& run) {
    std::map<std::string, std::vector<std::string>> lists;
    for (const char* filter : {"MedicalList.unavailableButton", "MedicalList.indoubtButton", "MedicalList.bannedButton"}) {
        run(std::string("tap ") + filter);
        Screen screen = run("wait 1");
        std::set<std::string> seen;
        for (int page = 0; page < 6; ++page) {
            for (const auto& name : screen.textsOf("MedicalListCell.titleLabel"))
                if (seen.insert(name).second) lists[filter].push_back(name);
            screen = run("scroll MedicalList.tableView 300");
        }
        run("scroll MedicalList.tableView -3000");
    }
    return lists;
}

// Whether a shown line inside the view of the first line holding `ancestor`
// (the lines nested under it, two spaces a level) holds the text in quotes.
bool shownInside(const Screen& screen, const std::string& ancestor, const std::string& text) {
    const auto lines = screen.shownLines();
    auto indent = [](const std::string& line) { return line.find_first_not_of(' '); };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(ancestor) == std::string::npos) continue;
        for (std::size_t j = i + 1; j < lines.size() && indent(lines[j]) > indent(lines[i]); ++j)
            if (lines[j].find("\"" + text + "\"") != std::string::npos) return true;
        return false;
    }
    return false;
}

} // namespace as_it_is_now_tour

using namespace as_it_is_now_tour;

// The back-end gone while the side menu lists the leagues: the switch's
// failure is told on the panel, which stays open on its list, readable above
// it (under it only a sliver of the toast would show).
TEST_F(TourTest, AFailedLeagueSwitchIsToldOnTheSideMenuItself) {
    login();
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    Screen menu = run("tap SideMenu.chevron");
    menu = run("wait 1");
    ASSERT_TRUE(menu.shows("Lega Amici")) << menu.text;
    backend().stop();
    run("tap Lega Amici");
    Screen told = run("wait 1");
    for (int i = 0; i < 10 && !told.shows(cannotConnect); ++i) told = run("wait 1");
    EXPECT_EQ(told.name(), "SideMenuController") << told.text;
    EXPECT_TRUE(told.shows(cannotConnect)) << told.text;
    // Drawn on the panel's own view, above the league list, not on the screen beneath the panel.
    EXPECT_TRUE(shownInside(told, "#SideMenu.root ", cannotConnect)) << told.text;
    EXPECT_TRUE(told.shows("Lega Amici")) << "still on the league list\n" << told.text;
}

// The cup finished with its final calculated: the home names the winner the
// calculated results give, as the site's hall of fame does, and no longer
// waits for one.
TEST_F(TourTest, TheCupsWinnerOnTheHomeIsTheOneOfItsCalculatedResults) {
    const auto& league = *backend().season().league(7);
    const auto& cup = league.competitions.at(1);
    const auto winner = sample::calculatedCompetition(backend().season(), backend().state(), league, cup).winner;
    ASSERT_NE(winner, 0);
    const auto& winnerName = league.team(winner)->name;
    login();
    switchCompetition(cup.name);
    run("tap Home");
    Screen home = run("wait 3");
    std::vector<std::string> named;
    for (int step = 0; step < 6 && named.empty(); ++step) {
        named = home.textsOf("DashboardCompetitionWinCell.team");
        if (named.empty()) home = run("scroll DashboardController.collectionView 300");
    }
    EXPECT_EQ(named, std::vector<std::string>{winnerName}) << home.text;
    EXPECT_FALSE(home.shows("In attesa del vincitore")) << home.text;
}

// Each account's infirmary lists players of its own roster, in each of its three lists.
TEST_F(TourTest, EachAccountsInfirmaryListsItsOwnPlayersInEveryList) {
    const auto& season = backend().season();
    const auto& league = *season.league(7);
    // The roster as the back-end holds it now (the markets' moves included).
    auto rosterNames = [&](int teamId) {
        const sample::MarketBook book(season, league, backend().state().snapshot(), backend().marketAnchor(), true);
        std::set<std::string> names;
        for (int id : book.roster(teamId)) names.insert(season.player(id)->name);
        return names;
    };
    auto runLine = [this](const std::string& line) { return run(line); };
    struct Account {
        const char* username;
        const char* password;
        int team;
    };
    const Account accounts[] = {
        {sample::SampleBackend::demoUsername, sample::SampleBackend::demoPassword, league.userTeamId},
        {sample::SampleBackend::memberUsername, sample::SampleBackend::memberPassword, sample::Season::memberTeamId}};
    for (const auto& account : accounts) {
        SCOPED_TRACE(account.username);
        start();
        run("wait 4");
        run("tap OnBoardingChoice.login");
        run("wait 1");
        run(std::string("type Login.username.field ") + account.username);
        run(std::string("type Login.password.field ") + account.password);
        run("tap Login.login");
        ASSERT_EQ(run("wait 4").name(), "MainTabBarController");
        const Screen medical = openFromSideMenu("Infermeria");
        ASSERT_EQ(medical.name(), "MedicalListController") << medical.text;
        const auto own = rosterNames(account.team);
        for (const auto& [filter, names] : infirmaryLists(runLine)) {
            EXPECT_FALSE(names.empty()) << filter << " lists nobody";
            for (const auto& name : names) EXPECT_TRUE(own.contains(name)) << filter << ": " << name << " is not on the roster";
        }
        ASSERT_TRUE(program().quit()) << program().transcript();
        std::filesystem::remove_all(dataFolder());
    }
}

// A club's probable line-up names each of its players once: the first
// match of the next matchday, its home side read down to the last substitute.
TEST_F(TourTest, AProbableLineupNamesEachPlayerOnce) {
    login();
    Screen home = run("dump");
    for (int i = 0; i < 4 && !home.shows("Prossima giornata"); ++i) home = run("scroll DashboardController.collectionView 300");
    run("tap Prossima giornata");
    run("wait 2");
    run("tap Probabili");
    Screen probable = run("wait 3");
    ASSERT_EQ(probable.name(), "ProbableLineupsController") << probable.text;
    const auto club = probable.textsOf("ProbableLineupsPlayersHeader.homeTeamLabel");
    ASSERT_EQ(club.size(), 1u) << probable.text;

    // Row by row, by the row's place in the list, as the list scrolls.
    std::map<double, std::string> rows;
    for (int step = 0; step < 8; ++step) {
        const auto lines = probable.shownLines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find("ProbableLineupsPlayersCell (") == std::string::npos) continue;
            const double top = frameTop(lines[i]);
            for (std::size_t j = i + 1; j < lines.size() && lines[j].find("ProbableLineupsPlayersCell (") == std::string::npos;
                 ++j)
                if (lines[j].find("#ProbableLineupsPlayersCell.homePlayerNameLabel ") != std::string::npos) {
                    const auto texts = Screen{lines[j]}.texts();
                    if (!texts.empty()) rows[top] = texts.front();
                    break;
                }
        }
        probable = run("scroll ProbableLineups.collectionView 300");
    }
    int squad = 0;
    for (const auto& c : backend().season().clubs())
        if (c.name == club.front())
            for (const auto& p : backend().season().players()) squad += p.clubId == c.id;
    EXPECT_EQ(static_cast<int>(rows.size()), squad) << "every player of " << club.front() << " read";
    std::map<std::string, int> times;
    for (const auto& [top, name] : rows) ++times[name];
    for (const auto& [name, count] : times) EXPECT_EQ(count, 1) << name << " at " << club.front();
}

// The token market's wizard, its page of exclusions: each box says what it
// holds (a quotation, a value), and the specific players have their own row,
// with how many are chosen.
TEST_F(TourTest, TheTokenMarketsExclusionsSayWhatEachBoxHolds) {
    login();
    openFromSideMenu("Mercati");
    waitFor("Mercato di settembre", 10);
    run("tap MarketsListToolbar.scheduledItem");
    Screen list = waitFor("Gettoni di febbraio", 5);
    for (int step = 0; step < 4 && !list.shows("Gettoni di febbraio"); ++step)
        list = run("scroll MarketsList.collectionView 450");
    run("tap MarketsListCell.moreButton@Gettoni di febbraio");
    run("wait 1");
    run("tap Modifica");
    Screen wizard = run("wait 3");
    ASSERT_EQ(wizard.name(), "MarketsCreateWizardController") << wizard.text;
    run("tap Avanti");
    wizard = run("wait 2");
    for (int step = 0; step < 6 && wizard.linesWith("#MarketsCreateWizardPlayersToExcludeCell.").empty(); ++step)
        wizard = run("scroll MarketsCreateWizardController.collectionView 300");
    const std::string cell = "MarketsCreateWizardPlayersToExcludeCell.";
    EXPECT_EQ(wizard.textsOf(cell + "firstCheckBoxTitle"), std::vector<std::string>{"Escludi per quotazione"}) << wizard.text;
    EXPECT_EQ(wizard.textsOf(cell + "secondCheckBoxTitle"), std::vector<std::string>{"Escludi per valore"}) << wizard.text;
    EXPECT_EQ(wizard.textsOf(cell + "excludeSpecificPlayerLabel"), std::vector<std::string>{"Giocatori specifici esclusi"})
        << wizard.text;
    // Nothing of the specific players is said by a box's title.
    for (const auto& title : {cell + "firstCheckBoxTitle", cell + "secondCheckBoxTitle"})
        for (const auto& text : wizard.textsOf(title)) EXPECT_EQ(text.find("specifici"), std::string::npos) << text;
}

} // namespace drovo::tour
