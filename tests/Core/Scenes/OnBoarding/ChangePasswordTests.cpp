// The password screen driven as a person uses it: the checks in their order
// with their texts, the change request (query only, never cached, masked in
// failure reports), the logout question after a change, and the reset of a
// link (current field hidden, closing on success).
#include <gtest/gtest.h>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Scenes/OnBoarding/ChangePasswordController.hpp"
#include "Core/Scenes/OnBoarding/ChangePasswordViewModel.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"
#include "Core/Scenes/Settings/SettingsScreenTestSupport.hpp"
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"

namespace drovo::test {
namespace {

// Scripts the server's answer for one of these paths, fills and submits the screen, then compares
// what was sent with what the user and the session are left with. The route has to be set before
// proceed(), which sends the request and waits for the overlay to go. Results are read from the
// recorded requests, the toast, the presented popup, the top of the navigation stack and the
// session. The toast and the request log outlast a single attempt, so tests that loop hide the
// first and count the second from where it stood.
constexpr const char* changePasswordPath = "/v1_utente/modificaPassword";
constexpr const char* resetPasswordPath = "/v1_utente/resettaPassword";

class ChangePasswordScreenTest : public LoggedInAccountTest {
protected:
    // The fixture keeps its own pointer beside the stack's, so a test can still compare the screen
    // with top() after it has been closed. Opening again replaces that pointer.
    void open(ChangePasswordType type) {
        screen = std::make_shared<ChangePasswordController>(std::move(type));
        push(screen);
    }
    // Drops the fixture's hold on the screen first, so it does not keep the controller alive while
    // the base fixture is taken down.
    void TearDown() override {
        screen.reset();
        LoggedInAccountTest::TearDown();
    }
    // A hidden current field is skipped and the first argument ignored, which is why the reset
    // tests pass "". The screen must be open, since the field is reached through a weak pointer
    // that is dereferenced unchecked.
    void fill(const std::string& current, const std::string& fresh, const std::string& repeat) {
        if (!screen->currentPasswordTextField.lock()->isHidden()) retype("ChangePassword.current.field", current);
        retype("ChangePassword.new.field", fresh);
        retype("ChangePassword.repeat.field", repeat);
    }
    // When the checks stop the attempt and no overlay is up, the wait ends at once. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    void proceed() {
        ASSERT_TRUE(driver().tap("ChangePassword.proceed"));
        pumpUntil([] { return overlayCount() == 0; }, 5);
        settle();
    }
    // Null both when nothing is presented and when the presented controller is of another type.
    std::shared_ptr<GenericConfirmPopupController> popup() const {
        return std::dynamic_pointer_cast<GenericConfirmPopupController>(navigation->presentedViewController());
    }

    std::shared_ptr<ChangePasswordController> screen;
};

TEST_F(ChangePasswordScreenTest, EachRuleGivesItsTextAndSendsNothing) {
    open(ChangePasswordType::change());
    const std::string eight(8, 'n'), twenty(20, 'n');
    // Rows sit on the edges of the limits: 3 and 31 characters are refused as current password, 7
    // and 21 as new one. The last two rows use 4 with 8 and 30 with 20, which pass both length
    // checks and so reach the comparison. Their repetitions have the same length as the new
    // password and differ only in the last character.
    struct Case {
        std::size_t current;
        std::string fresh, repeat, text;
    } cases[] = {
        {3, eight, eight, "Inserisci la vecchia password"},
        {31, eight, eight, "Inserisci la vecchia password"},
        {4, std::string(7, 'n'), std::string(7, 'n'), "Inserisci una nuova password"},
        {30, std::string(21, 'n'), std::string(21, 'n'), "Inserisci una nuova password"},
        {4, eight, "nnnnnnnm", "Le password non coincidono"},
        {30, twenty, std::string(19, 'n') + "x", "Le password non coincidono"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + c.fresh + "/" + c.repeat);
        fill(std::string(c.current, 'o'), c.fresh, c.repeat);
        proceed();
        EXPECT_EQ(toastText(), c.text);
        // Neighbouring rows expect the same text, so a banner left standing would pass for the
        // next row's.
        ToastView::hideBanner(false);
    }
    EXPECT_TRUE(sent(changePasswordPath).empty());
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(ChangePasswordScreenTest, EmptyFieldsShowNoErrorUntilTheFirstProceed) {
    open(ChangePasswordType::change());
    auto current = screen->currentPasswordTextField.lock();
    auto fresh = screen->newPasswordTextField.lock();
    EXPECT_TRUE(current->isValid());
    EXPECT_TRUE(fresh->isValid());
    // Five characters, below the minimum of 8, so the field is invalid although nothing has been
    // submitted yet.
    retype("ChangePassword.new.field", "short");
    EXPECT_FALSE(fresh->isValid()) << "a typed text shows its validity at once";
    proceed();
    EXPECT_FALSE(current->isValid()) << "after the first proceed an empty field shows its error";
}

TEST_F(ChangePasswordScreenTest, AChangeGoesAsQueryWithoutBodyAndFailuresAreMasked) {
    // The refusal arrives with status 200: it is the false success flag that makes it one, and the
    // toast takes its text from descrizione.
    server.route(
        changePasswordPath,
        Route(200, {}, R"({"success":false,"error_msgs":[{"id":"E4","descrizione":"Password errata"}]})", "application/json"));
    open(ChangePasswordType::change());
    fill("oldsecret", "newsecret1", "newsecret1");
    proceed();
    ASSERT_TRUE(waitForRequests(changePasswordPath, 1));
    auto request = sent(changePasswordPath).at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.query, "nuova_password=newsecret1&password=oldsecret") << "exactly the two values, the repetition not sent";
    EXPECT_TRUE(request.body.empty());
    EXPECT_EQ(request.header("user_token"), "user-tok");
    EXPECT_EQ(toastText(), "Password errata");
    EXPECT_TRUE(RealmManager::shared().realm()->objects<ServiceStateObject>().empty()) << "never cached";
    // The passwords travel in the query, so a report quoting the request's address unmasked would
    // show them.
    for (const auto& line : crash->lines()) {
        EXPECT_EQ(line.find("oldsecret"), std::string::npos) << line;
        EXPECT_EQ(line.find("newsecret1"), std::string::npos) << line;
    }
    for (const auto& error : crash->errors()) EXPECT_EQ(errorDescription(error).find("oldsecret"), std::string::npos);
    EXPECT_EQ(top(), screen) << "a refusal keeps the screen";
}

TEST_F(ChangePasswordScreenTest, ASuccessAsksToLogInAgainAndConfirmingLogsOut) {
    // The answer carries a token other than the session's user-tok, so the check below can tell
    // that it was taken over.
    server.route(changePasswordPath,
                 Route(200, {}, accountProfileAnswer(accountUserJson("mario", "m@example.org", "new-tok")), "application/json"));
    open(ChangePasswordType::change());
    fill("oldsecret", "newsecret1", "newsecret1");
    proceed();
    ASSERT_TRUE(waitForRequests(changePasswordPath, 1));
    auto question = popup();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->descriptionLabel.lock()->text().value_or(""), "Password cambiata: accedi di nuovo con la nuova password");
    // Read while the question is still open: the session has the new token before the user
    // answers.
    EXPECT_EQ(UserSessionManager::shared().token(), "new-tok") << "the server's new token is the session's";
    // The left button confirms and the right one declines.
    question->leftButton.lock()->tap();
    settle(2);
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(top()));
    EXPECT_FALSE(RLM_Login::current());
    EXPECT_EQ(UserSessionManager::shared().identifier(), 0);
}

TEST_F(ChangePasswordScreenTest, DecliningTheQuestionKeepsScreenAndSession) {
    server.route(changePasswordPath,
                 Route(200, {}, accountProfileAnswer(accountUserJson("mario", "m@example.org", "new-tok")), "application/json"));
    open(ChangePasswordType::change());
    fill("oldsecret", "newsecret1", "newsecret1");
    proceed();
    ASSERT_TRUE(waitForRequests(changePasswordPath, 1));
    ASSERT_TRUE(popup());
    popup()->rightButton.lock()->tap();
    settle(2);
    EXPECT_EQ(top(), screen);
    // Asks the stack directly, because popup() would also be null for a controller of another
    // type.
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_TRUE(RLM_Login::current());
    EXPECT_EQ(UserSessionManager::shared().identifier(), userId);
}

// A change whose reply never came (the connection dropped once the server had
// it) may have gone through: the same current password refused on the retry
// is told as that, not as a wrong password; any other outcome is the server's.
TEST_F(ChangePasswordScreenTest, ARetryRefusedAfterAChangeWithoutReplySaysTheEarlierChangeMayHaveGoneThrough) {
    const std::string refusal =
        R"({"success":false,"error_msgs":[{"id":"UT14","descrizione":"La password attuale non è corretta"}]})";
    const std::string mayHaveChanged =
        "La modifica precedente potrebbe essere andata a buon fine: prova con la nuova password come password attuale";
    // The earlier change is blamed only when both conditions hold: its reply was lost and the
    // retry uses the same current password. Row two changes the password, row three drops the lost
    // reply. Row three also repeats the oldsecret of the rows before it, so nothing may carry over
    // from their screens.
    const struct {
        const char* name;
        bool firstDropped;
        std::string retryCurrent;
        std::string toast;
    } cases[] = {
        {"the same current password, refused", true, "oldsecret", mayHaveChanged},
        {"another current password, refused", true, "othersecret", "La password attuale non è corretta"},
        {"refused with no change left unanswered", false, "oldsecret", "La password attuale non è corretta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(ChangePasswordType::change());
        // The server's log grows across the rows, so waits count from here: row one waits for 1
        // and 2, row two for 3 and 4, row three for 5.
        const auto before = sent(changePasswordPath).size();
        if (c.firstDropped) {
            Route dropped(200, {}, accountProfileAnswer(accountUserJson("mario", "m@example.org", "new-tok")),
                          "application/json");
            // No byte of the reply goes out, yet the request is recorded, which the wait below
            // relies on.
            dropped.closeAfterBytes = 0;
            server.route(changePasswordPath, dropped);
            fill("oldsecret", "newsecret1", "newsecret1");
            proceed();
            ASSERT_TRUE(waitForRequests(changePasswordPath, before + 1));
            EXPECT_EQ(toastText(), "La connessione di rete è stata persa.");
            ToastView::hideBanner(false);
        }
        // Setting the path again replaces its answer, so the retry gets the refusal.
        server.route(changePasswordPath, Route(200, {}, refusal, "application/json"));
        fill(c.retryCurrent, "newsecret1", "newsecret1");
        proceed();
        ASSERT_TRUE(waitForRequests(changePasswordPath, before + (c.firstDropped ? 2 : 1)));
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_FALSE(popup()) << "not told as a certain success";
        EXPECT_EQ(top(), screen);
        // The lost reply held new-tok, and neither it nor the refusal may alter the session.
        EXPECT_EQ(UserSessionManager::shared().token(), "user-tok");
        ToastView::hideBanner(false);
        // Takes the screen off before the next row pushes another whose fields answer to the same
        // identifiers.
        navigation->popViewController(false);
        settle();
    }
}

// Tried with the new password after a change without reply: a success is one.
TEST_F(ChangePasswordScreenTest, AfterAChangeWithoutReplyASuccessfulRetryAsksToLogInAgain) {
    Route dropped(200, {}, "{}", "application/json");
    dropped.closeAfterBytes = 0;
    server.route(changePasswordPath, dropped);
    open(ChangePasswordType::change());
    fill("oldsecret", "newsecret1", "newsecret1");
    proceed();
    ASSERT_TRUE(waitForRequests(changePasswordPath, 1));
    // With no question after the lost reply, the one found below can only come from the retry.
    EXPECT_FALSE(popup());
    server.route(changePasswordPath,
                 Route(200, {}, accountProfileAnswer(accountUserJson("mario", "m@example.org", "new-tok")), "application/json"));
    // The current password is now newsecret1, the value the unanswered change had tried to set.
    fill("newsecret1", "newsecret2", "newsecret2");
    proceed();
    ASSERT_TRUE(waitForRequests(changePasswordPath, 2));
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->descriptionLabel.lock()->text().value_or(""), "Password cambiata: accedi di nuovo con la nuova password");
}

TEST_F(ChangePasswordScreenTest, AResetHidesTheCurrentFieldAndClosesOnSuccess) {
    server.route(resetPasswordPath, Route(200, {}, R"({"success":true,"data":true})", "application/json"));
    open(ChangePasswordType::reset("mario", "R-CODE"));
    EXPECT_TRUE(screen->currentPasswordTextField.lock()->isHidden());
    EXPECT_EQ(screen->titleLabel.lock()->text().value_or(""), "Reimposta la password");
    fill("", "newsecret1", "newsecret1");
    proceed();
    ASSERT_TRUE(waitForRequests(resetPasswordPath, 1));
    auto request = sent(resetPasswordPath).at(0);
    EXPECT_EQ(request.method, "GET");
    // Code and user name come from the type the screen was opened with, and only the password from
    // the fields.
    EXPECT_EQ(request.query, "codice=R-CODE&password=newsecret1&username=mario");
    settle(1);
    EXPECT_NE(top(), screen) << "the screen closed";
}

TEST_F(ChangePasswordScreenTest, ARefusedResetSaysSoAndStays) {
    // The success flag is true here as well, so it is data being false that makes this a refusal.
    server.route(resetPasswordPath, Route(200, {}, R"({"success":true,"data":false})", "application/json"));
    open(ChangePasswordType::reset("mario", "R-CODE"));
    fill("", "newsecret1", "newsecret1");
    proceed();
    ASSERT_TRUE(waitForRequests(resetPasswordPath, 1));
    EXPECT_EQ(toastText(), "Si è verificato un errore, riprova");
    EXPECT_EQ(top(), screen);
}

// Plain values compared without a screen, hence no fixture. Two resets for the same user differ
// when their codes do, and a reset never equals a change.
TEST(ChangePasswordTypeTest, EqualityByCaseAndValues) {
    EXPECT_EQ(ChangePasswordType::change(), ChangePasswordType::change());
    EXPECT_EQ(ChangePasswordType::reset("u", "c"), ChangePasswordType::reset("u", "c"));
    EXPECT_NE(ChangePasswordType::reset("u", "c"), ChangePasswordType::reset("u", "d"));
    EXPECT_NE(ChangePasswordType::reset("u", "c"), ChangePasswordType::change());
}

} // namespace
} // namespace drovo::test
