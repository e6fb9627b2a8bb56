// The account's ways back in, as a person at the console meets them: asking
// to recover a password names the address typed, whether an account uses it
// or not (nothing tells who has an account), and only an account's own
// address gets the mail.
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
    // The recovery asked for an address, or for a username on the form's second segment.
    Screen recover(const std::string& address, bool byUsername = false) {
        start();
        run("wait 4");
        run("tap OnBoardingChoice.login");
        run("wait 1");
        run("tap Login.recover");
        Screen screen = run("wait 1");
        EXPECT_EQ(screen.name(), "RecoverPasswordController") << screen.text;
        if (byUsername) run("tap Username");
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

    // Signed in, the settings from the foot of the side menu.
    Screen openSettings() {
        login();
        run("tap MainTabBar.sideMenu");
        run("wait 1");
        run("scroll SideMenu.table 2000");
        run("tap Impostazioni");
        return run("wait 2");
    }

    // The "opened: " lines of a command's reply: what the program handed to another app.
    static std::vector<std::string> openedBy(const std::string& reply) {
        std::vector<std::string> out;
        std::size_t at = 0;
        while ((at = reply.find("opened: ", at)) != std::string::npos) {
            const auto end = reply.find('\n', at);
            out.push_back(reply.substr(at + 8, end == std::string::npos ? std::string::npos : end - at - 8));
            at += 8;
        }
        return out;
    }
};

} // namespace account_tour

using account_tour::AccountTour;

// The answer tells what was asked for and where the mail goes, never an
// account's address nor whether one exists: a username reads as a name, not
// as the address the mail went to.
TEST_F(AccountTour, RecoveringAPasswordAnswersAlikeForAnAddressOrUsernameWithOrWithoutAnAccount) {
    struct Ask {
        const char* typed;
        bool byUsername;
    };
    for (const Ask ask :
         {Ask{"demo@example.org", false}, Ask{"nessuno@example.org", false}, Ask{"membro", true}, Ask{"nessuno", true}}) {
        SCOPED_TRACE(ask.typed);
        const Screen screen = recover(ask.typed, ask.byUsername);
        EXPECT_TRUE(screen.shows(std::string("Se ") + ask.typed +
                                 " corrisponde a un account, ti abbiamo inviato un'e-mail per reimpostare la password "
                                 "all'indirizzo dell'account."))
            << screen.text;
        EXPECT_EQ(screen.name(), "ConfirmationMailController") << screen.text;
        EXPECT_EQ(screen.text.find("membro@example.org"), std::string::npos) << screen.text;
        for (const char* technical : {"NSCocoaErrorDomain", "HttpResponseValidation", "Error Domain"})
            EXPECT_EQ(screen.text.find(technical), std::string::npos) << screen.text;
    }
    // Only the accounts' own addresses got the mail.
    const auto outbox = backend().state().get(nlohmann::json::json_pointer("/outbox"), nlohmann::json::array());
    ASSERT_EQ(outbox.size(), 2u) << outbox.dump();
    EXPECT_EQ(outbox[0].value("to", ""), "demo@example.org");
    EXPECT_EQ(outbox[1].value("to", ""), "membro@example.org");
}

// The code of a password reset is the mail's own: a person reads the mail in
// the back-end's log and opens its link, which sets the new password the
// next login takes; the old one then opens nothing.
TEST_F(AccountTour, TheResetMailsLinkSetsTheNextLoginsPassword) {
    Screen screen = recover("demo@example.org");
    ASSERT_EQ(screen.name(), "ConfirmationMailController") << screen.text;
    const auto outbox = backend().state().get(nlohmann::json::json_pointer("/outbox"), nlohmann::json::array());
    ASSERT_EQ(outbox.size(), 1u) << outbox.dump();
    const auto link = outbox[0].value("link", "");
    ASSERT_NE(link.find("reimposta-password"), std::string::npos) << link;
    run("tap ConfirmationMail.close");
    run("wait 1");
    run("open " + link);
    screen = run("wait 2");
    ASSERT_EQ(screen.name(), "ChangePasswordController") << screen.text;
    run("type ChangePassword.new.field nuova12345");
    run("type ChangePassword.repeat.field nuova12345");
    run("tap ChangePassword.proceed");
    screen = run("wait 3");
    EXPECT_NE(screen.name(), "ChangePasswordController") << "the screen goes once the password is set\n" << screen.text;
    EXPECT_FALSE(screen.showsError()) << screen.text;

    EXPECT_TRUE(program().quit()) << program().transcript();
    std::filesystem::remove_all(dataFolder());
    for (const auto& [password, opens] :
         {std::pair{std::string(sample::SampleBackend::demoPassword), false}, std::pair{std::string("nuova12345"), true}}) {
        SCOPED_TRACE(password);
        start();
        run("wait 4");
        run("tap OnBoardingChoice.login");
        run("wait 1");
        run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
        run("type Login.password.field " + password);
        run("tap Login.login");
        screen = run("wait 1");
        EXPECT_EQ(screen.shows("Username o password non corretti"), !opens) << screen.text;
        if (opens) screen = run("wait 3");
        EXPECT_EQ(screen.name() == "MainTabBarController", opens) << screen.text;
        EXPECT_TRUE(program().quit()) << program().transcript();
        std::filesystem::remove_all(dataFolder());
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

// The demo's own name, "demo", is shorter than a new name may be, but the
// server holds it: the account screen opens without faulting it, a new
// e-mail alone enables "Salva", the change goes out with the name unchanged
// and the confirmation is read whole.
TEST_F(AccountTour, TheDemosAccountSavesANewAddressUnderItsUnchangedName) {
    ASSERT_EQ(openSettings().name(), "SettingsController");
    run("tap Account");
    Screen screen = run("wait 2");
    ASSERT_EQ(screen.name(), "SettingsUserAccountController") << screen.text;
    EXPECT_EQ(screen.textsOf("SettingsAccount.username"), std::vector<std::string>{"demo"}) << screen.text;
    EXPECT_FALSE(screen.shows("Username non valido")) << screen.text;
    ASSERT_EQ(screen.linesWith("#SettingsAccount.save").size(), 1u) << screen.text;
    EXPECT_NE(screen.linesWith("#SettingsAccount.save")[0].find("[disabled]"), std::string::npos) << "nothing changed yet";

    run("clear SettingsAccount.email");
    run("type SettingsAccount.email nuova@example.org");
    screen = run("wait 2");
    EXPECT_FALSE(screen.shows("Username non valido")) << screen.text;
    ASSERT_EQ(screen.linesWith("#SettingsAccount.save").size(), 1u) << screen.text;
    EXPECT_EQ(screen.linesWith("#SettingsAccount.save")[0].find("[disabled]"), std::string::npos)
        << "the new e-mail can be saved\n"
        << screen.text;

    run("tap SettingsAccount.save");
    screen = run("wait 0.5");
    std::vector<std::string> bodies;
    for (const auto& request : backend().server().requests())
        if (request.path == "/v2_utente/modificaUsernameEmail") bodies.push_back(request.body);
    ASSERT_EQ(bodies.size(), 1u) << "the save went out once";
    EXPECT_NE(bodies[0].find("\"username\":\"demo\""), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[0].find("nuova@example.org"), std::string::npos) << bodies[0];
    const auto toast = screen.textsOf("ToastView.Banner.description");
    ASSERT_EQ(toast.size(), 1u) << screen.text;
    EXPECT_EQ(toast[0],
              "Dati dell'account salvati. Se hai cambiato l'indirizzo e-mail, confermalo dal link che ti "
              "abbiamo inviato");
    // The look check reads the text as drawn: none of it cut in its band.
    const std::string looks = program().run("looks");
    EXPECT_EQ(looks.find("ToastView.Banner.description"), std::string::npos) << looks;
}

// A new address waits for its mail: the account screen, opened again, still
// reads the old one; once the mail's link confirms it, the screen opened
// again reads the new one, without a restart.
TEST_F(AccountTour, TheAccountScreenReadsTheNewAddressOnceItsMailsLinkConfirmsIt) {
    ASSERT_EQ(openSettings().name(), "SettingsController");
    run("tap Account");
    Screen screen = run("wait 2");
    ASSERT_EQ(screen.name(), "SettingsUserAccountController") << screen.text;
    const auto before = screen.textsOf("SettingsAccount.email");
    ASSERT_EQ(before.size(), 1u) << screen.text;
    ASSERT_NE(before[0], "nuova@example.org");
    run("clear SettingsAccount.email");
    run("type SettingsAccount.email nuova@example.org");
    run("wait 2");
    run("tap SettingsAccount.save");
    run("wait 4");

    // Not confirmed yet: the screen opened again reads the address the account still has.
    run("back");
    run("wait 1");
    run("tap Account");
    screen = run("wait 2");
    ASSERT_EQ(screen.name(), "SettingsUserAccountController") << screen.text;
    EXPECT_EQ(screen.textsOf("SettingsAccount.email"), before) << screen.text;

    const auto outbox = backend().state().get(nlohmann::json::json_pointer("/outbox"), nlohmann::json::array());
    ASSERT_FALSE(outbox.empty());
    const auto link = outbox.back().value("link", "");
    ASSERT_NE(link.find("cambio-email"), std::string::npos) << link;
    EXPECT_EQ(outbox.back().value("to", ""), "nuova@example.org");
    run("open " + link);
    screen = run("wait 1");
    EXPECT_TRUE(screen.shows("Email cambiata con successo")) << screen.text;
    run("wait 3");

    run("back");
    screen = run("wait 1");
    ASSERT_EQ(screen.name(), "SettingsController") << screen.text;
    run("tap Account");
    screen = run("wait 2");
    ASSERT_EQ(screen.name(), "SettingsUserAccountController") << screen.text;
    EXPECT_EQ(screen.textsOf("SettingsAccount.email"), std::vector<std::string>{"nuova@example.org"}) << screen.text;
    EXPECT_FALSE(screen.showsError()) << screen.text;
    // The confirmed address is the one kept: saving is not offered for it.
    ASSERT_EQ(screen.linesWith("#SettingsAccount.save").size(), 1u) << screen.text;
    EXPECT_NE(screen.linesWith("#SettingsAccount.save")[0].find("[disabled]"), std::string::npos) << screen.text;
}

// The settings' "Opt-out" and "Valuta l'app" hand their pages to the system:
// the audience measurement's opt-out and the store's review form.
TEST_F(AccountTour, TheOptOutAndTheReviewOpenTheirPages) {
    ASSERT_EQ(openSettings().name(), "SettingsController");
    auto opened = openedBy(program().run("tap Opt-out"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://misure.drovo.example/priv/mobile/it/it/optout.html");
    run("wait 1");
    run("tap Applicazione");
    run("wait 1");
    opened = openedBy(program().run("tap Valuta l'app"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://apps.drovo.example/app/id1100000001?action=write-review");
    EXPECT_EQ(run("wait 1").name(), "SettingsController") << "the list stays";
}

} // namespace drovo::tour
