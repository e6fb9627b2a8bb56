// The team creation as a person goes through it: the names checked as typed,
// the request on the wire (loopback server), the alert of a failure that
// keeps everything, and where a success lands.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/League/LeagueScreenTestSupport.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamController.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamCoordinator.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamService.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamViewModel.hpp"
#include "Core/Scenes/Teams/Create/NameValidation.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"
#include "Core/Scenes/Teams/Shirt/SponsorWarningController.hpp"
#include "Core/Scenes/Teams/TeamsResources.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Forms/FormIconTextField.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextField.hpp"
#include "support/FixturesDir.hpp"
#include "support/HeldRoute.hpp"
#include "support/JsonValues.hpp"

namespace drovo::test {
namespace {

using CreateTeamFieldStatus = FormIconTextField::Status;

// Reads the stored user record as raw text to embed in a reply. A file that cannot be opened gives
// an empty string, which would leave the reply built around it malformed.
std::string createTeamUserJson() {
    std::ifstream in(std::string(drovo::test::fixturesDir()) + "/records/user.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Puts the user in league 12 with team 7 and offers the steps the tests share: storing the team,
// opening the screen, typing, tapping and looking at what was sent.
class CreateTeamTest : public LeagueScreenTest {
protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        registerShellResources();
        registerTeamsResources();
        auto league = std::make_shared<RLM_Lega>();
        league->id = 12;
        league->nome = "Lega degli Amici";
        RealmManager::shared().saveObject(league);
        auto handle = realm();
        // The login that already exists is changed inside a write, so that the current league and
        // team are the ones stored by this fixture.
        RealmManager::updateFields(handle, [&] {
            auto login = RLM_Login::current(handle);
            login->id_lega = 12;
            login->id_squadra = 7;
        });
    }
    // The user's team 7, in which he is coach of that type (none: not listed).
    static void storeOwnTeam(std::optional<std::int64_t> type, const std::string& sponsoredShirt = "") {
        // Type 0 makes the user the first coach, who names the team, and type 1 a second coach,
        // who cannot. The shirt decides what follows a success: an empty text brings the sponsor
        // warning, a single space does not.
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = 7;
        team->id_lega = 12;
        team->nome = "Aquile Nere";
        team->maglia_sponsor = sponsoredShirt;
        if (type) {
            auto coach = std::make_shared<RLM_Fantasquadre_All>();
            coach->pk = "12_3";
            // This id ties the coach entry to the logged-in user. Without an entry the team is
            // stored with no coach at all.
            coach->id = userId;
            coach->tipo = *type;
            coach->nome = "Mario";
            team->all.append(coach);
        }
        RealmManager::shared().saveObject(team);
    }
    // Opens the screen through its coordinator, as the app's flow does. A modal screen is looked
    // up as the presented controller, any other as the top of the stack. If neither is found the
    // result is null and the test goes on, so most callers assert it.
    std::shared_ptr<CreateTeamController> start(bool modal = false) {
        auto coordinator = std::make_shared<CreateTeamCoordinator>(navigation);
        coordinator->trigger(CreateTeamRoute::main(modal));
        settle();
        auto screen = modal ? std::dynamic_pointer_cast<CreateTeamController>(navigation->presentedViewController())
                            : std::dynamic_pointer_cast<CreateTeamController>(top());
        EXPECT_TRUE(screen);
        return screen;
    }
    // Replaces the field's text as a keyboard would, focus first, so that the checks made while
    // typing run. Clearing matters when a test types into the same field twice.
    static void type(const std::weak_ptr<FormIconTextField>& form, const std::string& text) {
        auto field = form.lock()->textField.lock();
        field->becomeFirstResponder();
        field->clear();
        field->type(text);
        settle();
    }
    // Only taps and lets the screen settle. It does not wait for the reply, which is what
    // finished() is for.
    void proceed(CreateTeamController& screen) {
        screen.proceedButton.lock()->sendActions(ui::ControlEvent::touchUpInside);
        settle();
    }
    std::vector<RecordedRequest> creations() const {
        std::vector<RecordedRequest> out;
        for (const auto& r : server.requests())
            if (r.path == "/v1_lega/anagrafica") out.push_back(r);
        return out;
    }
    // Null when nothing is presented, and also when the presented controller is something else,
    // such as a modal creation screen.
    std::shared_ptr<ui::AlertController> alert() const {
        return std::dynamic_pointer_cast<ui::AlertController>(navigation->presentedViewController());
    }
    // Takes effect for requests sent after this call, so tests set the answer before they tap.
    void answerCreation(const std::string& body) {
        server.route("/v1_lega/anagrafica", Route(200, {}, body, "application/json"));
    }
    static std::string success() {
        return R"({"success":true,"update":true,"state":1,"data":{"utente":)" + createTeamUserJson() +
               R"(,"sendbird_token":"sb","drovo":[]}})";
    }
    // Waits for the loading overlay to go. It is also true before an overlay has come up, so it
    // says something only after a tap on proceed.
    bool finished() {
        return pumpUntil([] { return overlayCount() == 0; });
    }
};

// An empty text is neutral and not an error, so an untouched field shows no complaint. The limits
// are inclusive: 3 and 50 characters pass, 2 and 51 fail. No letter is required, as two spaces and
// a hyphen pass, while an accented letter, dot, apostrophe or underscore fails.
TEST(CreateTeamNameTest, NamesAreThreeToFiftyAsciiLettersDigitsHyphensOrSpaces) {
    using S = CreateTeamFieldStatus;
    const std::vector<std::pair<std::string, S>> cases = {
        {"", S::none},
        {"ab", S::error},
        {"abc", S::success},
        {std::string(50, 'x'), S::success},
        {std::string(51, 'x'), S::error},
        {"  -", S::success},
        {"Citt\u00e0", S::error},
        {"a.b", S::error},
        {"l'asso", S::error},
        {"a_b", S::error},
        {"Aquile Nere 2", S::success},
    };
    for (const auto& [text, status] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CreateTeamViewModel::nameStatus(text), status);
    }
    // Equal limits pin down that both ends are inclusive: with 2 and 2, "ab" passes and "abc" does
    // not.
    EXPECT_TRUE(isValidName("ab", 2, 2));
    EXPECT_FALSE(isValidName("abc", 2, 2));
}

// The first coach may edit both fields, and both typed names end up in one PUT with tipo 0.
TEST_F(CreateTeamTest, AFirstCoachSendsTheTeamAndHisNameWithoutState) {
    storeOwnTeam(0);
    auto screen = start();
    ASSERT_TRUE(screen);
    EXPECT_EQ(*screen->leagueNameLabel.lock()->text(), "Lega degli Amici");
    EXPECT_EQ(*screen->titleLabel.lock()->text(), "Crea la tua squadra");
    EXPECT_TRUE(screen->teamNameFormTextField.lock()->isUserInteractionEnabled());
    EXPECT_TRUE(screen->navigationItem().hidesBackButton);
    type(screen->teamNameFormTextField, "Aquile Nere");
    type(screen->userNameFormTextField, "Capitano");
    EXPECT_EQ(screen->teamNameFormTextField.lock()->status(), CreateTeamFieldStatus::success);
    answerCreation(success());
    proceed(*screen);
    ASSERT_TRUE(finished());
    auto sent = creations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    // Both sides are parsed before comparing, so key order and spacing don't matter. The team's
    // name is sent three times: as squadra, as nome and after "Team: " in cognome.
    EXPECT_EQ(json(sent[0].body), json(R"({"tipo":0,"squadra":"Aquile Nere","nome":"Aquile Nere",
        "cognome":"Team: Aquile Nere","codice_fiscale":"XXXYYY00X00X000X","allenatore":"Capitano"})"));
    EXPECT_FALSE(sent[0].hasHeader("state"));
    bool refreshed = false;
    // One request to the update path anywhere in the recorded traffic is enough. Its position is
    // not checked.
    for (const auto& r : server.requests()) refreshed = refreshed || r.path == "/v1_lega/update";
    EXPECT_TRUE(refreshed) << "the league is refreshed before the flow ends";
}

// As a person finds them: each field's own text field by its name, the
// coach's field under its caption, "Procedi" by its title.
TEST_F(CreateTeamTest, APersonTypesIntoTheNamedFieldsAndProceeds) {
    storeOwnTeam(0);
    auto screen = start();
    ASSERT_TRUE(screen);
    // Looks the views up by name or title in the window, so this fails if a field is unnamed or
    // not on screen, which going through the outlets would not reveal.
    UIDriver ui(window);
    EXPECT_EQ(ui.find<ui::Label>("CreateTeamController.coachFieldCaption")->text(),
              std::optional<std::string>("Il tuo nome da allenatore"));
    ASSERT_TRUE(ui.type("CreateTeamController.teamName.field", "Aquile Nere"));
    ASSERT_TRUE(ui.type("CreateTeamController.coachName.field", "Capitano"));
    settle();
    EXPECT_EQ(screen->userNameFormTextField.lock()->status(), CreateTeamFieldStatus::success);
    auto button = screen->proceedButton.lock();
    // A button without a fill, or with a title in the colour of its fill, would still take the
    // tap, so both are checked separately.
    ASSERT_TRUE(button->backgroundColor()) << "a filled button, not a bare white title";
    EXPECT_NE(button->currentTitleColor(), button->backgroundColor()) << "the title reads on its button";
    answerCreation(success());
    ASSERT_TRUE(ui.tap("Procedi"));
    settle();
    ASSERT_TRUE(finished());
    ASSERT_EQ(creations().size(), 1u);
    const auto body = json(creations()[0].body);
    // The key and its type are checked before the value is dereferenced, so a missing name fails
    // the test instead of crashing it.
    ASSERT_TRUE(body.find("allenatore") && body.find("allenatore")->asString());
    EXPECT_EQ(*body.find("allenatore")->asString(), "Capitano");
}

// The team field is filled from the store, locked and greyed, and its status stays none because
// there is nothing to check. Only the coach's name is typed, yet the request carries the stored
// team name, with tipo 1.
TEST_F(CreateTeamTest, ASecondCoachGivesOnlyHisNameAndSendsTheStoredTeam) {
    storeOwnTeam(1);
    auto screen = start();
    ASSERT_TRUE(screen);
    auto teamField = screen->teamNameFormTextField.lock();
    EXPECT_FALSE(teamField->isUserInteractionEnabled());
    EXPECT_EQ(teamField->text(), "Aquile Nere");
    EXPECT_EQ(teamField->textColor(), std::optional<ui::Color>(ui::Color(207 / 255.0, 216 / 255.0, 230 / 255.0)));
    EXPECT_EQ(teamField->status(), CreateTeamFieldStatus::none);
    type(screen->userNameFormTextField, "Vice Mario");
    answerCreation(success());
    proceed(*screen);
    ASSERT_TRUE(finished());
    auto sent = creations();
    ASSERT_EQ(sent.size(), 1u);
    auto body = json(sent[0].body);
    EXPECT_EQ(body, json(R"({"tipo":1,"squadra":"Aquile Nere","nome":"Aquile Nere","cognome":"Team: Aquile Nere",
        "codice_fiscale":"XXXYYY00X00X000X","allenatore":"Vice Mario"})"));
}

// Both names are invalid at the first tap, the team's too short and the coach's empty, and only
// the team's is reported. Once that is put right, the next tap reports the coach's.
TEST_F(CreateTeamTest, InvalidNamesAlertWithoutARequestTeamNameFirst) {
    storeOwnTeam(0);
    auto screen = start();
    ASSERT_TRUE(screen);
    type(screen->teamNameFormTextField, "ab");
    proceed(*screen);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->alertTitle, std::optional<std::string>("Attenzione"));
    EXPECT_EQ(shown->message,
              std::optional<std::string>("Il nome della squadra deve avere da 3 a 50 lettere, cifre, spazi o trattini"));
    // The alert is closed before typing again, so that the second alert seen is a new one.
    ASSERT_TRUE(shown->tapAction("Annulla"));
    settle();
    EXPECT_FALSE(alert());
    type(screen->teamNameFormTextField, "Aquile");
    proceed(*screen);
    ASSERT_TRUE(alert());
    EXPECT_NE(alert()->message->find("allenatore"), std::string::npos) << "an empty coach name";
    // Covers both taps: neither invalid name reached the server.
    EXPECT_TRUE(creations().empty());
}

TEST_F(CreateTeamTest, AFailedRequestAlertsKeepsTheTextsAndTheNextTapResends) {
    storeOwnTeam(0);
    auto screen = start();
    ASSERT_TRUE(screen);
    type(screen->teamNameFormTextField, "Aquile Nere");
    type(screen->userNameFormTextField, "Capitano");
    // Failures the server answered (an error status, a refusal): it holds
    // nothing, so each tap sends again (an unreadable reply may have been
    // carried out, and is settled first: see the cases below).
    for (const Route& answer :
         {Route(503, {}, "Servizio non disponibile", "text/plain"),
          Route(200, {}, R"({"success":false,"error_msgs":[{"id":1,"msg":"Nome gia usato"}]})", "application/json")}) {
        SCOPED_TRACE(answer.body);
        // Replaces the previous answer, so each turn of the loop meets its own kind of failure.
        server.route("/v1_lega/anagrafica", answer);
        proceed(*screen);
        ASSERT_TRUE(finished());
        settle();
        auto shown = alert();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->alertTitle, std::optional<std::string>("Attenzione"));
        // The alert has to go before the next tap, or the following turn could find this one
        // instead of its own.
        shown->tapAction("Annulla");
        settle();
    }
    EXPECT_EQ(creations().size(), 2u) << "each tap sent again";
    EXPECT_EQ(screen->teamNameFormTextField.lock()->text(), "Aquile Nere");
    EXPECT_EQ(screen->userNameFormTextField.lock()->text(), "Capitano");
    EXPECT_EQ(top(), screen);
    // A success would store the user record from the reply, so an empty table shows that neither
    // failure got that far.
    EXPECT_EQ(realm().objects<RLM_Utenti>().size(), 0u) << "nothing stored";
}

// The stack's root is not a tab bar, so there is nothing to go back to. The flow replaces the
// whole stack with a single new tab bar, and the team's empty sponsored shirt brings the warning
// over it.
TEST_F(CreateTeamTest, SuccessOnAForeignStackBuildsAFreshTabBarWithTheShirtWarning) {
    storeOwnTeam(0, "");
    auto screen = start();
    type(screen->teamNameFormTextField, "Aquile Nere");
    type(screen->userNameFormTextField, "Capitano");
    answerCreation(success());
    proceed(*screen);
    ASSERT_TRUE(finished());
    // The overlay goes before the screens have finished changing, so the stack is read only after
    // another settle.
    settle();
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(navigation->viewControllers().front()));
    auto warning = std::dynamic_pointer_cast<SponsorWarningController>(navigation->presentedViewController());
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->team->id(), 7);
    EXPECT_EQ(warning->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);

    // Its button opens the shirt editor over the new tab bar.
    ASSERT_TRUE(UIDriver(warning).tap("SponsorWarning.proceed"));
    settle();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    // The editor is pushed on top of the tab bar, which stays as the root.
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<EditTeamShirtController>(navigation->viewControllers().back()));
}

// With a tab bar already at the root, success returns to that same instance instead of building
// another. The shirt holding one space keeps the warning away in both halves.
TEST_F(CreateTeamTest, ATabBarRootedStackPopsBackAndAModalScreenIsDismissed) {
    storeOwnTeam(0, " ");
    auto tabs = std::make_shared<MainTabBarController>();
    navigation->setViewControllers({tabs}, false);
    settle();
    auto screen = start();
    type(screen->teamNameFormTextField, "Aquile Nere");
    type(screen->userNameFormTextField, "Capitano");
    answerCreation(success());
    proceed(*screen);
    ASSERT_TRUE(finished());
    settle();
    EXPECT_EQ(top(), tabs);
    EXPECT_FALSE(navigation->presentedViewController()) << "a single space is a sponsored shirt";

    auto modal = start(true);
    ASSERT_TRUE(modal);
    type(modal->teamNameFormTextField, "Aquile Nere");
    type(modal->userNameFormTextField, "Capitano");
    // The successful answer set in the first half is still in place and serves this request too.
    proceed(*modal);
    ASSERT_TRUE(finished());
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(top(), tabs);
}

// A send whose reply never came (the connection dropped once the server had
// it) is told as such with the texts kept, and the league's teams as the
// server lists them, read at once, say whether it was made: the user coaching
// the team with the legal note accepted, a first coach's name on it. Made, it
// ends as after its reply (the alert closed, the screen left); not made, the
// screen stays and only then does a tap that waited go.
struct TeamWithoutReply {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits
    // only.
    const char* name;
    bool firstCoach;
    bool modal;
    // Tapped again (the alert closed) while the teams' read is held.
    bool tapWhileReading;
    // The server holds the team as sent.
    bool made;
    // The creation requests expected over the whole test, the lost one included: 1 when the server
    // had made the team, 2 when it had not and a second tap was needed.
    std::size_t sends;
    // The server is back at once: the teams answer while the alert still comes in.
    bool answeredAtOnce = false;
};

class CreateTeamWithoutReplyTest : public CreateTeamTest, public ::testing::WithParamInterface<TeamWithoutReply> {
protected:
    // The league's teams with the user's team 7 as named, its coaches as given.
    static Route teams(const std::string& name, const std::string& coaches) {
        // The coaches arrive as ready JSON objects separated by commas and go inside the "all"
        // array. The sponsored shirt "ms" is one space, so a refresh from this list does not bring
        // up the shirt warning.
        return Route(200, {},
                     envelopeJson(true, 40,
                                  R"([{"id":7,"idu":3,"n":")" + name +
                                      R"(","nu":"mario","l":"x.png","m":"m.png","ms":" ","cal":"1;2","cs":"5;7","c":true,)"
                                      R"("st":"ok","cr":120,"d":"A","all":[)" +
                                      coaches + "]}]"),
                     "application/json");
    }
    std::shared_ptr<CreateTeamController> screen;
};

// The steps are the same for each case: the send is lost, the teams are read, and their list
// decides between leaving the screen and keeping it. Branches cover an alert still open, a tap
// made during the read and a list that answers at once.
TEST_P(CreateTeamWithoutReplyTest, IsSettledByTheLeaguesTeamsAndMadeOnce) {
    const auto& c = GetParam();
    storeOwnTeam(c.firstCoach ? 0 : 1, " ");
    // Reads of the teams wait here until answerAll, which lets the test look at the screen while
    // the outcome is still unknown. It is in place before the tap that sets off the read.
    HeldRoute read(server, "/v1_lega/squadre");
    Route dropped(200, {}, success(), "application/json");
    // The server takes the request and closes without sending a byte, so the app cannot tell
    // whether the team was made.
    dropped.closeAfterBytes = 0;
    server.route("/v1_lega/anagrafica", dropped);
    screen = start(c.modal);
    ASSERT_TRUE(screen);
    // A second coach's team field is locked, so only the coach's name is typed for him.
    if (c.firstCoach) type(screen->teamNameFormTextField, "Aquile Nere");
    type(screen->userNameFormTextField, "Capitano");
    // The text stops right after "nl": so that the outcome can be filled in below. The user is id
    // 3: alone with type 0 as first coach, or with type 1 after another coach who holds type 0.
    const std::string user =
        c.firstCoach ? R"({"id":3,"t":0,"nl":)" : R"({"id":99,"t":0,"nl":true,"n":"Anna"},{"id":3,"t":1,"nl":)";
    // What the server holds, for the settle's read and the league's refresh after it.
    const Route holds =
        c.made ? teams("Aquile Nere", user + R"(true,"n":"Capitano"})") : teams("Squadra 7", user + R"(false,"n":""})");
    // Answering before the tap lets the list arrive while the alert is still being presented.
    if (c.answeredAtOnce) read.answerAll(holds);
    proceed(*screen);
    // No second tap is needed for this: the lost reply by itself starts the read.
    ASSERT_TRUE(pumpUntil([&] { return read.arrived() == 1; })) << "the teams are read at once";
    // Climbs to the topmost presented controller. In the modal cases the creation screen is itself
    // presented and the alert lies on top of it, where alert() would not find it.
    auto told = [&] {
        auto top = navigation->presentedViewController();
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return std::dynamic_pointer_cast<ui::AlertController>(top);
    };
    // Skipped when the teams answer at once, since the alert may be closed again before it could
    // be seen.
    if (!c.answeredAtOnce) {
        settle();
        ASSERT_TRUE(told()) << "the lost reply is told";
        EXPECT_EQ(told()->message, std::optional<std::string>("La connessione di rete è stata persa."));
        EXPECT_EQ(overlayCount(), 0);
    }
    // From here on a creation would succeed, so a needless second send would show only in the
    // count of requests at the end.
    answerCreation(success());
    // The tap is taken but held back: the overlay is up while the count of creations stays at the
    // one that was lost.
    if (c.tapWhileReading) {
        ASSERT_TRUE(told()->tapAction("Annulla"));
        settle();
        proceed(*screen);
        EXPECT_EQ(overlayCount(), 1) << "the tap waits under the overlay";
        EXPECT_EQ(creations().size(), 1u) << "and sends nothing yet";
    }
    // Releases the waiting read, and with it the decision.
    read.answerAll(holds);
    // Leaving means two things: a modal screen is dismissed with nothing left presented, while a
    // pushed one gives way to a stack rooted in a tab bar.
    auto left = [&] {
        return c.modal ? !navigation->presentedViewController()
                       : !navigation->viewControllers().empty() &&
                             std::dynamic_pointer_cast<MainTabBarController>(navigation->viewControllers().front());
    };
    // With no tap waiting, nothing may be sent on its own, so the screen has to stay with its
    // texts until the person taps again. When a tap did wait, it is sent once the list says the
    // team was not made, and the test goes straight to the wait below.
    if (!c.made && !c.tapWhileReading) {
        ASSERT_TRUE(pumpUntil([&] { return overlayCount() == 0; }));
        settle();
        EXPECT_FALSE(left()) << "the screen stays";
        EXPECT_EQ(screen->userNameFormTextField.lock()->text(), "Capitano") << "the texts are kept";
        // The alert may or may not still be open here, and it is closed only if it is.
        if (auto shown = told()) {
            ASSERT_TRUE(shown->tapAction("Annulla"));
        }
        settle();
        // Not made: a tap now sends it at once.
        proceed(*screen);
    }
    // The way out animates: the clock moves while the replies come.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return left() && overlayCount() == 0;
    })) << "the screen is left as after a reply";
    settle();
    EXPECT_FALSE(told()) << "nothing says it failed";
    // The number that matters most: a team already made is never sent twice, and one that was not
    // made is sent exactly once more.
    EXPECT_EQ(creations().size(), c.sends);
    // Only a made team is listed by the server as "Aquile Nere". In the other cases the list
    // served here still says "Squadra 7".
    if (c.made) {
        auto team = RLM_Fantasquadre::current();
        ASSERT_TRUE(team);
        EXPECT_EQ(team->nome(), "Aquile Nere") << "the stored teams follow what the server holds";
    }
}

// After the name the values are first coach, modal, tapped while reading, made and the expected
// sends, so the fourth case reads: first coach, pushed screen, tapped again, not made, two sends.
// Only the last case sets answeredAtOnce. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateTeamWithoutReplyTest,
    ::testing::Values(TeamWithoutReply{"FirstCoachMade", true, false, false, true, 1},
                      TeamWithoutReply{"FirstCoachMadeModalTheAlertStillOpenClosesWithTheScreen", true, true, false, true, 1},
                      TeamWithoutReply{"FirstCoachMadeModalTappedAgainTheTapIsNotSent", true, true, true, true, 1},
                      TeamWithoutReply{"FirstCoachNotMadeTappedAgainSentOnceTheListSays", true, false, true, false, 2},
                      TeamWithoutReply{"FirstCoachNotMadeTheScreenStaysAndTheNextTapSends", true, true, false, false, 2},
                      TeamWithoutReply{"SecondCoachMade", false, false, false, true, 1},
                      TeamWithoutReply{"FirstCoachMadeModalTheTeamsAnswerWhileTheAlertComesIn", true, true, false, true, 1,
                                       true}),
    [](const ::testing::TestParamInfo<TeamWithoutReply>& info) { return std::string(info.param.name); });

} // namespace
} // namespace drovo::test
