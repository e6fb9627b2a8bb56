// The demo's data as a person reads it: the under-21 badge only on the young,
// the standard hub's top players from the market's free agents, a passphrase
// that reads back, a renamed user who signs in with the new name and
// password, and a what-if whose total leaves out the player switched off.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "MarketsTourSupport.hpp"

namespace drovo::tour {
namespace demo_data_tour {

class DemoDataTour : public MarketsTourTest {
protected:
    const sample::Player& player(int id) { return *backend().season().player(id); }
    // The free agents the hub lists first for each role: the best quoted.
    std::vector<int> bestFreeAgents() {
        std::vector<int> out;
        for (const char* role : {"P", "D", "C", "A"}) {
            int best = 0;
            for (int id : book().freeAgents())
                if (player(id).classicRole == role && (!best || player(id).quotation > player(best).quotation)) best = id;
            if (best) out.push_back(best);
        }
        return out;
    }
};

} // namespace demo_data_tour

using demo_data_tour::DemoDataTour;

TEST_F(DemoDataTour, TheStandardHubListsTheMarketsTopFreeAgentsAndOnlyTheYoungAreUnder21) {
    login();
    auto hub = openMarket("Mercato di settembre");
    ASSERT_FALSE(hub.showsError()) << hub.text;
    hub = scrollUntil("MarketsPlayStandardHubViewController.collectionView", "Top player per ruolo", hub, 4);
    EXPECT_TRUE(hub.shows("Top player per ruolo")) << hub.text;
    // The best quoted free agent of a role shows, and no player of the user's roster.
    const auto best = bestFreeAgents();
    ASSERT_FALSE(best.empty());
    hub = scrollUntil("MarketsPlayStandardHubViewController.collectionView", nameOf(best.front()), hub, 6);
    EXPECT_TRUE(hub.shows(nameOf(best.front()))) << "the best quoted goalkeeper free\n" << hub.text;
    for (int id : book().roster(userTeam())) EXPECT_FALSE(hub.shows(nameOf(id))) << nameOf(id) << " is the user's own";

    // The free agents: a badge "U21" only where a player is 21 or younger at the season.
    auto agents = openTab("Acquista");
    int grown = 0, youngShown = 0;
    for (int step = 0; step < 12 && !grown; ++step) {
        for (int id : book().freeAgents()) {
            if (!agents.shows(nameOf(id))) continue;
            if (backend().season().ageOf(player(id)) >= 28 && !grown) grown = id;
        }
        if (!grown) {
            run("scroll MarketsPlayStandardPurchaseController.tableView 600");
            agents = run("wait 1");
        }
    }
    ASSERT_NE(grown, 0) << "a player of 28 or more among the free agents\n" << agents.text;
    for (int id : book().freeAgents())
        if (agents.shows(nameOf(id)) && backend().season().ageOf(player(id)) <= 21) ++youngShown;
    const auto badges = agents.linesWith("\"U21\"").size();
    EXPECT_LE(badges, static_cast<std::size_t>(youngShown))
        << nameOf(grown) << " (born " << player(grown).birthDate << ") and the others of his age show no U21\n"
        << agents.text;
}

TEST_F(DemoDataTour, APassphraseSavedReadsBackAfterARelaunch) {
    login();
    auto screen = openFromSideMenu("Partecipanti");
    run("tap Parola d'ordine");
    screen = run("wait 2");
    ASSERT_FALSE(screen.linesWith("#Passphrase.field").empty()) << screen.text;
    run("type Passphrase.field segretissima");
    run("tap Passphrase.set");
    screen = run("wait 3");
    EXPECT_TRUE(screen.shows("Parola d'ordine impostata")) << screen.text;
    EXPECT_EQ(backend().state().get(nlohmann::json::json_pointer("/passphrases/7"), ""), "segretissima");

    // The program started again reads the league anew: the passphrase is there, switched on.
    EXPECT_TRUE(program().quit()) << program().transcript();
    start();
    screen = run("wait 4");
    for (int waited = 0; waited < 20 && screen.name() != "MainTabBarController"; ++waited) screen = run("wait 1");
    ASSERT_EQ(screen.name(), "MainTabBarController") << screen.text;
    screen = openFromSideMenu("Partecipanti");
    run("tap Parola d'ordine");
    screen = run("wait 2");
    const auto field = screen.linesWith("#Passphrase.field");
    ASSERT_FALSE(field.empty()) << screen.text;
    EXPECT_NE(screen.text.find("segretissima"), std::string::npos) << "the passphrase reads back\n" << screen.text;
}

TEST_F(DemoDataTour, ARenamedUserLogsInWithTheNewNameAndPassword) {
    login();
    // The settings are at the side menu's end.
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    run("scroll SideMenu.table 2000");
    run("tap Impostazioni");
    auto screen = run("wait 2");
    ASSERT_EQ(screen.name(), "SettingsController") << screen.text;
    run("tap Username ed e-mail");
    screen = run("wait 2");
    run("clear SettingsAccount.username");
    run("type SettingsAccount.username demorinominato");
    run("tap SettingsAccount.save");
    screen = run("wait 3");
    EXPECT_NE(screen.text.find("Dati dell'account salvati"), std::string::npos) << screen.text;
    ASSERT_TRUE(sample::accounts::named(backend().state(), "demorinominato").is_object()) << screen.text;

    screen = run("back");
    run("wait 1");
    run("tap Password");
    screen = run("wait 2");
    run("type ChangePassword.current.field demo1234");
    run("type ChangePassword.new.field parola-nuova");
    run("type ChangePassword.repeat.field parola-nuova");
    run("tap ChangePassword.proceed");
    screen = run("wait 3");
    EXPECT_FALSE(screen.showsError()) << screen.text;

    // On a new data folder's onboarding: the old name and password are refused, the new ones sign in.
    EXPECT_TRUE(program().quit()) << program().transcript();
    std::filesystem::remove_all(dataFolder());
    start();
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run("type Login.username.field demo");
    run("type Login.password.field demo1234");
    run("tap Login.login");
    screen = waitFor("Username o password non corretti", 6);
    EXPECT_NE(screen.name(), "MainTabBarController") << screen.text;
    run("clear Login.username.field");
    run("clear Login.password.field");
    run("type Login.username.field demorinominato");
    run("type Login.password.field parola-nuova");
    run("tap Login.login");
    screen = run("wait 3");
    EXPECT_EQ(screen.name(), "MainTabBarController") << screen.text;
}

// A what-if during the matchday with a player still to play switched off:
// the total the screen shows is the eleven's grades and bonuses without him.
TEST_F(DemoDataTour, AWhatIfWithAPlayerOffTotalsWithoutHim) {
    login();
    // The matchday kicks off half an hour after the back-end started.
    run("wait 1900");
    run("tap Calendario");
    run("wait 2");
    run("tap Demo FC");
    auto match = run("wait 3");
    if (match.shows("Vai al live")) {
        run("tap Vai al live");
        match = run("wait 3");
    }
    if (match.name() == "MatchDetailProbablePromoPopupController") {
        run("back");
        match = run("wait 1");
    }
    run("tap MatchDetailDoubleTeamHeaderCell.simulator");
    auto results = run("wait 3");
    ASSERT_EQ(results.name(), "MatchDetailSimulatorResultsController") << results.text;
    run("tap MatchDetailSimulatorHeaderView.editButton");
    auto edit = run("wait 3");
    ASSERT_EQ(edit.name(), "MatchDetailSimulatorEditController") << edit.text;
    // The first starter still to play opens the popup; his switch turns him off.
    bool popup = false;
    for (const auto& id : edit.identifiers("MatchDetailSimulatorEditPlayersCell.homePlayer.")) {
        run("tap " + id);
        if ((popup = run("wait 1").name() == "MatchDetailSimulatorSetVotePopupController")) break;
    }
    ASSERT_TRUE(popup) << "a player still to play\n" << edit.text;
    run("tap MatchDetailSimulatorSetVotePopupController.deployedPlayerSwitch");
    run("tap MatchDetailSimulatorSetVotePopupController.applyButton");
    run("wait 1");
    run("tap MatchDetailSimulatorEditController.calculateButton");
    results = run("wait 3");
    ASSERT_EQ(results.name(), "MatchDetailSimulatorResultsController") << results.text;

    // The simulation as sent: one home player off, with the "did not play" marker.
    nlohmann::json sent;
    for (const auto& request : backend().server().requests())
        if (request.path == "/v2_legaFormazioni/Proiezione" && !request.body.empty())
            sent = nlohmann::json::parse(request.body, nullptr, false);
    ASSERT_TRUE(sent.is_object() && sent["teams"].is_array() && !sent["teams"].empty()) << sent.dump();
    const auto& home = sent["teams"][0]["players"];
    double expected = 0;
    int off = 0;
    for (std::size_t i = 0; i < home.size() && i < 11; ++i) {
        const double rank = home[i].value("rank", 0.0);
        if (rank >= 55) {
            ++off;
            EXPECT_FALSE(home[i].value("played", true)) << home[i].dump();
            continue;
        }
        expected += rank + home[i].value("totBM", 0.0);
    }
    EXPECT_GE(off, 1) << home.dump();
    const auto points = results.linesWith("#MatchDetailSimulatorHeaderView.pointsLabel");
    ASSERT_EQ(points.size(), 1u) << results.text;
    const auto shown = Screen{points.front()}.texts();
    ASSERT_EQ(shown.size(), 1u) << points.front();
    char total[64];
    std::snprintf(total, sizeof total, "%g", std::round(expected * 10) / 10);
    EXPECT_EQ(shown.front().substr(0, shown.front().find(" - ")), total) << "the eleven's total without the player off\n"
                                                                         << results.text;
}

} // namespace drovo::tour
