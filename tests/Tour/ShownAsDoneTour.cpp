// What the program shows follows what was done, read where a person looks:
// the open league entered and its team form left, the next start asks for the
// team again (no ready-made team of someone else's figures); the hall of
// fame's page names no cup winner while the final waits for its calculation;
// the activity log dates a post at its own time; the home's countdown reads
// no time once the deadline has passed; a message whose send reply is spoiled
// keeps the time it was written at; the showcase's ages narrow the leagues;
// the probable line-ups give each player his own chance of playing; and the
// plain member's account plays its own team, without an administrator's
// entries, while the demo user's session and team stay the demo user's.
#include "FaultProxy.hpp"
#include "TourSupport.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/Replies.hpp"
#include "SampleBackend/State.hpp"

namespace drovo::tour {
namespace shown_as_done_tour {

// The first number in a text ("36 anni" → 36); -1 for none.
int firstNumber(const std::string& text) {
    std::smatch found;
    return std::regex_search(text, found, std::regex(R"(\d+)")) ? std::stoi(found[0]) : -1;
}

// A countdown below zero as the program formats one ("-20m -52s"), anywhere in the dump, hidden lines too.
bool holdsNegativeTime(const std::string& dump) { return std::regex_search(dump, std::regex(R"("-\d+[hms])")); }

// Opens the side menu's entry, scrolling down to it.
Screen openFromMenu(const std::function<Screen(const std::string&)>& run, const std::string& entry) {
    Screen menu = run("tap MainTabBar.sideMenu");
    menu = run("wait 1");
    for (int i = 0; i < 8 && !menu.shows(entry); ++i) menu = run("scroll SideMenu.table 250");
    EXPECT_TRUE(menu.shows(entry)) << menu.text;
    run("tap " + entry);
    return run("wait 2");
}

// The side menu's entries, down to its foot.
std::set<std::string> sideMenuOf(const std::function<Screen(const std::string&)>& run) {
    run("tap MainTabBar.sideMenu");
    std::set<std::string> out;
    for (const auto& screen : {run("wait 1"), run("scroll SideMenu.table 2000")})
        for (const auto& title : screen.textsOf("SideMenuCell.title")) out.insert(title);
    run("back");
    run("wait 1");
    return out;
}

} // namespace shown_as_done_tour

using namespace shown_as_done_tour;

TEST_F(TourTest, TheOpenLeaguesTeamFormLeftAsksForTheTeamAgainUntilItIsCreated) {
    login();
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    run("tap SideMenu.addLeague");
    run("wait 2");
    run("tap JoinLeague.enter");
    run("wait 2");
    run("tap JoinChoice.private");
    run("wait 2");
    run("type EnterLeagueInvite.code APERTA0011");
    run("tap EnterLeagueInvite.proceed");
    Screen form = run("wait 4");
    ASSERT_EQ(form.name(), "CreateTeamController") << form.text;
    // The form offers no way back: it is left without creating the team only
    // by ending the program.
    EXPECT_NE(runExpectingError("back").text.find("no way back"), std::string::npos);
    EXPECT_EQ(run("wait 2").name(), "CreateTeamController");

    // The next start lands in the open league with no team of the user's: the
    // home asks to complete it, and shows no other team's figures as the user's.
    restart();
    Screen home = run("wait 6");
    ASSERT_EQ(home.name(), "MainTabBarController") << home.text;
    EXPECT_TRUE(home.shows("Campionato Aperto")) << home.text;
    EXPECT_TRUE(home.shows("Completa la tua squadra")) << home.text;
    const auto& demoFC = backend().season().league(7)->teams.front();
    EXPECT_FALSE(home.shows(demoFC.name)) << home.text;
    EXPECT_FALSE(home.shows("Aperta FC")) << home.text;
    // A seat nobody has made a team of has played nothing: no results, no place, no shirt.
    for (const char* figure : {"totalPoints", "games", "standingsPoints"})
        EXPECT_EQ(home.textsOf(std::string("DashboardLegaHeaderView.") + figure), std::vector<std::string>{"0"}) << figure << "\n"
                                                                                                                 << home.text;
    EXPECT_EQ(home.textsOf("DashboardLegaHeaderView.standings"), std::vector<std::string>{"-"}) << home.text;

    // Its button opens the team's form again; created there, the team is the one the user named.
    run("tap Completa la tua squadra");
    form = run("wait 3");
    ASSERT_EQ(form.name(), "CreateTeamController") << form.text;
    run("type CreateTeamController.teamName.field Nuova Squadra");
    run("type CreateTeamController.coachName.field Nuovo Mister");
    run("tap CreateTeamController.proceed");
    run("wait 4");
    for (int i = 0; i < 4 && run("dump").name() != "MainTabBarController"; ++i) run("back");
    restart();
    home = run("wait 6");
    ASSERT_EQ(home.name(), "MainTabBarController") << home.text;
    EXPECT_TRUE(home.shows("Nuova Squadra")) << home.text;
    EXPECT_FALSE(home.shows("Completa la tua squadra")) << home.text;
    // A team made now has played nothing: no place, no figures, and no last match (its seat
    // rested on the matchdays before it).
    EXPECT_EQ(home.textsOf("DashboardLegaHeaderView.standings"), std::vector<std::string>{"-"}) << home.text;
    for (const char* figure : {"totalPoints", "games", "standingsPoints"})
        EXPECT_EQ(home.textsOf(std::string("DashboardLegaHeaderView.") + figure), std::vector<std::string>{"0"}) << figure << "\n"
                                                                                                                 << home.text;
    EXPECT_TRUE(home.linesWith("#DashboardTwoTeamCell.result ").empty()) << "no result of a match it never played\n" << home.text;
    EXPECT_TRUE(home.shows("In questa giornata la tua squadra riposa")) << home.text;
    // The standings agree: the new team stands last, without a place.
    run("tap Classifica");
    const auto standings = run("wait 3");
    const auto places = standings.textsOf("RankingExtendedCell.position");
    ASSERT_EQ(places.size(), 8u) << standings.text;
    EXPECT_EQ(places.back(), "-") << standings.text;
    EXPECT_EQ(std::count(places.begin(), places.end(), "-"), 1) << standings.text;
    EXPECT_EQ(std::count(places.begin(), places.end(), "0"), 0) << standings.text;
}

TEST_F(TourTest, TheHallOfFamesPageNamesNoCupWinnerWhileTheFinalWaitsForItsCalculation) {
    const auto& league = *backend().season().league(7);
    const auto& cup = league.competitions.at(1);
    const auto winner = sample::calculatedCompetition(backend().season(), backend().state(), league, cup).winner;
    ASSERT_NE(winner, 0);
    const auto winnerName = league.team(winner)->name;
    // The administrator cancelled the final's calculation.
    backend().state().change([&](nlohmann::json& doc) {
        doc["cancelled"]["7"][std::to_string(cup.id)] = nlohmann::json::array({static_cast<int>(cup.roundDays.size())});
    });
    login();
    switchCompetition(cup.name);
    run("tap Home");
    // The home names no winner of the cup.
    const auto home = run("wait 3");
    if (winner != league.userTeamId) {
        EXPECT_FALSE(home.shows(winnerName)) << home.text;
    }

    auto runLine = [this](const std::string& line) { return run(line); };
    openFromMenu(runLine, "Albo d'oro");
    run("tap HonoursListController.addHonourListButton");
    const auto page = run("wait 3");
    ASSERT_EQ(page.name(), "WebViewController") << page.text;
    const auto drawn = page.linesWith("WebPageView");
    ASSERT_EQ(drawn.size(), 1u) << page.text;
    EXPECT_NE(drawn.front().find(cup.name + ": in corso"), std::string::npos) << page.text;
    EXPECT_EQ(drawn.front().find(winnerName), std::string::npos) << page.text;
}

TEST_F(TourTest, TheActivityLogDatesAPostAtTheTimeItWasMade) {
    login();
    auto runLine = [this](const std::string& line) { return run(line); };
    openFromMenu(runLine, "Comunicazioni");
    run("tap Communications.new");
    run("wait 2");
    run("type CommunicationNew.title Orari del mercato");
    run("type CommunicationNew.text Il mercato apre lunedì");
    run("tap CommunicationNew.save");
    run("wait 3");
    const auto posts = backend().state().get(nlohmann::json::json_pointer("/communications/7"), nlohmann::json::array());
    ASSERT_EQ(posts.size(), 1u) << posts.dump();
    const auto posted = posts[0].value("data", std::string());
    ASSERT_GE(posted.size(), 16u);
    for (int i = 0; i < 3 && run("dump").name() != "MainTabBarController"; ++i) run("back");

    auto log = openFromMenu(runLine, "Registro attività");
    ASSERT_EQ(log.name(), "AdminLogController") << log.text;
    // The post's row, wherever the list shows it.
    std::string hour;
    for (int i = 0; i < 12 && hour.empty(); ++i) {
        std::string last;
        for (const auto& line : log.shownLines()) {
            const Screen one{line};
            const auto texts = one.texts();
            if (texts.empty()) continue;
            if (line.find("#AdminLogEventCell.hour ") != std::string::npos) last = texts.front();
            if (line.find("Comunicazione pubblicata: Orari del mercato") != std::string::npos) hour = last;
        }
        if (hour.empty()) log = run("scroll AdminLog.table 400");
    }
    EXPECT_EQ(hour, posted.substr(11, 5)) << log.text;
}

// A back-end started five minutes after the current matchday's kick-off.
class UnderWayTour : public TourTest {
protected:
    static sample::SampleBackend::Options underWay() {
        sample::SampleBackend::Options options;
        options.kickOffIn = -5;
        return options;
    }
    UnderWayTour() : TourTest(underWay()) {}
};

TEST_F(UnderWayTour, TheHomesCardReadsNoCountdownOnceTheDeadlineHasPassed) {
    auto home = login();
    home = run("wait 2");
    // The card's countdown, hidden, holds no time either.
    const auto at = home.text.find("#DashboardTwoTeamCell.timer ");
    ASSERT_NE(at, std::string::npos) << home.text;
    const auto line = home.text.substr(at, home.text.find('\n', at) - at);
    EXPECT_EQ(line.find('"'), std::string::npos) << line;
    EXPECT_FALSE(holdsNegativeTime(home.text)) << home.text;
    home = run("wait 30");
    EXPECT_FALSE(holdsNegativeTime(home.text)) << home.text;
}

// The chat through a network that spoils the reply of a send.
class SpoiledSendTour : public TourTest {
protected:
    SpoiledSendTour() : proxy_(backend().server().port(), FaultProxy::Options{}) {
        auto configuration = backend().configurationJson();
        const auto from = backend().base(), to = proxy_.base();
        for (auto at = configuration.find(from); at != std::string::npos; at = configuration.find(from, at + to.size()))
            configuration.replace(at, from.size(), to);
        std::ofstream(configFile()) << configuration;
    }
    FaultProxy proxy_;
};

TEST_F(SpoiledSendTour, AMessageWhoseSendReplyIsSpoiledKeepsTheTimeItWasWrittenAt) {
    login();
    const auto& league = backend().season().leagues().front();
    run("tap MainTabBar.chat");
    waitFor(league.name, 10);
    run("tap " + league.name);
    run("wait 2");
    proxy_.spoilNext("/chat/v1/messages/send", Fault::wrongShape);
    run("type ChannelChat.text Chi gioca in porta?");
    run("tap ChannelChat.send");
    const auto sent = run("wait 2");
    EXPECT_TRUE(sent.shows("Chi gioca in porta?")) << sent.text;
    EXPECT_EQ(sent.text.find("1970"), std::string::npos) << sent.text;
    EXPECT_EQ(sent.text.find("01/01/70"), std::string::npos) << sent.text << proxy_.faultLog();
    EXPECT_NE(proxy_.faultLog().find("messages/send"), std::string::npos) << proxy_.faultLog();
}

TEST_F(TourTest, TheShowcasesAgesKeepOnlyTheLeaguesOfThoseAges) {
    login();
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    run("tap SideMenu.addLeague");
    run("wait 2");
    run("tap JoinLeague.enter");
    run("wait 2");
    run("tap JoinChoice.public");
    run("wait 3");
    run("tap LeagueShowcaseTutorial.confirm");
    Screen list = run("wait 2");
    ASSERT_EQ(list.name(), "LeaguesShowcaseListController") << list.text;
    EXPECT_EQ(list.textsOf("LeaguesShowcaseListCell.title").size(), 5u) << list.text;

    run("tap LeaguesShowcaseList.filter");
    run("wait 2");
    // The ages stand under the wrapped chips' sections: scrolled into view first.
    run("scroll LeaguesShowcaseFilter.scroll 2000");
    run("drag LeaguesShowcaseFilter.ageSlider@lower 200 0");
    const auto filter = run("wait 1");
    const auto shownMin = filter.textsOf("LeaguesShowcaseFilter.minAge");
    ASSERT_EQ(shownMin.size(), 1u) << filter.text;
    const int youngest = firstNumber(shownMin.front());
    ASSERT_GT(youngest, 45) << filter.text;
    run("tap LeaguesShowcaseFilter.done");
    list = run("wait 3");
    // The showcase's leagues and their oldest players' ages.
    const std::vector<std::pair<std::string, int>> oldest{{"Lega Aperta", 70},
                                                          {"Lega Aperta del Lunedì", 45},
                                                          {"Velandra Milano", 50},
                                                          {"Torneo del Golfo", 35},
                                                          {"Fanta Torino", 99}};
    std::vector<std::string> expected;
    for (const auto& [name, age] : oldest)
        if (age >= youngest) expected.push_back(name);
    EXPECT_EQ(list.textsOf("LeaguesShowcaseListCell.title"), expected) << list.text;
}

TEST_F(TourTest, TheProbableLineupsGiveEachPlayerHisOwnChance) {
    login();
    Screen home = run("dump");
    for (int i = 0; i < 4 && !home.shows("Prossima giornata"); ++i) home = run("scroll DashboardController.collectionView 300");
    run("tap Prossima giornata");
    run("wait 2");
    run("tap Probabili");
    Screen probable = run("wait 3");
    ASSERT_EQ(probable.name(), "ProbableLineupsController") << probable.text;

    const auto& season = backend().season();
    std::set<std::string> percentages;
    int read = 0;
    for (int step = 0; step < 4; ++step) {
        for (const char* side : {"home", "away"}) {
            const auto names = probable.textsOf(std::string("ProbableLineupsPlayersCell.") + side + "PlayerNameLabel");
            const auto shares = probable.textsOf(std::string("ProbableLineupsPlayersCell.") + side + "PlayerPercentageLabel");
            ASSERT_EQ(names.size(), shares.size()) << probable.text;
            for (std::size_t i = 0; i < names.size(); ++i) {
                // The player of that name, among the season's, whose chance it is.
                bool his = false;
                for (const auto& p : season.players())
                    if ((p.name == names[i] || p.shortName == names[i]) &&
                        shares[i] == std::to_string(sample::playingChance(p, sample::Season::currentDay + 1)) + "%")
                        his = true;
                EXPECT_TRUE(his) << names[i] << " " << shares[i];
                percentages.insert(shares[i]);
                ++read;
            }
        }
        probable = run("scroll ProbableLineups.collectionView 300");
    }
    EXPECT_GT(read, 10) << probable.text;
    EXPECT_GT(percentages.size(), 3u) << "not one figure for every starter and one for every substitute";
}

TEST_F(TourTest, ThePlainMemberPlaysItsOwnTeamWithoutTheAdministratorsEntries) {
    const auto& league = *backend().season().league(7);
    const auto& memberTeam = *league.team(sample::Season::memberTeamId);
    auto runLine = [this](const std::string& line) { return run(line); };
    start();
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::memberUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::memberPassword);
    run("tap Login.login");
    Screen home = run("wait 4");
    ASSERT_EQ(home.name(), "MainTabBarController") << home.text;
    EXPECT_TRUE(home.shows("Lega Demo")) << home.text;
    EXPECT_TRUE(home.shows(memberTeam.name)) << home.text;
    EXPECT_FALSE(home.shows(league.teams.front().name + " ")) << home.text;
    const auto entries = sideMenuOf(runLine);
    EXPECT_TRUE(entries.contains("Mercati")) << ::testing::PrintToString(entries);
    for (const char* administrators : {"Calcolo giornate", "Penalizzazioni", "Crediti"})
        EXPECT_FALSE(entries.contains(administrators)) << administrators;

    // The demo user, on a device of its own, plays its own team as the administrator.
    program().quit();
    std::filesystem::remove_all(dataFolder());
    start();
    login();
    home = run("wait 2");
    EXPECT_TRUE(home.shows(league.teams.front().name)) << home.text;
    EXPECT_TRUE(sideMenuOf(runLine).contains("Calcolo giornate"));
}

TEST_F(TourTest, TheFriendsLeaguesDivisionsPageListsItsTwoDivisions) {
    login();
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    run("tap SideMenu.chevron");
    run("wait 1");
    run("tap Lega Amici");
    run("wait 5");
    auto runLine = [this](const std::string& line) { return run(line); };
    const auto page = openFromMenu(runLine, "Divisioni");
    ASSERT_EQ(page.name(), "WebViewController") << page.text;
    const auto drawn = page.linesWith("WebPageView");
    ASSERT_EQ(drawn.size(), 1u) << page.text;
    EXPECT_NE(drawn.front().find("Divisione A"), std::string::npos) << page.text;
    EXPECT_NE(drawn.front().find("Divisione B"), std::string::npos) << page.text;
}

} // namespace drovo::tour
