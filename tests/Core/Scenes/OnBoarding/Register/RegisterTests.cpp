// The registration screen driven as a person uses it: typing into the form,
// reading the fields' look, picking rows, ticking the consent, tapping
// register, and what the requests carry and where a success leads.
#include <cmath>

#include <gtest/gtest.h>

#include "Core/View/Components/Feedback/ToastView.hpp"

#include "Core/Helper/Text/StringMatches.hpp"
#include "Core/Persistence/Schemas/App/RLM_Province.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/League/Join/JoinLeagueController.hpp"
#include "Core/Scenes/OnBoarding/AccountScreenTestSupport.hpp"
#include "Core/Scenes/OnBoarding/Register/RegisterController.hpp"
#include "Core/Scenes/OnBoarding/Register/RegisterViewModel.hpp"
#include "Core/Scenes/Shared/Account/ConfirmationMailController.hpp"
#include "Core/Scenes/Shared/Account/MarketingService.hpp"
#include "Core/View/Components/Buttons/AzulButton.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Forms/FormPickerTextField.hpp"
#include "Core/View/Components/Forms/FormRoundCheckBox.hpp"
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/InputViews.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "support/ServerConfiguration.hpp"

namespace drovo::test {
namespace {

// The user that a registration brings back. Tests recognise it by id 11 and the token "new-tok",
// and its team, province and year are the values an untouched form sends.
std::string registerUserJson() {
    return R"({"id":11,"username":"abcdef","email":"a@b.it","confermato":0,"utente_token":"new-tok",)"
           R"("squadra":"xx","provincia":"yy","nascita":"1940","data_c":"2020-01-01","data_m":"2021-01-01",)"
           R"("marketing":0,"social":[]})";
}

// The league list is empty on purpose: a new user has none, which is what leads to the join screen
// after a success.
std::string registerAnswer() {
    return R"({"success":true,"update":true,"state":1,"data":{"utente":)" + registerUserJson() +
           R"(,"sendbird_token":"sb-new","drovo":[]}})";
}

// Builds the reply of the two availability checks: true means the name or address is free, false
// that it is taken. A delay lets a test make an older answer arrive after a newer one.
Route registerFlag(bool free, double delay = 0) {
    Route route(200, {}, std::string(R"({"success":true,"update":true,"data":)") + (free ? "true" : "false") + "}",
                "application/json");
    route.delaySeconds = delay;
    return route;
}

// The set-up prepares the routes but does not open the form. Tests call open() themselves, because
// some must first store picker records or set the notice that the form reads when it is built.
class RegisterScreenTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        server.route("/v1_lega/timer", Route(200, {}, R"({"success":true,"update":false})", "application/json"));
        // Both checks answer "free" unless a test changes the route, so a well-formed entry is
        // accepted by default.
        server.route("/v1_utente/verificaUsername", registerFlag(true));
        server.route("/v1_utente/verificaEmail", registerFlag(true));
        server.route("/v1_utente/registra", Route(200, {}, registerAnswer(), "application/json"));
    }
    void TearDown() override {
        screen.reset();
        AccountScreenTest::TearDown();
    }
    void open() {
        onboarding->trigger(OnBoardingRoute::registration());
        settle();
        screen = std::dynamic_pointer_cast<RegisterController>(top());
        ASSERT_TRUE(screen);
    }
    // Types, and gives the check the text starts time to answer.
    void enter(const std::string& field, const std::string& text) {
        // A fixed wait follows the typing because not every text starts a check: a malformed or
        // empty one sends nothing, so there is no request to wait for.
        retype("Register." + field + ".field", text);
        pumpUntil([] { return false; }, 0.3);
        dispatch::TestMode::runUntilIdle();
    }
    // The least a person must enter for the button to come on. The username has exactly the six
    // characters required, and the password is typed twice.
    void fillValidForm() {
        enter("mail", "a@b.it");
        enter("username", "abcdef");
        enter("password", "password1");
        enter("confirmPassword", "password1");
    }
    // Looked up afresh on each call, and null when no such field is found.
    std::shared_ptr<FormTextField> field(const std::string& name) const {
        return driver().find<FormTextField>("Register." + name);
    }
    bool signupEnabled() const { return driver().find<AzulButton>("Register.register")->isEnabled(); }
    // Waits until the server has seen `count` requests to the path.
    void waitForRequests(const std::string& path, std::size_t count) {
        // The count is the total since the test began, not the number of new requests, which is
        // why tests pass 1, then 2, then 3. Running out of time is not asserted here; the checks
        // that follow show it.
        pumpUntil([&] { return sent(path).size() >= count; }, 5);
        // The answer follows the request on the client's thread.
        pumpUntil([] { return false; }, 0.3);
        settle(0.1);
    }

    std::shared_ptr<RegisterController> screen;
};

TEST_F(RegisterScreenTest, AnEmptyFormShowsEveryFieldValidWithTheButtonDisabled) {
    open();
    for (const char* name : {"mail", "username", "password", "confirmPassword", "year", "province", "team"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(field(name)->isValid());
        EXPECT_EQ(field(name)->errorMessage(), std::nullopt);
    }
    // Looking valid and being complete are separate: empty fields show no error, yet they keep the
    // button off.
    EXPECT_FALSE(signupEnabled());
    EXPECT_FALSE(driver().find<FormRoundCheckBox>("Register.consent")->isChecked()) << "the consent starts unticked";
    EXPECT_EQ(screen->screenName(), "signup");
}

TEST_F(RegisterScreenTest, UsernamesAreCheckedForFormFirstThenOnTheServer) {
    // The limits are 6 and 20 characters: five letters and 21 fail, six and 20 pass. Digits, dots,
    // underscores and hyphens are allowed; spaces, at signs and accented letters are not.
    struct Case {
        const char* text;
        bool wellFormed;
    } cases[] = {{"abcde", false},
                 {"abcdef", true},
                 {"a.b_c-D9", true},
                 {"abcdefghijklmnopqrst", true},
                 {"abcdefghijklmnopqrstu", false},
                 {"abc def", false},
                 {"abc@def", false},
                 {"àbcdef", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isUsernameFormat(c.text, 6, 20), c.wellFormed);
    }
    // The arguments are the allowed character class and the least and greatest length: six
    // characters lie within 3 to 50, two do not.
    EXPECT_TRUE(matches("ab-1 z", "[0-9a-zA-Z- ]", 3, 50));
    EXPECT_FALSE(matches("ab", "[0-9a-zA-Z- ]", 3, 50));
    EXPECT_FALSE(matches("abc", "[a-z", 1, 5)) << "no class matches nothing";
    // All its letters are allowed, so this megabyte name is refused for its length.
    EXPECT_FALSE(isUsernameFormat(std::string(1 << 20, 'a'), 6, 20));

    // The ending must be two or more plain letters, so "i1" and "c-it" fail. Something must stand
    // between the at sign and the last dot: "a@.it" has nothing there, while in "a@..it" the first
    // dot fills the place and the address passes.
    struct MailCase {
        std::string text;
        bool wellFormed;
    } mails[] = {{"a@b.co", true},
                 {"a.b_c%d+e-f@x-y.z.it", true},
                 {"a@b@c.it", false},
                 {"@b.it", false},
                 {"a@.it", false},
                 {"a@..it", true},
                 {"a@b.", false},
                 {"a@b.i1", false},
                 {"a@b.it.", false},
                 {"a@bit", false},
                 {"a@b.c-it", false},
                 {"à@b.it", false},
                 {std::string(maxEmailLength - 6, 'a') + "@ex.it", true},
                 {std::string(maxEmailLength - 5, 'a') + "@ex.it", false},
                 {std::string(1 << 20, 'a') + "@ex.it", false},
                 {"a@" + std::string(1 << 20, 'b') + ".it", false}};
    // "@ex.it" has six characters, so maxEmailLength - 6 letters before it reach the limit
    // exactly, and one more letter goes over it.
    for (const auto& c : mails) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(isEmailFormat(c.text), c.wellFormed);
    }

    open();
    enter("username", "abcde");
    EXPECT_FALSE(field("username")->isValid());
    EXPECT_EQ(field("username")->errorMessage(), "Username non valido");
    EXPECT_TRUE(sent("/v1_utente/verificaUsername").empty()) << "a malformed name is never checked";

    enter("username", "abcdef");
    waitForRequests("/v1_utente/verificaUsername", 1);
    auto checks = sent("/v1_utente/verificaUsername");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].method, "GET");
    EXPECT_EQ(checks[0].query, "username=abcdef");
    EXPECT_EQ(checks[0].body, "");
    EXPECT_TRUE(field("username")->isValid());

    // From here on the server calls every name taken, also those it called free before.
    server.route("/v1_utente/verificaUsername", registerFlag(false));
    enter("username", "takenname");
    waitForRequests("/v1_utente/verificaUsername", 2);
    EXPECT_FALSE(field("username")->isValid());
    EXPECT_EQ(field("username")->errorMessage(), "Username già in uso");

    // Availability changes with other accounts: a name checked before is asked again.
    enter("username", "abcdef");
    // The third request in all. "abcdef" was free the first time, so a remembered answer would
    // show it as valid; only asking again gives the refusal expected below.
    waitForRequests("/v1_utente/verificaUsername", 3);
    EXPECT_FALSE(field("username")->isValid());
    EXPECT_FALSE(sent("/v1_utente/verificaUsername").back().hasHeader("state"));

    enter("username", "");
    EXPECT_TRUE(field("username")->isValid()) << "an emptied field shows no error";
}

// Why a name or an address is refused is shown by the field's error button:
// it appears on a refused field, and a tap on it shows the reason.
TEST_F(RegisterScreenTest, ARefusedFieldsErrorButtonShowsWhy) {
    open();
    server.route("/v1_utente/verificaUsername", registerFlag(false));
    server.route("/v1_utente/verificaEmail", registerFlag(false));
    // Each field is refused once for its form and once by the server. Both routes say "taken", so
    // a malformed text showing "non valido" proves that the form is judged first.
    struct Case {
        const char* field;
        const char* text;
        const char* shown;
    } cases[] = {{"username", "abcde", "Username non valido"},
                 {"username", "takenname", "Username già in uso"},
                 {"mail", "mario@", "Indirizzo e-mail non valido"},
                 {"mail", "mario@example.org", "Indirizzo e-mail già in uso"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        enter(c.field, c.text);
        settle(0.5);
        auto refused = field(c.field);
        ASSERT_FALSE(refused->isValid());
        auto inner = refused->textfield.lock();
        ASSERT_TRUE(inner);
        // The button is seen only if three things hold: it is the inner field's right view, that
        // view is visible, and the button itself is not hidden.
        ASSERT_EQ(inner->rightView, refused->errorButton());
        ASSERT_TRUE(inner->isRightViewVisible());
        ASSERT_FALSE(refused->errorButton()->isHidden());
        // The action is sent straight to the button, so this checks what a press does and not
        // whether a finger can reach it.
        refused->errorButton()->sendActions(ui::touchUpInside);
        settle(ToastView::appearanceDuration + 0.1); // the toast in place, the form takes touches again
        auto box = ToastView::currentToast();
        ASSERT_TRUE(box);
        // Looks only inside the toast, so the same words elsewhere on the screen would not count.
        // A failure prints what the toast does hold.
        EXPECT_NE(UIDriver(box).findByText(c.shown), nullptr) << UIDriver(box).dump();
        // Emptying the field resets it for the next case; `refused` still points to the same
        // field, so its button can be read again.
        enter(c.field, "");
        EXPECT_TRUE(refused->errorButton()->isHidden()) << "an emptied field shows no error";
    }
}

// As a person reaches them: the refused field's info button, found by its
// identifier and tapped, shows why; the check box's caption says what it is
// for and a tap on it ticks the box.
TEST_F(RegisterScreenTest, APersonTapsTheInfoButtonToReadWhyAndTheCaptionToTickTheBox) {
    open();
    server.route("/v1_utente/verificaEmail", registerFlag(false));
    const struct {
        const char* field;
        const char* text;
        const char* shown;
    } cases[] = {{"username", "abc", "Username non valido"}, {"mail", "demo@example.org", "Indirizzo e-mail già in uso"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        enter(c.field, c.text);
        settle(0.5);
        // The button's identifier comes from the field's name, for example
        // "Register.username.error". A tap by identifier goes through the screen, unlike an action
        // sent to the button.
        const std::string button = std::string("Register.") + c.field + ".error";
        ASSERT_TRUE(driver().tap(button));
        settle(ToastView::appearanceDuration + 0.1);
        auto box = ToastView::currentToast();
        ASSERT_TRUE(box);
        EXPECT_NE(UIDriver(box).findByText(c.shown), nullptr) << UIDriver(box).dump();
        // Waits for the toast to run its full time and fade, with 0.2 seconds to spare, so the
        // next round types and taps on a form that nothing covers.
        settle(ToastView::displayDuration + ToastView::fadeDuration + 0.2);
    }
    EXPECT_EQ(driver().text("Register.consent.caption"), "Voglio ricevere offerte e comunicazioni commerciali");
    auto consent = driver().find<FormRoundCheckBox>("Register.consent");
    ASSERT_TRUE(consent);
    EXPECT_FALSE(consent->isChecked());
    ASSERT_TRUE(driver().tap("Register.consent.caption"));
    EXPECT_TRUE(consent->isChecked());
    // The tick must also reach the view model, since the registration is built from there and not
    // from the box's look.
    EXPECT_TRUE(screen->viewModel->inputs().consent().value());
}

TEST_F(RegisterScreenTest, AnOlderTextsAnswerNeverShows) {
    open();
    // The first check answers "taken" late; the newer one "free" at once.
    server.route("/v1_utente/verificaUsername", registerFlag(false, 0.6));
    retype("Register.username.field", "abcdef");
    // The first request must be at the server before the route changes; otherwise it would get the
    // quick "free" answer and no late one would exist.
    pumpUntil([&] { return sent("/v1_utente/verificaUsername").size() == 1; }, 5);
    server.route("/v1_utente/verificaUsername", registerFlag(true));
    retype("Register.username.field", "abcdefg");
    waitForRequests("/v1_utente/verificaUsername", 2);
    EXPECT_TRUE(field("username")->isValid());
    // Let the late answer arrive.
    pumpUntil([] { return false; }, 1.2);
    // The 1.2 seconds just spent are twice the old answer's delay of 0.6, so it has arrived by now
    // and must have been dropped.
    settle(0.1);
    EXPECT_TRUE(field("username")->isValid());
    EXPECT_EQ(field("username")->errorMessage(), std::nullopt);

    // Emptying the field while a check runs: valid, and the late answer is dropped.
    server.route("/v1_utente/verificaUsername", registerFlag(false, 0.6));
    retype("Register.username.field", "abcdefgh");
    // The third request is known to be waiting for its slow answer before the field is emptied.
    // Empty text starts no check of its own, so no newer answer could hide the late one.
    pumpUntil([&] { return sent("/v1_utente/verificaUsername").size() == 3; }, 5);
    retype("Register.username.field", "");
    pumpUntil([] { return false; }, 1.2);
    settle(0.1);
    EXPECT_TRUE(field("username")->isValid());
    EXPECT_EQ(field("username")->errorMessage(), std::nullopt);
}

TEST_F(RegisterScreenTest, MailPasswordAndConfirmationRules) {
    EXPECT_FALSE(RegisterViewModelInputs::isMailFormat("a@b.c"));
    EXPECT_TRUE(RegisterViewModelInputs::isMailFormat("a@b.co"));
    EXPECT_FALSE(RegisterViewModelInputs::isMailFormat("a b@c.it"));
    open();
    // Over a million characters, otherwise well formed, so its length is what makes it invalid.
    const std::string megabyte = std::string(1 << 20, 'a') + "@example.it";
    for (const std::string& bad : {std::string("a@b.c"), megabyte}) {
        enter("mail", bad);
        EXPECT_FALSE(field("mail")->isValid());
        EXPECT_EQ(field("mail")->errorMessage(), "Indirizzo e-mail non valido");
    }
    // Read after both bad addresses: neither one was sent to the server to be checked.
    EXPECT_TRUE(sent("/v1_utente/verificaEmail").empty());
    enter("mail", "a+b@ex.it");
    waitForRequests("/v1_utente/verificaEmail", 1);
    // The plus and the at sign are escaped; a bare plus in a query may be read as a space and the
    // server would check another address.
    EXPECT_EQ(sent("/v1_utente/verificaEmail")[0].query, "email=a%2Bb%40ex.it");
    EXPECT_TRUE(field("mail")->isValid());

    // Seven characters are too few for a password and 21 too many. An empty confirmation looks
    // valid whatever the password is, while one that differs only in its last character does not.
    struct Case {
        std::string password, confirmation;
        bool passwordValid, confirmationValid;
    } cases[] = {
        {"1234567", "", false, true},          {"12345678", "", true, true},         {std::string(21, 'p'), "", false, true},
        {"12345678", "12345679", true, false}, {"12345678", "12345678", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password + "/" + c.confirmation);
        retype("Register.password.field", c.password);
        retype("Register.confirmPassword.field", c.confirmation);
        // The password is retyped while the previous round's confirmation is still in place, so
        // the looks are read only once both new texts are in and settled.
        settle(0.1);
        EXPECT_EQ(field("password")->isValid(), c.passwordValid);
        EXPECT_EQ(field("confirmPassword")->isValid(), c.confirmationValid);
    }
}

TEST_F(RegisterScreenTest, FailedChecksCountAsFreeAndTheConsentNeverEnables) {
    open();
    // A check that fails says nothing about the name, and the form then treats the name as free,
    // so a person can still register while the checks are failing.
    server.route("/v1_utente/verificaUsername", Route(500, {}, "", "text/plain"));
    server.route("/v1_utente/verificaEmail", Route(500, {}, "", "text/plain"));
    fillValidForm();
    // Waits until both checks were really sent; without this the fields could look valid just
    // because nothing had been asked yet.
    waitForRequests("/v1_utente/verificaEmail", 1);
    waitForRequests("/v1_utente/verificaUsername", 1);
    EXPECT_TRUE(field("username")->isValid());
    EXPECT_TRUE(field("mail")->isValid());
    EXPECT_TRUE(signupEnabled());
    ASSERT_TRUE(driver().tap("Register.consent"));
    // The consent is optional: ticking it leaves the button as it was. Further down, changing it
    // does not bring the button back on while the confirmation is empty.
    EXPECT_TRUE(signupEnabled());
    retype("Register.confirmPassword.field", "");
    EXPECT_FALSE(signupEnabled()) << "an empty confirmation keeps the button off";
    ASSERT_TRUE(driver().tap("Register.consent"));
    EXPECT_FALSE(signupEnabled());
}

TEST_F(RegisterScreenTest, AnUntouchedFormSendsTheServersDefaultsAndASuccessOpensTheJoinFlow) {
    open();
    fillValidForm();
    waitForRequests("/v1_utente/verificaUsername", 1);
    waitForRequests("/v1_utente/verificaEmail", 1);
    // The button comes on with the pickers and the consent untouched, so only the four typed
    // fields are required.
    ASSERT_TRUE(signupEnabled());
    // Two quick taps make one attempt.
    ASSERT_TRUE(driver().tap("Register.register"));
    ASSERT_TRUE(driver().tap("Register.register"));
    // The overlay goes away when the attempt ends, and only then is it certain how many
    // registrations were sent.
    pumpUntil([] { return overlayCount() == 0; });
    settle();

    auto posts = sent("/v1_utente/registra");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    // The acceptance of the privacy notice goes in the query, while the form's own values go in
    // the body.
    EXPECT_EQ(posts[0].query, "accepted_privacy=true");
    // Pickers that were never opened send "xx", "yy" and "1940" and not empty values, and an
    // unticked consent sends 0. The comparison is on plain text, so the order of the keys counts.
    EXPECT_EQ(posts[0].body, R"({"username":"abcdef","email":"a@b.it","password":"password1","squadra":"xx",)"
                             R"("provincia":"yy","nascita":"1940","marketing":0})");
    EXPECT_FALSE(posts[0].hasHeader("state"));

    // The session starts from the registration's own reply, without a separate login: both values
    // come from registerUserJson.
    EXPECT_EQ(UserSessionManager::shared().identifier(), 11);
    EXPECT_EQ(UserSessionManager::shared().token(), "new-tok");
    EXPECT_EQ(sent("/v1_lega/timer").size(), 1u);
    auto stack = navigation->viewControllers();
    ASSERT_EQ(stack.size(), 1u);
    // The reply holds no league, so the join screen becomes the whole stack, and the
    // confirmation-mail screen is presented over it.
    EXPECT_TRUE(std::dynamic_pointer_cast<JoinLeagueController>(stack[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<ConfirmationMailController>(navigation->presentedViewController()));
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(RegisterScreenTest, PickersAndConsentGoIntoTheRegistration) {
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    // Two records share the name "Milano" under different keys, so a shown name alone does not
    // identify one record.
    auto province = [](const char* key, const char* value) {
        auto p = std::make_shared<RLM_Province>();
        p->key = key;
        p->value = value;
        return p;
    };
    RealmManager::shared().saveObject(province("RM", "Roma"));
    RealmManager::shared().saveObject(province("MI", "Milano"));
    RealmManager::shared().saveObject(province("MI2", "Milano"));
    auto club = [](std::int64_t id, const char* name) {
        auto c = std::make_shared<RLM_Squadre>();
        c->id_s = id;
        c->s = name;
        return c;
    };
    // The clubs are stored in reverse alphabetical order, so finding "Atalanta" in the first row
    // after the blank shows that the rows are sorted by name.
    RealmManager::shared().saveObject(club(1, "Udinese"));
    RealmManager::shared().saveObject(club(2, "Atalanta"));
    // Opened after the records are stored, so the pickers have them when the form is built.
    open();

    auto teams = driver().find<FormPickerTextField>("Register.team");
    // Two clubs and a blank first row make three. The provinces below have three records and
    // therefore four rows.
    ASSERT_EQ(teams->picker()->numberOfRows(0), 3);
    EXPECT_EQ(teams->picker()->title(0, 0), "");
    EXPECT_EQ(teams->picker()->title(1, 0), "Atalanta");
    auto provinces = driver().find<FormPickerTextField>("Register.province");
    ASSERT_EQ(provinces->picker()->numberOfRows(0), 4);
    auto years = driver().find<FormPickerTextField>("Register.year");
    // The number of years depends on today's date, so only a lower bound is checked; it also
    // guarantees the row picked below.
    ASSERT_GT(years->picker()->numberOfRows(0), 2);
    EXPECT_EQ(years->picker()->title(0, 0), "");

    fillValidForm();
    waitForRequests("/v1_utente/verificaEmail", 1);
    ASSERT_TRUE(teams->picker()->pick(2, 0));
    ASSERT_TRUE(provinces->picker()->pick(2, 0)); // the first "Milano"
    ASSERT_TRUE(years->picker()->pick(1, 0));
    // Read from the picker and not written out, because the first year on offer moves with the
    // calendar.
    const auto year = *years->picker()->title(1, 0);
    ASSERT_TRUE(driver().tap("Register.consent"));
    tapAndWait("Register.register");
    auto posts = sent("/v1_utente/registra");
    ASSERT_EQ(posts.size(), 1u);
    // The team goes as its name and the province as its key, "MI" for "Milano". The ticked consent
    // turns marketing into 1.
    EXPECT_EQ(posts[0].body, R"({"username":"abcdef","email":"a@b.it","password":"password1","squadra":"Udinese",)"
                             R"("provincia":"MI","nascita":")" +
                                 year + R"(","marketing":1})");
}

TEST_F(RegisterScreenTest, APickerOpenedForAFieldLeavesThatFieldInSightAboveIt) {
    open();
    // The fields sit at different heights, so each may need the form to scroll by a different
    // amount when its picker comes up.
    for (const char* name : {"Register.team", "Register.province", "Register.year"}) {
        auto picked = driver().find<FormPickerTextField>(name);
        ASSERT_TRUE(picked) << name;
        ASSERT_TRUE(driver().tap(name)) << name;
        settle();
        auto panel = ui::InputViews::shownPanel();
        ASSERT_TRUE(panel) << name;
        // The field and the panel lie in different parent views, so their edges are converted to
        // the window before they are compared.
        const double fieldTop = picked->convertToWindow({0, 0}).y;
        const double fieldBottom = picked->convertToWindow({0, picked->bounds().height()}).y;
        const double panelTop = panel->convertToWindow({0, 0}).y;
        EXPECT_LE(fieldBottom, panelTop) << name << " is not covered by the picker it opened";
        EXPECT_GE(fieldTop, screen->view()->safeAreaInsets().top) << name << " is not scrolled away above";
        // Closes this picker before the next one is opened, so shownPanel() cannot return the old
        // panel.
        screen->view()->endEditing(true);
        settle();
    }
}

TEST_F(RegisterScreenTest, TheYearListStartsSixteenYearsBackAndEndsIn1920) {
    // The clock is shared, so it is put back right after the rows are made and before any
    // assertion, because a failing one would leave the test with the clock still changed.
    const double previous = dispatch::Clock::now();
    dispatch::TestMode::setWallClock(1906502400); // 1 June 2030
    auto rows = RegisterViewModelOutputs::yearRows();
    dispatch::TestMode::setWallClock(previous);
    // With the clock in 2030 the newest year is 2030 - 16 = 2014. From 2014 down to 1920 there are
    // 95 years, and the blank first row makes 96.
    ASSERT_EQ(rows.size(), 1u + (2014 - 1920 + 1));
    // The blank row is a missing value, not an empty text, and stands for "no year chosen".
    EXPECT_EQ(rows[0], std::nullopt);
    EXPECT_EQ(rows[1], "2014");
    EXPECT_EQ(rows.back(), "1920");
}

TEST_F(RegisterScreenTest, ARefusalShowsTheServersTextAndKeepsTheForm) {
    server.route(
        "/v1_utente/registra",
        Route(200, {}, R"({"success":false,"error_msgs":[{"id":"E1","descrizione":"Email già usata"}]})", "application/json"));
    open();
    fillValidForm();
    // Lets the address check finish, so the button is on when it is tapped.
    waitForRequests("/v1_utente/verificaEmail", 1);
    tapAndWait("Register.register");
    EXPECT_EQ(toastText(), "Email già usata");
    EXPECT_EQ(UserSessionManager::shared().identifier(), 0);
    EXPECT_EQ(top(), screen);
    // The form still holds what was typed, so the second attempt below needs only a tap.
    EXPECT_EQ(field("username")->text(), "abcdef");
    EXPECT_EQ(overlayCount(), 0);
    ToastView::hideBanner(false);
    settle();
    tapAndWait("Register.register");
    EXPECT_EQ(sent("/v1_utente/registra").size(), 2u) << "after an outcome a tap sends again";
}

TEST_F(RegisterScreenTest, ThePrivacyLinkIsNeverFollowedByTheTextView) {
    const std::string notice = "Registrandoti confermi di aver letto l'informativa privacy.";
    // Set before open(), because the form takes the notice from the table when it is built.
    fnd::LocalizationTable::main().setText("register_privacy_consent", notice);
    open();
    // The form has its text by now, so the entry goes back to reading as its own key and later
    // tests do not see this notice.
    fnd::LocalizationTable::main().setText("register_privacy_consent", "register_privacy_consent");
    auto text = driver().find<ui::TextView>("Register.privacy");
    ASSERT_TRUE(text);
    // The result false tells the text view not to open the link itself. Opening the page is left
    // to the screen, which does nothing while no address is configured.
    EXPECT_FALSE(text->tapLink(RegisterController::privacyLink)) << "the text view never follows the link";
    settle();
    EXPECT_EQ(top(), screen) << "nothing opens without a configured page";
    auto links = text->attributedText()->links();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].attributes.link, RegisterController::privacyLink);
    // The link's range is cut out of the notice as bytes. The notice is plain ASCII, so one byte
    // is one character here.
    EXPECT_EQ(notice.substr(links[0].location, links[0].length), "l'informativa privacy");
    EXPECT_EQ(text->attributedText()->string, notice);

    // The address is configured while the form is already open, and the next tap finds it, so it
    // is looked up at the tap and not when the form is built.
    applyServerConfiguration({{"privacy", "https://example.test/privacy"}});
    // Still false even though a page now opens: the return value only speaks for the text view.
    EXPECT_FALSE(text->tapLink(RegisterController::privacyLink));
    settle();
    auto page = std::dynamic_pointer_cast<WebViewController>(top());
    ASSERT_TRUE(page) << "the configured page opens in the application";
    EXPECT_EQ(page->viewModel()->title, std::optional<std::string>("Privacy Policy"));
}

TEST_F(RegisterScreenTest, APersonSeesThePrivacyLinkAndTapsItsWords) {
    const std::string notice = "Registrandoti confermi di aver letto l'informativa privacy.";
    fnd::LocalizationTable::main().setText("register_privacy_consent", notice);
    open();
    fnd::LocalizationTable::main().setText("register_privacy_consent", "register_privacy_consent");
    auto text = driver().find<ui::TextView>("Register.privacy");
    ASSERT_TRUE(text);
    // The window is laid out first, so the frame taken next is where the text is really drawn.
    window->layoutIfNeeded();
    // The notice's grey and, on its link's words only, the link colour.
    const ui::Rect frame{text->convertToWindow({0, 0}), text->bounds().size};
    const auto picture = ui::renderWindowRegion(*window, frame);
    const auto grey = ui::RGBA{102 / 255.0, 112 / 255.0, 128 / 255.0, 1};
    // The tint is resolved for the light style, which gives one fixed colour to compare pixels
    // with.
    const auto link = text->tintColor().resolved(ui::UserInterfaceStyle::light);
    // Each channel may differ by up to 0.08, about 20 steps of 255. That takes in small drawing
    // differences but leaves out the blended pixels at the edges of letters; alpha is not
    // compared.
    auto near = [](ui::RGBA a, ui::RGBA b) {
        return std::abs(a.red - b.red) < 0.08 && std::abs(a.green - b.green) < 0.08 && std::abs(a.blue - b.blue) < 0.08;
    };
    // Counts solid pixels of each colour. A few could match by chance or through blending, so the
    // test asks for more than 20 of each before it calls the text visible.
    int greyPixels = 0, linkPixels = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const auto p = picture.pixel(x, y);
            if (near(p, grey)) ++greyPixels;
            if (near(p, link)) ++linkPixels;
        }
    EXPECT_GT(greyPixels, 20) << "the notice stands in its grey";
    EXPECT_GT(linkPixels, 20) << "the link's words stand in the link colour";

    // The tap is aimed at the words as shown, so it passes through the text's layout, where
    // tapLink in the test before starts from the link itself.
    ASSERT_TRUE(driver().tap("l'informativa privacy")) << "the link's words take a tap";
    settle();
    EXPECT_EQ(top(), screen) << "nothing opens without a configured page";
    applyServerConfiguration({{"privacy", "https://example.test/privacy"}});
    ASSERT_TRUE(driver().tap("l'informativa privacy"));
    settle();
    auto page = std::dynamic_pointer_cast<WebViewController>(top());
    ASSERT_TRUE(page) << "the words open the privacy page";
    EXPECT_EQ(page->viewModel()->title, std::optional<std::string>("Privacy Policy"));
}

TEST_F(RegisterScreenTest, TheMarketingConsentTravelsInTheQueryAndStoresTheReturnedUser) {
    server.route("/v1_utente/ModificaMarketing", Route(200, {}, registerAnswer(), "application/json"));
    for (std::int64_t consent : {1, 0}) {
        SCOPED_TRACE(consent);
        // Declared inside the loop, so each round starts without an outcome and the wait below
        // cannot be satisfied by the round before.
        std::optional<fnd::Result<MarketingService::ResponseModel>> outcome;
        MarketingService(MarketingRequest{consent})
            .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                     [&](fnd::Result<MarketingService::ResponseModel> result) { outcome = std::move(result); });
        ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
        ASSERT_TRUE(outcome->isSuccess());
    }
    auto posts = sent("/v1_utente/ModificaMarketing");
    ASSERT_EQ(posts.size(), 2u);
    // The two requests are read in the order of the loop: first consent 1, then 0.
    EXPECT_EQ(posts[0].method, "POST");
    EXPECT_EQ(posts[0].query, "marketing=1");
    EXPECT_EQ(posts[1].query, "marketing=0");
    // The value goes in the query alone, so the body of this POST stays empty.
    EXPECT_EQ(posts[0].body, "");
    EXPECT_FALSE(posts[1].hasHeader("state")) << "the server acts: never a stored reply";
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    // 11 is the id in registerUserJson. Finding that record shows that the service stored the user
    // from the reply; the test itself never saves one.
    EXPECT_TRUE(realm->object<RLM_Utenti>(odb::PropertyValue(std::int64_t(11))));
}

} // namespace
} // namespace drovo::test
