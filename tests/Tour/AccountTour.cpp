// The account's ways back in, as a person at the console meets them: asking
// to recover a password names the address the message went to, and an
// address nobody uses is refused with the server's reason, in Italian.
#include "TourSupport.hpp"

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace drovo::tour {
namespace account_tour {

class AccountTour : public TourTest {
protected:
    // From the onboarding to the recovery screen, the address typed and sent.
    Screen recover(const std::string& address) {
        start();
        run("wait 4");
        run("tap OnBoardingChoice.login");
        run("wait 1");
        run("tap Login.recover");
        Screen screen = run("wait 1");
        EXPECT_EQ(screen.name(), "RecoverPasswordController") << screen.text;
        run("type RecoverPassword.text.field " + address);
        run("tap RecoverPassword.recover");
        return run("wait 3");
    }

    // Signed in, from the side menu's "Aggiungi lega" to the private-league entry.
    Screen openLeagueEntry() {
        login();
        run("tap MainTabBar.sideMenu");
        run("wait 1");
        run("tap SideMenu.addLeague");
        run("wait 2");
        run("tap JoinLeague.enter");
        run("wait 2");
        run("tap JoinChoice.private");
        return run("wait 2");
    }
};

} // namespace account_tour

using account_tour::AccountTour;

TEST_F(AccountTour, RecoveringAPasswordNamesTheAddressOrTheServersReason) {
    struct Case {
        const char* typed;
        const char* shown;
        bool refused;
    };
    const Case cases[] = {
        {"demo@example.org", "Ti abbiamo inviato un'e-mail per reimpostare la password all'indirizzo demo@example.org",
         false},
        {"nessuno@example.org", "Nessun utente con questo username o email", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Screen screen = recover(c.typed);
        EXPECT_TRUE(screen.shows(c.shown)) << screen.text;
        EXPECT_EQ(screen.name() == "ConfirmationMailController", !c.refused) << screen.text;
        for (const char* technical : {"NSCocoaErrorDomain", "HttpResponseValidation", "Error Domain"})
            EXPECT_EQ(screen.text.find(technical), std::string::npos) << screen.text;
    }
}

} // namespace drovo::tour

namespace drovo::tour {

// The console prints the screens and the replies only: the libraries'
// diagnostic lines of a login (the quiz's user, its page events) go to the
// log file in the data folder.
TEST_F(AccountTour, TheConsoleCarriesRepliesAndTheLogFileTheDiagnostics) {
    login();
    run("wait 3");
    const auto& transcript = program().transcript();
    for (const char* diagnostic : {"User in arrivo", "JS Event"})
        EXPECT_EQ(transcript.find(diagnostic), std::string::npos) << diagnostic << "\n" << transcript;
    std::ifstream in(dataFolder() / "Logs" / "drovo.log");
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(log.find("User in arrivo 3"), std::string::npos) << log;
}

} // namespace drovo::tour

namespace drovo::tour {

// The statistics' top team: the best line-up of the user's roster, its
// formation and total, every player one of the team's own.
TEST_F(AccountTour, TheTopTeamShowsTheBestLineUpOfTheUsersRoster) {
    login();
    openFromSideMenu("Statistiche");
    run("tap TOPTEAM");
    const Screen top = run("wait 3");
    ASSERT_EQ(top.name(), "StatisticsTopTeamController") << top.text;
    EXPECT_FALSE(top.showsError()) << top.text;
    EXPECT_TRUE(top.shows("Demo FC")) << top.text;
    EXPECT_TRUE(top.shows("4-3-3")) << top.text;
    const auto& season = backend().season();
    std::set<std::string> roster;
    for (int id : season.league(7)->team(70)->roster)
        if (const auto* player = season.player(id)) roster.insert(player->name);
    int shown = 0;
    for (const auto& line : top.linesWith("#StatisticsTopTeamCell.name ")) {
        const Screen one{line};
        for (const auto& name : one.texts()) {
            EXPECT_TRUE(roster.count(name)) << name << " is not in the roster";
            ++shown;
        }
    }
    EXPECT_GE(shown, 5) << top.text;
}

} // namespace drovo::tour

namespace drovo::tour {

// Joining a league by its invite code, from the side menu's "Aggiungi lega":
// a code nobody sent is refused with the server's reason; the open league's
// code enters it and asks for the new team.
TEST_F(AccountTour, AnInviteCodeEntersTheOpenLeagueAndAWrongOneIsRefused) {
    Screen screen = openLeagueEntry();
    ASSERT_EQ(screen.name(), "EnterLeagueController") << screen.text;
    const sample::League& open = *backend().season().league(11);

    run("type EnterLeagueInvite.code ZZZZZZZZZZ");
    run("tap EnterLeagueInvite.proceed");
    screen = run("wait 3");
    EXPECT_TRUE(screen.shows("Codice d'invito non valido")) << screen.text;
    EXPECT_EQ(screen.name(), "EnterLeagueController") << screen.text;
    EXPECT_FALSE(backend().isMember(open));

    run("clear EnterLeagueInvite.code");
    run("type EnterLeagueInvite.code APERTA0011");
    run("tap EnterLeagueInvite.proceed");
    screen = run("wait 4");
    EXPECT_EQ(screen.name(), "CreateTeamController") << screen.text;
    EXPECT_TRUE(screen.shows("Lega Aperta")) << screen.text;
    EXPECT_TRUE(backend().isMember(open)) << "the seat is the user's";
}

} // namespace drovo::tour

namespace drovo::tour {

// Joining by the league's name and passphrase: a wrong passphrase is refused
// with the server's reason, the right one enters the open league.
TEST_F(AccountTour, APassphraseEntersTheOpenLeagueAndAWrongOneIsRefused) {
    Screen screen = openLeagueEntry();
    ASSERT_EQ(screen.name(), "EnterLeagueController") << screen.text;
    run("tap Parola d'ordine");
    run("wait 2");
    const sample::League& open = *backend().season().league(11);
    struct Attempt {
        const char* passphrase;
        const char* shown;
        const char* screenName;
    };
    const Attempt attempts[] = {{"sbagliata", "Parola d'ordine non corretta", "EnterLeagueController"},
                                {"fantacalcio", "Lega Aperta", "CreateTeamController"}};
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.passphrase);
        run("clear EnterLeaguePassphrase.league");
        run("type EnterLeaguePassphrase.league Lega Aperta");
        run("clear EnterLeaguePassphrase.passphrase");
        run(std::string("type EnterLeaguePassphrase.passphrase ") + attempt.passphrase);
        run("tap EnterLeaguePassphrase.proceed");
        screen = waitFor(attempt.shown, 6);
        EXPECT_EQ(screen.name(), attempt.screenName) << screen.text;
        EXPECT_TRUE(screen.shows(attempt.shown)) << screen.text;
    }
    EXPECT_TRUE(backend().isMember(open));
}

} // namespace drovo::tour

namespace drovo::tour {

// The public-league showcase: it lists the demo's public leagues, its search
// narrows them, and signing up to the open league enters it and asks for the
// new team.
TEST_F(AccountTour, TheShowcaseListsThePublicLeaguesAndSigningUpEntersTheOpenOne) {
    login();
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    run("tap SideMenu.addLeague");
    run("wait 2");
    run("tap JoinLeague.enter");
    run("wait 2");
    run("tap JoinChoice.public");
    run("wait 3");
    Screen list = run("tap LeagueShowcaseTutorial.confirm");
    list = run("wait 1");
    ASSERT_EQ(list.name(), "LeaguesShowcaseListController") << list.text;
    const std::vector<std::string> all{"Lega Aperta", "Lega Aperta del Lunedì", "Velandra Milano", "Torneo del Golfo",
                                       "Fanta Torino"};
    EXPECT_EQ(list.textsOf("LeaguesShowcaseListCell.title"), all) << list.text;
    EXPECT_FALSE(list.shows("Nessuna lega trovata")) << list.text;

    // The search finds a league by its name or its description, and says so when it finds none.
    struct Search {
        const char* typed;
        std::vector<std::string> found;
    };
    const Search searches[] = {{"Fanta", {"Fanta Torino"}},
                               {"Golfo", {"Torneo del Golfo"}},
                               {"buste", {"Fanta Torino"}},
                               {"colleghi", {"Velandra Milano"}},
                               {"zzz", {}}};
    for (const auto& search : searches) {
        SCOPED_TRACE(search.typed);
        run("clear LeaguesShowcaseListController.searchBar");
        run(std::string("type LeaguesShowcaseListController.searchBar ") + search.typed);
        list = run("wait 2");
        EXPECT_EQ(list.textsOf("LeaguesShowcaseListCell.title"), search.found) << list.text;
        EXPECT_EQ(list.shows("Nessuna lega trovata"), search.found.empty()) << list.text;
    }
    // "Annulla" ends the search: the list, pulled again, holds every league.
    run("tap Annulla");
    run("wait 2");
    run("scroll LeaguesShowcaseList.table 0 -300");
    list = run("wait 3");
    EXPECT_EQ(list.textsOf("LeaguesShowcaseListCell.title"), all) << list.text;
    EXPECT_FALSE(list.shows("Nessuna lega trovata")) << list.text;

    run("tap Lega Aperta");
    const Screen detail = run("wait 3");
    EXPECT_EQ(detail.name(), "LeaguesShowcaseDetailController") << detail.text;
    run("tap LeaguesShowcaseDetailController.signup");
    const Screen after = run("wait 4");
    EXPECT_EQ(after.name(), "CreateTeamController") << after.text;
    EXPECT_TRUE(backend().isMember(*backend().season().league(11)));
}

} // namespace drovo::tour

namespace drovo::tour {

// The settings' conditions of use and privacy policy: each opens the site's
// page the configuration names, with its text.
TEST_F(AccountTour, TheConditionsAndThePrivacyPolicyOpenTheirPages) {
    login();
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    run("scroll SideMenu.table 2000");
    run("tap Impostazioni");
    ASSERT_EQ(run("wait 2").name(), "SettingsController");
    struct Entry {
        const char* title;
        const char* path;
        std::vector<const char*> texts;
    };
    const Entry entries[] = {{"Privacy", "/sito/privacy", {"Privacy Policy", "Quali dati", "I tuoi diritti"}},
                             {"Condizioni d'uso", "/sito/condizioni", {"Condizioni d'uso", "Il servizio", "L'account"}}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.title);
        run("scroll SettingsList.table 2000");
        run(std::string("tap ") + entry.title);
        const Screen page = run("wait 3");
        EXPECT_FALSE(page.showsError()) << page.text;
        EXPECT_FALSE(page.linesWith("[page " + backend().base() + entry.path + "]").empty()) << page.text;
        const auto drawn = page.linesWith("WebPageView");
        ASSERT_EQ(drawn.size(), 1u) << page.text;
        for (const char* text : entry.texts) EXPECT_NE(drawn.front().find(text), std::string::npos) << text << "\n" << page.text;
        run("back");
        run("wait 1");
    }
}

} // namespace drovo::tour
