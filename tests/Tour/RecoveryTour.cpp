// One failed reply at the start of a session: the program says so in Italian,
// never that the user has no team or that a market overlaps, and every screen
// works again once the server answers.
#include <string>
#include <vector>

#include "Tour/TourSupport.hpp"

namespace drovo::tour {
namespace {

constexpr const char* teamNotLoaded = "Non è stato possibile caricare la tua squadra. Riprovo, attendi qualche istante.";
constexpr const char* noTeam = "Completa la creazione della tua squadra e accetta la nota legale per continuare.";
constexpr const char* serviceNotReady = "Servizio non ancora disponibile: riprova tra qualche istante.";

test::Route serverDown() { return test::Route(500, {}, "<html><body>Internal Server Error</body></html>", "text/html"); }

class RecoveryTour : public TourTest {
protected:
    // Waits on the program's clock until the screen shows the text (or a view of that class).
    Screen waitOn(const std::string& text, int seconds = 30) {
        Screen screen = run("dump");
        for (int step = 0; step < seconds && !screen.shows(text) && !screen.hasView(text); ++step) screen = run("wait 1");
        return screen;
    }
    void leave() {
        run("back");
        run("wait 1");
    }
};

TEST_F(RecoveryTour, AFailedTeamListAtLoginIsNotTakenForNoTeamAndIsLoadedAgain) {
    backend().server().route("/v1_lega/squadre", serverDown());
    login();
    const Screen home = run("wait 1");
    EXPECT_FALSE(home.shows("Squadra non trovata")) << home.text;
    EXPECT_TRUE(home.shows("Qualcosa è andato storto, riprova più tardi")) << home.text;

    // The tab bar and the side menu say the team is being loaded, not that there is none.
    runExpectingError("tap Squadre");
    const Screen tab = run("dump");
    EXPECT_TRUE(tab.shows(teamNotLoaded)) << tab.text;
    EXPECT_FALSE(tab.shows(noTeam)) << tab.text;
    run("wait 4");
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    const Screen entry = run("tap Lista giocatori");
    EXPECT_TRUE(entry.shows(teamNotLoaded)) << entry.text;
    EXPECT_FALSE(entry.shows(noTeam)) << entry.text;
    run("back");
    run("wait 4");

    // The server answers again: a retry brings the team, the home shows it and every tab opens.
    backend().server().unroute("/v1_lega/squadre");
    const Screen back = waitOn("Demo FC", 40);
    EXPECT_TRUE(back.shows("Demo FC")) << back.text;
    EXPECT_FALSE(back.shows("Qualcosa è andato storto, riprova più tardi")) << back.text;
    run("tap Squadre");
    const Screen teams = run("wait 2");
    EXPECT_TRUE(teams.shows("Atletico Bar Sport")) << teams.text;
    EXPECT_FALSE(teams.shows(teamNotLoaded)) << teams.text;
    run("tap Classifica");
    const Screen standings = run("wait 2");
    EXPECT_TRUE(standings.shows("Demo FC") && standings.shows("Atletico Bar Sport")) << standings.text;
    run("tap Calendario");
    const Screen calendar = run("wait 2");
    EXPECT_TRUE(calendar.shows("Demo FC")) << calendar.text;
}

TEST_F(RecoveryTour, AFailedStartUpCheckIsSaidInItalianAndTheScreensRecover) {
    backend().server().route("/check.json", serverDown());
    login();

    // Each screen that needs the check says so in words, with no code, address or wrong reason.
    const Screen markets = openFromSideMenu("Mercati");
    EXPECT_TRUE(markets.shows(serviceNotReady)) << markets.text;
    EXPECT_FALSE(markets.shows("errore -1000") || markets.shows("Errore (-1000)")) << markets.text;
    leave();
    const Screen players = openFromSideMenu("Lista giocatori");
    EXPECT_TRUE(players.shows("Non è stato possibile caricare i giocatori. Riprovo, attendi qualche istante.")) << players.text;
    EXPECT_FALSE(players.shows("Nessun giocatore disponibile")) << players.text;
    leave();
    const Screen rosters = openFromSideMenu("Rose");
    EXPECT_TRUE(rosters.shows("Non è stato possibile verificare lo stato del mercato. Tocca per riprovare.")) << rosters.text;
    EXPECT_FALSE(rosters.shows("Ci sono altri mercati aperti nello stesso periodo")) << rosters.text;
    leave();
    const Screen medical = openFromSideMenu("Infermeria");
    EXPECT_FALSE(medical.shows("URL not valid: ")) << medical.text;
    for (const auto& line : medical.shownLines()) EXPECT_EQ(line.find("URL not valid"), std::string::npos) << line;
    leave();

    // The server answers again: opening the players list asks for the check, and the players come.
    backend().server().unroute("/check.json");
    openFromSideMenu("Lista giocatori");
    const Screen listed = waitOn("PlayersListCell", 20);
    EXPECT_TRUE(listed.hasView("PlayersListCell")) << listed.text;
    EXPECT_FALSE(listed.shows("Non è stato possibile caricare i giocatori. Riprovo, attendi qualche istante.")) << listed.text;
    leave();

    // The screens that need the check's addresses work when opened again.
    const Screen marketsBack = openFromSideMenu("Mercati");
    EXPECT_FALSE(marketsBack.shows(serviceNotReady)) << marketsBack.text;
    EXPECT_TRUE(waitOn("Mercato di settembre", 5).shows("Mercato di settembre")) << marketsBack.text;
    leave();
    Screen rostersBack = openFromSideMenu("Rose");
    rostersBack = waitOn("Atletico Bar Sport", 5);
    EXPECT_TRUE(rostersBack.shows("Atletico Bar Sport")) << rostersBack.text;
    EXPECT_FALSE(rostersBack.shows("Non è stato possibile verificare lo stato del mercato. Tocca per riprovare."))
        << rostersBack.text;
    leave();
    const Screen medicalBack = openFromSideMenu("Infermeria");
    EXPECT_FALSE(medicalBack.shows(serviceNotReady)) << medicalBack.text;
    EXPECT_FALSE(medicalBack.showsError()) << medicalBack.text;
}

} // namespace
} // namespace drovo::tour
