// The passphrase tab as a league's administrator uses it: reading the
// state, typing and saving (Return or the button), switching off after the
// confirmation and sharing; the requests go to a loopback server and the
// league profile comes back into a real database file.
#include <gtest/gtest.h>

#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/CreateLeague/Passphrase/PassphraseController.hpp"
#include "Core/Scenes/CreateLeague/Passphrase/PassphraseViewModel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "CreateLeagueTestSupport.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo::test {
namespace {

// Builds the answer from the profile of league 12 with its two passphrase fields replaced:
// ("abcde", true) gives "parola_ordine":true,"parola":"abcde". The passphrase goes in unescaped,
// so it must hold no quotes or backslashes.
std::string passphraseAnswer(const std::string& passphrase, bool on) {
    std::string league = leagueProfileJson(12, 1, {});
    // Must match the text of leagueProfileJson character for character. If it were not found, the
    // replace below would throw for a position past the end.
    const std::string stored = R"("parola_ordine":false,"parola":"")";
    league.replace(league.find(stored), stored.size(),
                   std::string(R"("parola_ordine":)") + (on ? "true" : "false") + R"(,"parola":")" + passphrase + "\"");
    return createLeagueEnvelope(R"({"lega":)" + league + "}");
}

class PassphraseTest : public CreateLeagueScreenTest {
protected:
    // League 12 is made the current one, because the helpers and the checks below read the stored
    // profile through RLM_Lega::current().
    void SetUp() override {
        CreateLeagueScreenTest::SetUp();
        makeCurrent(*storeEntry(12));
    }
    // The screen is released before the base class takes down what it was built on.
    void TearDown() override {
        screen.reset();
        CreateLeagueScreenTest::TearDown();
    }
    // The stored profile of league 12 with that passphrase.
    void storePassphrase(const std::string& passphrase, bool on) {
        storeProfile(12, 1, {});
        // The profile is changed on a detached copy and saved back, so the screen later reads it
        // from the database like any other stored league.
        auto league = RLM_Lega::current()->detachedCopy();
        league->parola = passphrase;
        league->parola_ordine = on;
        RealmManager::shared().saveObject(league);
    }
    // Store the passphrase before calling this, as the tests check the state the screen shows
    // right after opening.
    void open() {
        screen = std::make_shared<PassphraseController>();
        navigation->pushViewController(screen, false);
        settle();
    }
    std::shared_ptr<ui::Button> button(const std::string& identifier) const { return driver().find<ui::Button>(identifier); }
    // What the tab presented (on itself or on the stack that holds it).
    std::shared_ptr<ui::ViewController> presented() const {
        auto shown = screen->presentedViewController();
        return shown ? shown : navigation->presentedViewController();
    }
    // The view must exist under that identifier, since the result of the lookup is used without a
    // check.
    bool hidden(const std::string& identifier) const { return driver().find(identifier)->isHidden(); }
    // Waits for a sent change to come back.
    void waitForAnswer() {
        // The overlay stands for a request under way, so its absence marks the end, with a limit
        // of 10. With no overlay up it returns at once, so it belongs after the tap that sends.
        pumpUntil([] { return overlayCount() == 0; }, 10);
        settle();
    }

    std::shared_ptr<PassphraseController> screen;
};

TEST_F(PassphraseTest, ALeagueWithoutPassphraseShowsEverythingOff) {
    storePassphrase("", false);
    open();
    EXPECT_EQ(screen->screenName(), "participants_passphrase");
    EXPECT_TRUE(screen->canPresentInterstitial());
    EXPECT_EQ(driver().text("Passphrase.field"), "");
    EXPECT_EQ(screen->textField.lock()->textColor, PassphraseViewModel::disabledTextColor());
    EXPECT_EQ(screen->stateView.lock()->backgroundColor(), PassphraseViewModel::disabledIndicatorColor());
    EXPECT_TRUE(hidden("Passphrase.set"));
    EXPECT_FALSE(hidden("Passphrase.state"));
    // The switch is only dimmed and still takes taps, unlike the share button, which is disabled.
    // That is why the tap further down succeeds and yet must send nothing.
    EXPECT_EQ(button("Passphrase.enable")->alpha(), 0.5) << "nothing stored to switch on";
    EXPECT_FALSE(button("Passphrase.share")->isEnabled());
    EXPECT_EQ(button("Passphrase.share")->alpha(), 0.5);

    ASSERT_TRUE(driver().tap("Passphrase.enable"));
    settle();
    EXPECT_TRUE(sent("/v1_lega/parola").empty()) << "a dimmed switch does nothing";
}

TEST_F(PassphraseTest, FourCharactersAreRefusedAndFiveAreSavedAndSwitchedOn) {
    storePassphrase("", false);
    open();
    // The route would accept a save, so the missing request after "abcd" shows that the refusal is
    // made before sending.
    server.route("/v1_lega/parola", Route(200, {}, passphraseAnswer("abcde", true), "application/json"));
    retype("Passphrase.field", "abcd");
    settle();
    EXPECT_FALSE(hidden("Passphrase.set")) << "a new text can be saved";
    EXPECT_TRUE(hidden("Passphrase.state"));
    ASSERT_TRUE(driver().tap("Passphrase.set"));
    settle();
    EXPECT_EQ(toastText(), "invalid_passphrase");
    EXPECT_TRUE(sent("/v1_lega/parola").empty());
    // Hidden so that the toast checked after the save is a new one.
    ToastView::hideBanner(false);

    retype("Passphrase.field", "abcde");
    settle();
    ASSERT_TRUE(driver().pressReturn("Passphrase.field")) << "Return saves like the button";
    ASSERT_TRUE(driver().tap("Passphrase.set")) << "a second tap while the first is under way";
    waitForAnswer();
    auto saved = sent("/v1_lega/parola");
    // Return and the button were both used, but one request went out: the save under way swallowed
    // the second.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].method, "POST");
    // In the request "parola_ordine" holds the passphrase itself and "abilita" the switch, while
    // in the league's profile "parola_ordine" is the flag and "parola" the text.
    EXPECT_EQ(saved[0].body, R"({"parola_ordine":"abcde","nome_lega":"Lega 12","abilita":true})");
    EXPECT_EQ(toastText(), "passphrase_set");
    EXPECT_EQ(RLM_Lega::current()->parola(), "abcde") << "the stored profile follows the answer";
    EXPECT_TRUE(RLM_Lega::current()->parola_ordine());
    EXPECT_EQ(screen->viewModel->state(), PassphraseState::enabled("abcde"));
    EXPECT_TRUE(hidden("Passphrase.set"));
    EXPECT_FALSE(hidden("Passphrase.state"));
    EXPECT_EQ(screen->stateView.lock()->backgroundColor(), PassphraseViewModel::enabledIndicatorColor());
    EXPECT_EQ(screen->textField.lock()->textColor, PassphraseViewModel::enabledTextColor());
    EXPECT_TRUE(button("Passphrase.share")->isEnabled());
}

// A change whose reply never came (the connection dropped once the server
// had it): the league's profile, read at once, says whether it was made; made,
// it ends as after its reply, and a tap meanwhile sends nothing more.
TEST_F(PassphraseTest, AChangeWithoutReplyIsSettledByTheLeaguesProfile) {
    const struct {
        const char* name;
        bool made;
        // Requests to the passphrase path by the end of the case: 1 if the profile confirmed the
        // change, 2 if it had to be sent again.
        std::size_t sendsAfterTapAgain;
    } cases[] = {
        {"the server made it", true, 1},
        {"it did not: the next tap sends it", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storePassphrase("", false);
        open();
        // The server keeps its requests across the cases of the loop, so each case counts from
        // here.
        const auto before = sent("/v1_lega/parola").size();
        Route dropped(200, {}, passphraseAnswer("abcde", true), "application/json");
        // The connection closes before a single byte of the reply, although the server has
        // received and recorded the request.
        dropped.closeAfterBytes = 0;
        server.route("/v1_lega/parola", dropped);
        // This answer decides the case: the profile either shows "abcde" switched on or still has
        // no passphrase.
        server.route("/v1_lega/profilo",
                     Route(200, {}, c.made ? passphraseAnswer("abcde", true) : passphraseAnswer("", false), "application/json"));
        retype("Passphrase.field", "abcde");
        settle();
        ASSERT_TRUE(driver().tap("Passphrase.set"));
        // The outcome is told by the toast: the usual success text when the change was made, the
        // lost connection when it was not.
        ASSERT_TRUE(pumpUntil([&] {
            return toastText() == (c.made ? "passphrase_set" : "La connessione di rete è stata persa.");
        })) << toastText();
        pumpUntil([&] { return overlayCount() == 0; });
        settle();
        EXPECT_EQ(screen->viewModel->state(),
                  c.made ? PassphraseState::enabled("abcde") : PassphraseState::disabled(std::nullopt));
        // The typed text stays in the field either way, so a failed save can be repeated without
        // typing again.
        EXPECT_EQ(driver().text("Passphrase.field"), "abcde");
        ToastView::hideBanner(false);

        // Made, there is nothing left to save; not made, saving again sends it.
        EXPECT_EQ(hidden("Passphrase.set"), c.made);
        // Only the case that was not made has something left to send, now with a reply that
        // arrives.
        if (!c.made) {
            server.route("/v1_lega/parola", Route(200, {}, passphraseAnswer("abcde", true), "application/json"));
            ASSERT_TRUE(driver().tap("Passphrase.set"));
            // Two requests since the start of the case, and no overlay, mean that the second one
            // has also been answered.
            ASSERT_TRUE(pumpUntil([&] { return sent("/v1_lega/parola").size() - before == 2 && overlayCount() == 0; }));
            waitForAnswer();
        }
        EXPECT_EQ(sent("/v1_lega/parola").size() - before, c.sendsAfterTapAgain);
        EXPECT_EQ(screen->viewModel->state(), PassphraseState::enabled("abcde"));
        ToastView::hideBanner(false);
        // Each case needs a screen of its own: the next one stores an empty passphrase and opens
        // again.
        navigation->popViewController(false);
        screen.reset();
        settle();
    }
}

TEST_F(PassphraseTest, SwitchingOffAsksFirstAndSendsTheStoredPassphrase) {
    storePassphrase("segreto", true);
    open();
    server.route("/v1_lega/parola", Route(200, {}, passphraseAnswer("segreto", false), "application/json"));
    ASSERT_TRUE(driver().tap("Passphrase.enable"));
    settle();
    auto popup = std::dynamic_pointer_cast<GenericConfirmPopupController>(presented());
    ASSERT_TRUE(popup) << "a confirmation first";
    ASSERT_TRUE(popup->configuration);
    EXPECT_EQ(popup->configuration->description->string, "disable_passphrase_confirm");
    EXPECT_TRUE(sent("/v1_lega/parola").empty());
    // Until the popup is accepted nothing has been sent, as the line above checks; accepting is
    // what starts the request.
    popup->acceptButtonPressed();
    settle();
    waitForAnswer();
    auto sentOff = sent("/v1_lega/parola");
    ASSERT_EQ(sentOff.size(), 1u);
    // Switching off still sends the stored passphrase, with "abilita" false.
    EXPECT_EQ(sentOff[0].body, R"({"parola_ordine":"segreto","nome_lega":"Lega 12","abilita":false})");
    // The disabled state keeps the passphrase, which is what lets the next tap switch it on
    // without typing. A league without one has nullopt there instead.
    EXPECT_EQ(screen->viewModel->state(), PassphraseState::disabled("segreto"));
    EXPECT_FALSE(button("Passphrase.share")->isEnabled());

    // Switching on again sends the stored one, without asking.
    server.route("/v1_lega/parola", Route(200, {}, passphraseAnswer("segreto", true), "application/json"));
    ASSERT_TRUE(driver().tap("Passphrase.enable"));
    // No popup is accepted this time; the request goes out from the tap alone.
    waitForAnswer();
    ASSERT_EQ(sent("/v1_lega/parola").size(), 2u);
    EXPECT_EQ(sent("/v1_lega/parola")[1].body, R"({"parola_ordine":"segreto","nome_lega":"Lega 12","abilita":true})");
}

TEST_F(PassphraseTest, SharingSendsTheMessageFollowedByThePassphraseOnlyWhileOn) {
    storePassphrase("segreto", true);
    open();
    ASSERT_TRUE(driver().tap("Passphrase.share"));
    settle();
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(presented());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    // The message appears as its key and the passphrase follows directly, with no separator added
    // between them.
    EXPECT_EQ(std::get<std::string>(sheet->activityItems()[0]), "share_passphrase_messagesegreto");
}

TEST_F(PassphraseTest, WhileTypingTheSwitchIsDimmedAndAFailureKeepsTheState) {
    storePassphrase("segreto", false);
    open();
    EXPECT_EQ(button("Passphrase.enable")->alpha(), 1) << "a stored passphrase can be switched on";
    // Focus alone dims the switch, before any character is typed, so a tap on it cannot send the
    // stored passphrase while another is being written.
    ASSERT_TRUE(driver().find("Passphrase.field")->becomeFirstResponder());
    settle();
    EXPECT_EQ(button("Passphrase.enable")->alpha(), 0.5);
    ASSERT_TRUE(driver().tap("Passphrase.enable"));
    settle();
    EXPECT_TRUE(sent("/v1_lega/parola").empty());
    // The edit ends without a change, so the save below starts from the stored state again.
    driver().find("Passphrase.field")->resignFirstResponder();
    settle();

    server.route("/v1_lega/parola", Route(503, {}, "", "text/plain"));
    retype("Passphrase.field", "nuovaparola");
    settle();
    ASSERT_TRUE(driver().tap("Passphrase.set"));
    waitForAnswer();
    EXPECT_NE(toastText(), "");
    // The wording of the failure is left open; what matters is that something is shown and that it
    // is not the success text.
    EXPECT_NE(toastText(), "passphrase_set");
    EXPECT_EQ(screen->viewModel->state(), PassphraseState::disabled("segreto")) << "never changed ahead of the server";
    EXPECT_EQ(driver().text("Passphrase.field"), "nuovaparola");
    // The database keeps the old passphrase as well, so the state on screen and the stored profile
    // still agree.
    EXPECT_EQ(RLM_Lega::current()->parola(), "segreto");
}

TEST_F(PassphraseTest, AFailureReportMasksThePassphrasesAndTheToken) {
    storePassphrase("", false);
    open();
    // Cleared after opening, so the one error counted below comes from this save.
    crash->clear();
    // An answer with status 200 that reports a failure in its body. It carries a passphrase and a
    // token of its own, so with the typed text there are three secrets, one from the request and
    // two from the reply.
    server.route("/v1_lega/parola", Route(200, {},
                                          R"({"success":false,"update":true,"state":1,"parola":"reply-secret",)"
                                          R"("utente_token":"token-secret","error_msgs":[{"id":"E","descrizione":"rifiutata"}]})",
                                          "application/json"));
    retype("Passphrase.field", "typed-secret");
    settle();
    ASSERT_TRUE(driver().tap("Passphrase.set"));
    waitForAnswer();
    EXPECT_EQ(toastText(), "rifiutata") << "the server's message";
    const auto recorded = crash->errors();
    ASSERT_EQ(recorded.size(), 1u);
    // Joins the error's details and the log lines into one text, so a secret is found wherever it
    // was written. Values that are not strings are dumped, which covers nested ones too.
    std::string everything;
    for (const auto& [key, value] : recorded[0].userInfo())
        everything += key + "=" + (value.asString() ? *value.asString() : value.dump()) + "\n";
    for (const auto& line : crash->lines()) everything += line + "\n";
    // Checked first because an empty report would pass the search for secrets: the path must be
    // there, so the request really was reported.
    EXPECT_NE(everything.find("v1_lega/parola"), std::string::npos) << everything;
    for (const char* secret : {"typed-secret", "reply-secret", "token-secret"})
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret << " in\n" << everything;
}

} // namespace
} // namespace drovo::test
