// The enter-league screen driven as a person uses it: typing a code or a
// league name and passphrase, tapping proceed, reading the toast, and the
// team creation that follows an accepted entry.
#include <gtest/gtest.h>

#include "Core/Network/Services/League/EnterLeagueResponse.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueController.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueCoordinator.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueInviteViewModel.hpp"
#include "Core/Scenes/League/Enter/EnterLeaguePassphraseController.hpp"
#include "Core/Scenes/League/Enter/EnterLeaguePassphraseViewModel.hpp"
#include "Core/Scenes/League/Enter/LeagueEntryStep.hpp"
#include "Core/Scenes/League/InvitationLink.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamController.hpp"
#include "Core/Scenes/Teams/Create/CreateTeamCoordinator.hpp"
#include "LeagueScreenTestSupport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

// Drives the two ways into a league, an invitation code and a league name with its passphrase,
// against canned server answers. The fixture makes league 12 current and opens the entry screen
// through its coordinator; tests type, tap through proceed(), then compare the toast, the recorded
// requests, the stored login and the screen on top. An accepted entry moves the login to league 7,
// the one entryAnswer() describes, so 12 or 7 in the login tells whether an entry took effect. The
// later tests use the view models, the invitation link and the passphrase rules directly.
const char* kEnteringUser = R"({"id":3,"username":"mario","email":"m@example.org","confermato":1,"utente_token":"tok",
  "squadra":"Club","provincia":"RM","nascita":"1990","data_c":"2020-01-01","data_m":"2021-01-01","marketing":0,"social":[]})";

// The number is used for the id, the name and the token: 7 gives "Lega 7" and "t7", and the latter
// is what the accepted-code test expects in the login.
std::string enteredLeagueJson(std::int64_t id) {
    return R"({"id":)" + std::to_string(id) + R"(,"nome":"Lega )" + std::to_string(id) +
           R"(","alias":"L","ordine":1,"ordine_comp":"","visibile":true,"link":"","logo":"","token":"t)" + std::to_string(id) +
           R"(","id_squadra":70,"jwt":"j","tipo_lega":0})";
}

// The argument is pasted in without quotes, so it must be a JSON literal: "true" for an entry that
// is accepted now, "false" for an invitation already taken up. The closing "]}}" ends the league
// list, the data and the whole answer.
std::string entryAnswer(const std::string& invite) {
    return R"({"success":true,"update":true,"state":1,"data":{"meta":{"nome_lega":"Lega 7","id_lega":7,"invito":)" + invite +
           R"(},"utente":)" + kEnteringUser + R"(,"drovo":[)" + enteredLeagueJson(7) + "]}}";
}

class EnterLeagueScreenTest : public LeagueScreenTest {
protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        storeProfile(12, 1, {{101, "Campionato"}});
        // League 12 is current before the screen opens, so an id of 7 found later can only come
        // from the entry under test.
        makeCurrent(*storeEntry(12, "101"));
        // League 7's stamps are current on the device: its refresh downloads nothing.
        storeStamps(7, 5, 5, 5);
        server.route("/v1_lega/update", Route(200, {}, envelopeJson(true, 0, stampsJson(7, 5, 5, 5)), "application/json"));
        auto flow = std::make_shared<EnterLeagueCoordinator>(navigation);
        flow->trigger(EnterLeagueRoute::main(""));
        settle();
        // A fatal failure in SetUp keeps the test body from running, so the tests use entry
        // without checking it again.
        entry = std::dynamic_pointer_cast<EnterLeagueController>(top());
        ASSERT_TRUE(entry);
    }
    void TearDown() override {
        // Released before the base class tears down, so this reference does not keep the screen
        // alive through it.
        entry.reset();
        LeagueScreenTest::TearDown();
    }
    // Taps proceed and waits for the attempt to end (the overlay gone).
    void proceed(const std::string& identifier) {
        // A fatal check in a helper ends the helper only; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(driver().tap(identifier));
        pumpUntil([] { return overlayCount() == 0; });
        settle();
    }
    // Replaces the field's text as a person would: clear, then type.
    void retype(const std::string& identifier, const std::string& text) {
        auto field = driver().find<ui::TextField>(identifier);
        ASSERT_TRUE(field);
        field->clear();
        // For an empty text, clearing is the whole job. The first two passphrase cases use this to
        // leave a field blank.
        if (!text.empty()) {
            ASSERT_TRUE(driver().type(identifier, text));
        }
    }
    // Matches the exact path and keeps the order of arrival, so other traffic, such as the league
    // refresh after an entry, does not disturb the counts.
    std::vector<RecordedRequest> entries(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const auto& request : server.requests())
            if (request.path == path) out.push_back(request);
        return out;
    }
    std::shared_ptr<EnterLeagueController> entry;
};

TEST_F(EnterLeagueScreenTest, ACodeOfNineCharactersNeverLeaves) {
    // One character short: the tests below get through with ten.
    retype("EnterLeagueInvite.code", "ABCDEFGHI");
    proceed("EnterLeagueInvite.proceed");
    EXPECT_EQ(toastText(), "invite_warning");
    EXPECT_TRUE(entries("/v3_lega/UnisciLegaCodice").empty());
    EXPECT_EQ(top(), entry) << "the screen stays";
}

TEST_F(EnterLeagueScreenTest, AnAcceptedCodeMakesTheLeagueCurrentAndOpensTeamCreation) {
    server.route("/v3_lega/UnisciLegaCodice", Route(200, {}, entryAnswer("true"), "application/json"));
    // The space, the dash and the full stop count towards the ten characters, and the code is sent
    // exactly as typed, neither trimmed nor stripped.
    retype("EnterLeagueInvite.code", "AB CD-EF.G");
    proceed("EnterLeagueInvite.proceed");
    auto sent = entries("/v3_lega/UnisciLegaCodice");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, R"({"codice":"AB CD-EF.G"})");
    EXPECT_EQ(login()->id_lega(), 7);
    EXPECT_EQ(login()->legatoken(), "t7");
    EXPECT_TRUE(std::dynamic_pointer_cast<CreateTeamController>(top())) << "team creation on top";
    auto stack = navigation->viewControllers();
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack[stack.size() - 2], entry) << "pushed above the entry screen";
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(EnterLeagueScreenTest, AKnownInvitationKeepsTheLeagueButStoresTheUser) {
    // With "invito" false the answer is still a success, so the user it carries, id 3 with one
    // league, is stored. Only the change of current league and the team creation are left out.
    server.route("/v3_lega/UnisciLegaCodice", Route(200, {}, entryAnswer("false"), "application/json"));
    retype("EnterLeagueInvite.code", "ABCDEFGHIJ");
    proceed("EnterLeagueInvite.proceed");
    EXPECT_EQ(toastText(), "invite_already_accepted");
    EXPECT_EQ(login()->id_lega(), 12);
    auto user = realm().object<RLM_Utenti>(std::int64_t{3});
    ASSERT_TRUE(user);
    EXPECT_EQ(user->drovo().size(), 1u);
    EXPECT_EQ(top(), entry);
}

TEST_F(EnterLeagueScreenTest, AnUndecodableAnswerKeepsNothingAndTheTabStaysUsable) {
    // Both bodies arrive with status 200 and "success":true but cannot be decoded. The first has a
    // number for "invito" and lacks the league's name and the league list; the second has no
    // "meta" at all. The user in them is well formed, so finding it stored would mean that part of
    // a bad answer was kept.
    for (const std::string& body :
         {std::string(R"({"success":true,"update":true,"data":{"meta":{"id_lega":7,"invito":1},"utente":)") + kEnteringUser +
              "}}",
          std::string(R"({"success":true,"update":true,"data":{"utente":)") + kEnteringUser + "}}"}) {
        server.route("/v3_lega/UnisciLegaCodice", Route(200, {}, body, "application/json"));
        retype("EnterLeagueInvite.code", "ABCDEFGHIJ");
        proceed("EnterLeagueInvite.proceed");
        EXPECT_NE(toastText(), "");
        EXPECT_FALSE(realm().object<RLM_Utenti>(std::int64_t{3})) << "nothing kept";
        EXPECT_EQ(login()->id_lega(), 12);
        EXPECT_EQ(overlayCount(), 0);
        // The banner is taken down so that the next pass cannot read this pass's message and take
        // it for its own.
        ToastView::hideBanner(false);
        settle();
    }
    // A later accepted code still goes through.
    server.route("/v3_lega/UnisciLegaCodice", Route(200, {}, entryAnswer("true"), "application/json"));
    // Nothing is typed again: the field still holds the code of the last failed attempt, and a
    // second tap is enough to send it.
    proceed("EnterLeagueInvite.proceed");
    EXPECT_EQ(login()->id_lega(), 7);
}

TEST_F(EnterLeagueScreenTest, ACodeFromALinkShowsInTheFieldAndWaitsForTheTap) {
    // Built directly, without the coordinator. The code has ten characters, so it would pass the
    // length rule at once; only the missing tap holds it back.
    auto linked = std::make_shared<EnterLeagueController>(std::nullopt, "LINKCODE01");
    navigation->pushViewController(linked, false);
    settle();
    EXPECT_EQ(driver().text("EnterLeagueInvite.code"), "LINKCODE01");
    EXPECT_TRUE(entries("/v3_lega/UnisciLegaCodice").empty());
    // Without a router the accepted entry continues on the screen's own stack.
    server.route("/v3_lega/UnisciLegaCodice", Route(200, {}, entryAnswer("true"), "application/json"));
    // The field needs the focus before the return key can reach it. In this field return acts as
    // the proceed button, so the wait is the one proceed() does.
    driver().find<ui::TextField>("EnterLeagueInvite.code")->becomeFirstResponder();
    ASSERT_TRUE(driver().pressReturn("EnterLeagueInvite.code"));
    pumpUntil([] { return overlayCount() == 0; });
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<CreateTeamController>(top()));
}

TEST_F(EnterLeagueScreenTest, PassphraseRulesComeInOrderBeforeAnythingIsSent) {
    // Tabs count from zero, and the code form is the one shown first.
    ASSERT_TRUE(entry->tabs->selectTab(1));
    settle();
    struct Case {
        std::string name, passphrase, toast;
    };
    // Each case breaks the rule it names while passing the ones before it. "abc" with no
    // passphrase reports the empty field, not the short name; "abc" with "abcde" then reports the
    // name, at three characters; "Lega_Uno" is long enough but has an underscore; "abcd" passes as
    // a name, which leaves the four-character passphrase to be refused.
    const std::vector<Case> cases = {
        {"", "", "empty_fields_warning"},        {"abc", "", "empty_fields_warning"},    {"abc", "abcde", "league_warning"},
        {"Lega_Uno", "abcde", "league_warning"}, {"abcd", "abcd", "passphrase_warning"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.passphrase);
        retype("EnterLeaguePassphrase.league", c.name);
        retype("EnterLeaguePassphrase.passphrase", c.passphrase);
        proceed("EnterLeaguePassphrase.proceed");
        EXPECT_EQ(toastText(), c.toast);
        ToastView::hideBanner(false);
        settle();
    }
    EXPECT_TRUE(entries("/v3_lega/UnisciLegaParolaOrdine").empty());

    server.route("/v3_lega/UnisciLegaParolaOrdine", Route(200, {}, entryAnswer("true"), "application/json"));
    // Only the passphrase changes; the name is still "abcd" from the last case. Four and five
    // characters are therefore the shortest name and passphrase that get through.
    retype("EnterLeaguePassphrase.passphrase", "abcde");
    // The return key in the name field moves on and sends nothing.
    driver().find<ui::TextField>("EnterLeaguePassphrase.league")->becomeFirstResponder();
    ASSERT_TRUE(driver().pressReturn("EnterLeaguePassphrase.league"));
    settle();
    EXPECT_TRUE(entries("/v3_lega/UnisciLegaParolaOrdine").empty());
    proceed("EnterLeaguePassphrase.proceed");
    auto sent = entries("/v3_lega/UnisciLegaParolaOrdine");
    ASSERT_EQ(sent.size(), 1u);
    // Compared as text, so the order of the two keys matters as well as their values.
    EXPECT_EQ(sent[0].body, R"({"parola_ordine":"abcde","nome_lega":"abcd"})");
    EXPECT_EQ(login()->id_lega(), 7);
    EXPECT_TRUE(std::dynamic_pointer_cast<CreateTeamController>(top()));
}

TEST_F(EnterLeagueScreenTest, ThePassphraseFormMakesRoomForTheKeyboard) {
    ASSERT_TRUE(entry->tabs->selectTab(1));
    settle();
    auto tab = std::dynamic_pointer_cast<EnterLeaguePassphraseController>(entry->tabs->currentViewController());
    ASSERT_TRUE(tab);
    auto scroll = tab->scrollView.lock();
    ASSERT_TRUE(scroll);
    // A value set beforehand, so a handler that overwrites all the insets instead of the bottom
    // one would be caught.
    scroll->contentInset.top = 8;
    // The keyboard's top is at 508 and its height is 336, which puts its lower edge at 844. The
    // form must leave those 336 points free at the bottom.
    ui::Application::shared().postKeyboardWillShow({{0, 508, 390, 336}, 0.25});
    settle();
    EXPECT_EQ(scroll->contentInset.bottom, 336);
    EXPECT_EQ(scroll->contentInset.top, 8) << "the other insets stay";
    EXPECT_EQ(scroll->verticalScrollIndicatorInsets.bottom, 336);
    // The frame now starts at 844, below the screen, but its height is still 336, so the inset has
    // to return to 0 because of the hiding and not be taken from the height.
    ui::Application::shared().postKeyboardWillHide({{0, 844, 390, 336}, 0.25});
    settle();
    EXPECT_EQ(scroll->contentInset.bottom, 0);
    EXPECT_EQ(scroll->verticalScrollIndicatorInsets.bottom, 0);
}

TEST_F(EnterLeagueScreenTest, EveryAttemptReportsItsPayloadOrItsFailureOnce) {
    struct Heard {
        std::int64_t leagueId = -1; // -1: no payload
        std::string error;          // "": no error
    };
    auto record = [](std::vector<Heard>& into) {
        return [&into](const LeagueEntryAttempt& attempt) {
            into.push_back(
                {attempt.response ? attempt.response->meta.leagueId : -1, attempt.error ? attempt.error->domain() : ""});
        };
    };
    // The callbacks made by record() hold references to these vectors. Locals are destroyed in
    // reverse order, so declaring them before the bag lets the subscriptions end while the vectors
    // still exist.
    std::vector<Heard> codes, phrases;
    rx::DisposeBag bag;
    // No screen is involved from here on. The starting code has five characters, so the first
    // attempt fails on the length rule and needs no route.
    EnterLeagueInviteViewModel invite(std::nullopt, "SHORT");
    invite.enterResult().subscribe(record(codes)).disposed(bag);
    EnterLeaguePassphraseViewModel passphrase(std::nullopt);
    passphrase.enterResult().subscribe(record(phrases)).disposed(bag);
    auto attempt = [&](const rx::PublishRelay<rx::Void>& tap) {
        tap.accept(rx::Void{});
        pumpUntil([] { return overlayCount() == 0; });
        settle();
    };

    attempt(invite.proceedTapped());
    server.route("/v3_lega/UnisciLegaCodice", Route(500, {}, "", "application/json"));
    invite.inviteCode().accept(std::string("ABCDEFGHIJ"));
    attempt(invite.proceedTapped());
    server.route("/v3_lega/UnisciLegaCodice", Route(200, {}, entryAnswer("false"), "application/json"));
    attempt(invite.proceedTapped());
    // Three taps, three reports. Failures arrive as ordinary values of the stream; if one ended
    // it, the count would stop at 1.
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0].leagueId, -1);
    EXPECT_EQ(codes[0].error, "invite_warning");
    EXPECT_EQ(codes[1].leagueId, -1);
    EXPECT_NE(codes[1].error, "") << "the server's failure";
    EXPECT_EQ(codes[2].leagueId, 7) << "the payload, even when the step after it fails";
    EXPECT_EQ(codes[2].error, "");

    // Both fields are still empty at this tap, so the first report is the empty-field rule.
    attempt(passphrase.proceedTapped());
    server.route("/v3_lega/UnisciLegaParolaOrdine", Route(200, {}, entryAnswer("true"), "application/json"));
    passphrase.leagueName().accept(std::string("abcd"));
    passphrase.passphrase().accept(std::string("abcde"));
    attempt(passphrase.proceedTapped());
    ASSERT_EQ(phrases.size(), 2u);
    EXPECT_EQ(phrases[0].error, "empty_fields_warning");
    EXPECT_EQ(phrases[1].leagueId, 7);
    EXPECT_EQ(phrases[1].error, "");
}

TEST_F(EnterLeagueScreenTest, AnInvitationLinkOpensTheEntryScreenOnlyForALoggedInUserWithACode) {
    auto opened = std::dynamic_pointer_cast<EnterLeagueController>(enterLeagueScreenForInvitation({{"code", "LINKCODE02"}}));
    ASSERT_TRUE(opened);
    navigation->pushViewController(opened, false);
    settle();
    EXPECT_EQ(driver().text("EnterLeagueInvite.code"), "LINKCODE02");
    EXPECT_FALSE(enterLeagueScreenForInvitation({{"other", "x"}}));
    EXPECT_EQ(toastText(), "") << "no code: nothing shown";

    // The session is restored after the stored login is replaced, so that the session manager
    // takes up the change.
    RLM_Login::replace(0, "", "", "");
    UserSessionManager::shared().restoreSession();
    // The same code opened a screen above, so the refusal comes from the login alone. It shows a
    // toast, while a link without a code is ignored silently.
    EXPECT_FALSE(enterLeagueScreenForInvitation({{"code", "LINKCODE02"}}));
    settle();
    EXPECT_EQ(toastText(), "not_logged_error");
}

// brokenRule() is static and needs no screen: it returns nothing when both texts pass, otherwise
// the toast key of the first rule broken. A name may have 4 to 250 characters, so 251 is refused.
TEST(EnterLeaguePassphraseRules, NameBoundsAndCharacters) {
    EXPECT_EQ(EnterLeaguePassphraseViewModel::brokenRule(std::string(4, 'a'), "abcde"), std::nullopt);
    EXPECT_EQ(EnterLeaguePassphraseViewModel::brokenRule(std::string(250, 'a'), "abcde"), std::nullopt);
    EXPECT_EQ(EnterLeaguePassphraseViewModel::brokenRule(std::string(251, 'a'), "abcde"), "league_warning");
    // All three names are long enough, so their characters are at fault. The passphrase "abc" is
    // too short as well, yet the name is reported: it is checked first.
    for (const char* name : {"L'Amici", "Lega à", "Lega_1"})
        EXPECT_EQ(EnterLeaguePassphraseViewModel::brokenRule(name, "abc"), "league_warning") << name;
}

} // namespace
} // namespace drovo::test
