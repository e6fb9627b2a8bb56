// Flows a person starts in the demo and follows to their end, at the console:
// a new account confirmed by the link of its e-mail, a private and an open
// league created and walked through their set-up checklist, a league document
// published and downloaded, the inbox settings changed and found saved, and a
// second coach removed and invited.
#include "TourSupport.hpp"

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace drovo::tour {
namespace flows_tour {

using nlohmann::json;

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The files under a folder, at any depth, with that name.
std::vector<std::filesystem::path> filesNamed(const std::filesystem::path& folder, const std::string& name) {
    std::vector<std::filesystem::path> out;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && it->path().filename() == name) out.push_back(it->path());
    return out;
}

class FlowsTour : public TourTest {
protected:
    json stateAt(const std::string& pointer) { return backend().state().get(json::json_pointer(pointer), nullptr); }

    // Signed in, the side menu's "Aggiungi lega" to the creation's choice.
    Screen openCreation() {
        login();
        run("tap MainTabBar.sideMenu");
        run("wait 1");
        run("tap SideMenu.addLeague");
        run("wait 2");
        run("tap JoinLeague.create");
        return run("wait 2");
    }

    // The league form filled and sent: the checklist that follows.
    Screen fillLeagueForm(const std::string& league, const std::string& team) {
        run("type CreateLeague.leagueName " + league);
        run("wait 2");
        run("type CreateLeague.teamName " + team);
        run("wait 1");
        run("type CreateLeague.coachName Mister");
        run("wait 1");
        run("tap CreateLeague.proceed");
        return run("wait 4");
    }

    // Each step of the checklist opens its screen of the new league; back
    // returns to the checklist; skipping enters the league's tab bar.
    void walkChecklist(const std::string& league) {
        struct Step {
            const char* view;
            const char* screen;
        };
        const Step steps[] = {{"SetupLeague.step0", "ParticipantsController"},
                              {"SetupLeague.step1", "WebViewController"},
                              {"SetupLeague.step2", "MarketsListContainerController"},
                              {"SetupLeague.step3", "CompetitionsController"}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.view);
            run(std::string("tap ") + step.view);
            const Screen shown = run("wait 3");
            EXPECT_EQ(shown.name(), step.screen) << shown.text;
            EXPECT_FALSE(shown.showsError()) << shown.text;
            for (const char* technical : {"errore AU01", "errore LA22", "Sessione scaduta"})
                EXPECT_EQ(shown.text.find(technical), std::string::npos) << shown.text;
            run("back");
            const Screen back = run("wait 2");
            EXPECT_EQ(back.name(), "SetupLeagueController") << back.text;
            EXPECT_TRUE(back.shows(league)) << back.text;
        }
        // The new team has no sponsor shirt yet: the warning comes over the tab bar.
        run("tap SetupLeague.skip");
        const Screen after = run("wait 3");
        EXPECT_EQ(after.name(), "SponsorWarningController") << after.text;
        EXPECT_FALSE(after.linesWith("#MainTabBar.sideMenu").empty()) << after.text;
    }
};

} // namespace flows_tour

using flows_tour::filesNamed;
using flows_tour::FlowsTour;
using flows_tour::readAll;

// Signing up leaves the account waiting; the link of the confirmation e-mail,
// opened, confirms it: the waiting notice goes, the toast says so, and the
// account then signs in on a new data folder.
TEST_F(FlowsTour, ANewAccountIsConfirmedByTheLinkOfItsEmail) {
    start();
    run("wait 4");
    run("tap OnBoardingChoice.register");
    run("wait 1");
    run("type Register.mail.field luca@example.org");
    run("type Register.username.field lucabianchi");
    run("type Register.password.field segreta123");
    run("type Register.confirmPassword.field segreta123");
    run("wait 2");
    run("tap Register.register");
    Screen screen = run("wait 3");
    ASSERT_EQ(screen.name(), "ConfirmationMailController") << screen.text;

    const auto outbox = stateAt("/outbox");
    ASSERT_TRUE(outbox.is_array() && !outbox.empty()) << backend().state().snapshot().dump();
    const auto& mail = outbox.back();
    EXPECT_EQ(mail.value("to", ""), "luca@example.org");
    const auto link = mail.value("link", "");
    ASSERT_FALSE(link.empty());

    // A link whose code is not the account's is refused with the server's reason.
    const auto forged = std::string("https://drovo.page.link/?link=https%3A%2F%2Fwww.drovo.it%2Fattiva-registrazione%3F") +
                        "eyJ1c2VybmFtZSI6Imx1Y2FiaWFuY2hpIiwiY29kZSI6IjAwMDAwMCJ9"; // {"username":"lucabianchi","code":"000000"}
    run("open " + forged);
    screen = waitFor("Codice di conferma non valido", 6);
    EXPECT_TRUE(screen.shows("Codice di conferma non valido")) << screen.text;
    EXPECT_EQ(screen.name(), "ConfirmationMailController") << screen.text;

    run("open " + link);
    screen = waitFor("Utente confermato con successo", 6);
    EXPECT_TRUE(screen.shows("Utente confermato con successo")) << screen.text;
    EXPECT_EQ(screen.name(), "JoinLeagueController") << screen.text;
    EXPECT_TRUE(screen.linesWith("#JoinLeague.confirmAccount").empty() ||
                screen.linesWith("#JoinLeague.confirmAccount").front().find("[hidden]") != std::string::npos)
        << "the waiting notice is gone\n"
        << screen.text;
    bool confirmed = false;
    for (const auto& a : stateAt("/accounts"))
        if (a.value("username", "") == "lucabianchi") confirmed = a.value("confermato", false);
    EXPECT_TRUE(confirmed);

    EXPECT_TRUE(program().quit()) << program().transcript();
    std::filesystem::remove_all(dataFolder());
    start();
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run("type Login.username.field lucabianchi");
    run("type Login.password.field segreta123");
    run("tap Login.login");
    screen = run("wait 3");
    EXPECT_FALSE(screen.shows("Conferma il tuo account con il codice che ti abbiamo inviato")) << screen.text;
    EXPECT_FALSE(screen.showsError()) << screen.text;
}

// A private league: the form sent, its checklist walked step by step, and the
// league then the user's, listed in the profile.
TEST_F(FlowsTour, APrivateLeagueIsCreatedAndItsChecklistWalked) {
    openCreation();
    run("tap JoinChoice.private");
    run("wait 2");
    const Screen checklist = fillLeagueForm("Lega degli Amici", "Amici FC");
    ASSERT_EQ(checklist.name(), "SetupLeagueController") << checklist.text;
    EXPECT_TRUE(checklist.shows("Lega degli Amici")) << checklist.text;
    for (const char* step : {"Partecipanti", "Regolamento", "Mercato", "Competizioni"})
        EXPECT_TRUE(checklist.shows(step)) << step << "\n" << checklist.text;
    walkChecklist("Lega degli Amici");
    const auto made = stateAt("/createdLeagues");
    ASSERT_TRUE(made.is_array() && made.size() == 1) << made.dump();
    EXPECT_EQ(made[0].value("name", ""), "Lega degli Amici");
    EXPECT_FALSE(made[0].value("open", true));
}

// A league just made is the user's home at once: its team in the header and
// "no competition yet", never a failure (its one team has nobody to trade with).
TEST_F(FlowsTour, ANewLeaguesHomeShowsItsTeamAndNoFailure) {
    openCreation();
    run("tap JoinChoice.private");
    run("wait 2");
    ASSERT_EQ(fillLeagueForm("Lega del Lunedi", "Lunedi FC").name(), "SetupLeagueController");
    run("tap SetupLeague.skip");
    run("wait 3");
    // The new team's sponsor-shirt warning stands over the tab bar: closed, the home shows.
    run("back");
    for (int wait = 0; wait < 3; ++wait) {
        const Screen home = run("wait 4");
        ASSERT_EQ(home.name(), "MainTabBarController") << home.text;
        EXPECT_TRUE(home.shows("Lunedi FC")) << home.text;
        EXPECT_TRUE(home.shows("Nessuna competizione disponibile")) << home.text;
        EXPECT_FALSE(home.shows("Qualcosa è andato storto, riprova più tardi")) << home.text;
    }
}

// An open league: its place chosen on the map and its description, then the
// league form, and the open league's checklist.
TEST_F(FlowsTour, AnOpenLeagueIsCreatedAndItsChecklistWalked) {
    openCreation();
    run("tap JoinChoice.public");
    run("wait 3");
    run("tap CreateOpenLeague.locationButton");
    run("wait 2");
    run("type MapSelection.search Roma");
    run("wait 2");
    run("tap Roma");
    run("wait 2");
    run("tap MapSelection.confirm");
    run("wait 2");
    run("type CreateOpenLeague.description Una lega aperta a tutti, si gioca ogni settimana con voti e bonus");
    run("wait 1");
    run("tap CreateOpenLeague.proceed");
    Screen form = run("wait 3");
    ASSERT_EQ(form.name(), "CreateLeagueFormController") << form.text;
    const Screen checklist = fillLeagueForm("Lega Aperta di Roma", "Roma Nord");
    ASSERT_EQ(checklist.name(), "SetupLeagueController") << checklist.text;
    EXPECT_TRUE(checklist.shows("Lega Aperta di Roma")) << checklist.text;
    walkChecklist("Lega Aperta di Roma");
    const auto made = stateAt("/createdLeagues");
    ASSERT_TRUE(made.is_array() && made.size() == 1) << made.dump();
    EXPECT_TRUE(made[0].value("open", false)) << made.dump();
}

// A document published from the documents list with a file of the device,
// listed, and downloaded again from its details: the preview opens on the
// very bytes uploaded. A league paper of the demo downloads too.
TEST_F(FlowsTour, ADocumentIsUploadedAndDownloaded) {
    login();
    const auto files = dataFolder() / "Files";
    std::filesystem::create_directories(files);
    const std::string bytes = "%PDF-1.4\n% Calendario delle coppe\n%%EOF\n";
    std::ofstream(files / "Calendario.pdf", std::ios::binary) << bytes;

    run("tap MainTabBar.sideMenu");
    run("wait 1");
    run("scroll SideMenu.table 600");
    run("tap Documenti");
    Screen list = run("wait 3");
    ASSERT_EQ(list.name(), "DocumentsListController") << list.text;
    EXPECT_TRUE(list.shows("Regolamento")) << list.text;

    // The demo's paper: its details, its date, its download.
    run("tap Regolamento");
    Screen details = run("wait 2");
    ASSERT_EQ(details.name(), "DocumentDetailsController") << details.text;
    const auto dated = details.linesWith("#DocumentDetails.date");
    ASSERT_EQ(dated.size(), 1u) << details.text;
    EXPECT_NE(dated.front().find("/20"), std::string::npos) << "a day is shown: " << dated.front();
    run("tap DocumentDetails.download");
    Screen preview = run("wait 3");
    EXPECT_EQ(preview.name(), "DocumentPreviewController") << preview.text;
    EXPECT_FALSE(preview.showsError()) << preview.text;
    const auto papers = filesNamed(dataFolder(), "regolamento.pdf");
    ASSERT_EQ(papers.size(), 1u);
    EXPECT_EQ(readAll(papers.front()).rfind("%PDF", 0), 0u);
    run("back");
    run("wait 1");
    run("back");
    run("wait 2");

    // Publishing: title, description, the device's file.
    run("tap Documents.new");
    Screen form = run("wait 2");
    ASSERT_EQ(form.name(), "DocumentNewController") << form.text;
    run("type DocumentNew.title Calendario");
    run("type DocumentNew.text Le date delle coppe");
    run("tap DocumentNew.attach");
    Screen picker = run("wait 2");
    ASSERT_EQ(picker.name(), "DocumentPickerViewController") << picker.text;
    run("tap Calendario.pdf");
    form = run("wait 2");
    EXPECT_EQ(form.name(), "DocumentNewController") << form.text;
    EXPECT_TRUE(form.shows("Calendario.pdf")) << form.text;
    run("tap DocumentNew.save");
    list = run("wait 3");
    EXPECT_EQ(list.name(), "DocumentsListController") << list.text;
    EXPECT_TRUE(list.shows("Calendario")) << list.text;
    EXPECT_TRUE(list.shows("Documento caricato")) << list.text;

    run("tap Calendario");
    details = run("wait 2");
    ASSERT_EQ(details.name(), "DocumentDetailsController") << details.text;
    run("tap DocumentDetails.download");
    preview = run("wait 3");
    EXPECT_EQ(preview.name(), "DocumentPreviewController") << preview.text;
    bool downloaded = false;
    for (const auto& file : filesNamed(dataFolder() / "tmp", "Calendario.pdf"))
        downloaded = downloaded || (file.parent_path().parent_path().filename() != "Inbox" && readAll(file) == bytes);
    EXPECT_TRUE(downloaded) << "the downloaded file holds the uploaded bytes";
}

// The inbox settings: the team's switch turned off and the screen left saves
// it (the toast says so); reopened, the switch shows it off.
TEST_F(FlowsTour, TheInboxSettingsAreSavedAndShownSavedOnReopening) {
    login();
    auto openSettings = [this] {
        run("tap AnnouncementsCenter.menu");
        run("wait 1");
        run("tap Preferenze notifiche");
        return run("wait 3");
    };
    run("tap MainTabBar.bell");
    run("wait 3");
    Screen settings = openSettings();
    ASSERT_EQ(settings.name(), "AnnouncementsCenterSettingsController") << settings.text;
    auto switches = [](const Screen& screen) { return screen.linesWith("#AnnouncementsCenterSettingsCell.switch"); };
    ASSERT_EQ(switches(settings).size(), 1u) << "only the team's row is shown\n" << settings.text;
    EXPECT_NE(switches(settings).front().find("[selected]"), std::string::npos) << settings.text;
    EXPECT_TRUE(settings.shows("Squadra")) << settings.text;

    run("tap AnnouncementsCenterSettingsCell.switch");
    run("back");
    const Screen left = run("wait 0.5");
    EXPECT_TRUE(left.shows("Preferenze salvate")) << left.text;
    EXPECT_EQ(left.name(), "AnnouncementsCenterController") << left.text;
    const auto saved = stateAt("/inboxSettingsOf/7/1");
    ASSERT_TRUE(saved.is_object()) << backend().state().snapshot().dump();
    EXPECT_EQ(saved.value("Squadra", -1), 0);
    for (const char* kept : {"AdminLega", "KX", "SupLega", "Lega", "Reminder"}) EXPECT_EQ(saved.value(kept, -1), 1) << kept;

    run("wait 3");
    settings = openSettings();
    ASSERT_EQ(switches(settings).size(), 1u) << settings.text;
    EXPECT_EQ(switches(settings).front().find("[selected]"), std::string::npos) << "saved off\n" << settings.text;
}

// The second coach: removed after the confirmation, then another invited by
// address; the team's coaches follow on the back-end and on the Squadre tab.
TEST_F(FlowsTour, ASecondCoachIsRemovedAndAnotherInvited) {
    login();
    run("tap DashboardLegaHeaderView.settingsButton");
    Screen editor = run("wait 2");
    ASSERT_EQ(editor.name(), "EditMyTeamController") << editor.text;
    EXPECT_TRUE(editor.shows("chiara")) << editor.text;

    run("tap EditMyTeamController.secondCoachButton");
    Screen popup = run("wait 1");
    EXPECT_TRUE(popup.shows("Vuoi rimuovere il vice allenatore?")) << popup.text;
    run("tap ConfirmPopup.accept");
    editor = run("wait 3");
    EXPECT_EQ(editor.name(), "EditMyTeamController") << editor.text;
    EXPECT_FALSE(editor.shows("chiara")) << editor.text;
    auto coaches = [this] { return stateAt("/teams/70/coaches"); };
    ASSERT_TRUE(coaches().is_array());
    EXPECT_EQ(coaches().size(), 1u) << coaches().dump();

    run("type EditMyTeamController.secondCoach marco@example.org");
    run("tap EditMyTeamController.secondCoachButton");
    editor = run("wait 3");
    EXPECT_TRUE(editor.shows("Operazione completata")) << editor.text;
    ASSERT_EQ(coaches().size(), 2u) << coaches().dump();
    EXPECT_EQ(coaches()[1].value("n", ""), "marco@example.org");
    EXPECT_EQ(coaches()[1].value("t", 0), 1);

    // Renaming the coach keeps the invited second coach.
    run("clear EditMyTeamController.coachName");
    run("type EditMyTeamController.coachName Mister Demo");
    run("tap EditMyTeamController.saveCoachName");
    run("wait 3");
    ASSERT_EQ(coaches().size(), 2u) << coaches().dump();
    EXPECT_EQ(coaches()[0].value("n", ""), "Mister Demo");
    EXPECT_EQ(coaches()[1].value("n", ""), "marco@example.org");

    run("back");
    run("wait 1");
    run("tap Squadre");
    const Screen teams = run("wait 3");
    bool listed = false;
    for (const auto& line : teams.linesWith("#TeamListCell.managerName"))
        listed = listed || line.find("marco@example.org") != std::string::npos;
    EXPECT_TRUE(listed) << teams.text;
}

} // namespace drovo::tour
