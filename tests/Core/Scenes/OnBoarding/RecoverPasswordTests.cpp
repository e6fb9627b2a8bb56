// Password recovery driven as a person uses it (segment, text, tap, the
// confirmation-mail screen or the toast), and the reset request of the
// reset link.
#include <gtest/gtest.h>

#include "AccountScreenTestSupport.hpp"
#include "Core/Scenes/League/Join/JoinLeagueCoordinator.hpp"
#include "Core/Scenes/OnBoarding/RecoverPassword/RecoverPasswordController.hpp"
#include "Core/Scenes/OnBoarding/RecoverPassword/RecoverPasswordViewModel.hpp"
#include "Core/Scenes/OnBoarding/RecoverPassword/ResetPasswordService.hpp"
#include "Core/Scenes/Shared/Account/ConfirmationMailController.hpp"
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/SegmentedControl.hpp"

namespace drovo::test {
namespace {

// Opens the recovery form by its route for each test. The tests change the segment and the text,
// then read the button, the field's look, the toast or the presented mail screen.
class RecoverPasswordScreenTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        onboarding->trigger(OnBoardingRoute::recoverPassword());
        settle();
        screen = std::dynamic_pointer_cast<RecoverPasswordController>(top());
        ASSERT_TRUE(screen);
    }
    void TearDown() override {
        screen.reset();
        AccountScreenTest::TearDown();
    }
    // Segment 1 is the username and segment 0 the address. The control is set directly, so this
    // also works while another screen is presented over the form.
    void choose(RecoverMethod method) {
        screen->segmentedControl.lock()->select(method == RecoverMethod::username ? 1 : 0);
        settle();
    }
    // Taps and waits in two stages: for a request or a screen, then for a screen or a toast, two
    // seconds at most each. The results are not asserted, so the test's own checks report what is
    // missing. On a second call the recorded requests already satisfy the first stage, and the
    // second one does the waiting.
    void recover() {
        ASSERT_TRUE(driver().tap("RecoverPassword.recover"));
        pumpUntil([this] { return !server.requests().empty() || navigation->presentedViewController(); }, 2);
        settle();
        pumpUntil([this] { return navigation->presentedViewController() || !toastText().empty(); }, 2);
        settle();
    }
    bool buttonEnabled() const { return screen->recoverButton.lock()->isEnabled(); }
    bool fieldLooksValid() const { return screen->textField.lock()->isValid(); }
    // Gives null both when nothing is presented and when what is presented is another kind of
    // screen.
    std::shared_ptr<ConfirmationMailController> mailScreen() const {
        return std::dynamic_pointer_cast<ConfirmationMailController>(navigation->presentedViewController());
    }

    std::shared_ptr<RecoverPasswordController> screen;
};

TEST_F(RecoverPasswordScreenTest, TheTextIsCheckedForTheChosenSegment) {
    EXPECT_FALSE(buttonEnabled()) << "an empty field";
    // An empty field keeps the button off but is not shown as an error.
    EXPECT_TRUE(fieldLooksValid());
    choose(RecoverMethod::username);
    retype("RecoverPassword.text.field", "abc");
    EXPECT_TRUE(buttonEnabled());
    EXPECT_EQ(screen->textField.lock()->placeholder(), "Username");
    retype("RecoverPassword.text.field", "ab");
    EXPECT_FALSE(buttonEnabled());
    EXPECT_FALSE(fieldLooksValid());
    // The text is made valid again as a username before the switch, so the segment alone explains
    // why the button goes off.
    retype("RecoverPassword.text.field", "abc");
    choose(RecoverMethod::mail);
    EXPECT_FALSE(buttonEnabled()) << "the same text, re-checked as an address";
    EXPECT_EQ(screen->textField.lock()->placeholder(), "Indirizzo e-mail");

    // The domain needs a dot and an ending of at least two letters. A leading space is refused,
    // not trimmed away, and a plus sign is allowed.
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"mario@example.it", true},
                 {"mario@example", false},
                 {"mario@example.i", false},
                 {" mario@example.it", false},
                 {"a+b@ex.it", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RecoverPasswordViewModel::isValid(c.text, RecoverMethod::mail), c.valid);
    }
    retype("RecoverPassword.text.field", std::string(1 << 20, 'a') + "@example.it");
    EXPECT_FALSE(buttonEnabled()) << "a megabyte is no address";
    EXPECT_FALSE(fieldLooksValid());
}

TEST_F(RecoverPasswordScreenTest, TheTextGoesAsAQueryValueAndTheMailedAddressOpensTheMailScreen) {
    // The answered address differs from both texts typed below, so the mail screen's label can
    // only have taken it from the reply.
    server.route("/v1_utente/recuperapassword",
                 Route(200, {}, R"({"success":true,"update":true,"data":"x@y.it"})", "application/json"));
    choose(RecoverMethod::username);
    // Each of the three signs has a meaning in a query: a bare plus may be read as a space, and
    // the other two would split the value. They must arrive as %2B, %26 and %3D.
    retype("RecoverPassword.text.field", "a+b&c=d");
    recover();
    choose(RecoverMethod::mail);
    // The first mail screen has to go before the second attempt; left up, it would satisfy
    // recover()'s wait at once and be taken for the new one.
    navigation->dismiss(false);
    settle();
    retype("RecoverPassword.text.field", "a+b@ex.it");
    recover();
    // The local variable hides the fixture's method of the same name, so the call needs `this->`.
    auto sent = this->sent("/v1_utente/recuperapassword");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].query, "username_or_email=a%2Bb%26c%3Dd");
    EXPECT_EQ(sent[1].query, "username_or_email=a%2Bb%40ex.it");
    EXPECT_FALSE(sent[1].hasHeader("state"));
    auto mail = mailScreen();
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->viewModel.labelText, confirmMailText(ConfirmMailType::passwordRecovery, "x@y.it"));
    EXPECT_EQ(top(), screen) << "the form stays under the mail screen";
}

TEST_F(RecoverPasswordScreenTest, FailuresShowAToastAndNoMailScreen) {
    server.route(
        "/v1_utente/recuperapassword",
        Route(200, {}, R"({"success":false,"error_msgs":[{"id":"E","descrizione":"Utente inesistente"}]})", "application/json"));
    choose(RecoverMethod::username);
    retype("RecoverPassword.text.field", "mario");
    recover();
    EXPECT_EQ(toastText(), "Utente inesistente");
    EXPECT_FALSE(mailScreen());
    // The toast is cleared here so that the empty text read after the next attempt means
    // something.
    ToastView::hideBanner(false);
    settle();

    // No payload: no message, no navigation.
    server.route("/v1_utente/recuperapassword", Route(200, {}, R"({"success":true,"update":true})", "application/json"));
    // Taps directly, because recover() waits for a toast or a screen and this answer brings
    // neither.
    ASSERT_TRUE(driver().tap("RecoverPassword.recover"));
    // The answer, not only the request: a tap during the attempt would be ignored.
    pumpUntil([this] { return sent("/v1_utente/recuperapassword").size() == 2 && overlayCount() == 0; });
    settle(2);
    EXPECT_EQ(toastText(), "");
    EXPECT_FALSE(mailScreen());

    // With the server stopped there is no reply at all, so the next attempt fails on the
    // connection and not on an answer.
    server.stop();
    ASSERT_TRUE(driver().tap("RecoverPassword.recover"));
    // Read while it shows: the toast leaves on its own clock.
    EXPECT_TRUE(pumpUntil([] { return !toastText().empty(); }));
    EXPECT_FALSE(mailScreen());
    // The typed text has survived all three failures, so the person can try again without typing
    // it.
    EXPECT_EQ(driver().text("RecoverPassword.text.field"), "mario");
}

// Uses the base fixture, since the request is sent by the service itself and needs no recovery
// form.
TEST_F(AccountScreenTest, TheResetSendsItsValuesInTheQueryAndMasksTheSecretsOfItsFailure) {
    server.route("/v1_utente/resettaPassword", Route(500, {}, "", "application/json"));
    // Stays empty until the callback runs, which tells "no answer yet" from a failure. The
    // callback writes through a reference, so the test waits for it before going on.
    std::optional<fnd::Result<ResetPasswordService::ResponseModel>> outcome;
    ResetPasswordService(ResetPasswordRequest{"mario", "n3w-Secret", "c0de99"})
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [&](fnd::Result<ResetPasswordService::ResponseModel> result) { outcome = std::move(result); });
    ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->isFailure());
    auto sent = this->sent("/v1_utente/resettaPassword");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    // The values go in the order of their keys: codice, password, username. The request above was
    // filled in another order.
    EXPECT_EQ(sent[0].query, "codice=c0de99&password=n3w-Secret&username=mario");
    EXPECT_EQ(sent[0].body, "");
    EXPECT_FALSE(sent[0].hasHeader("state"));
    // Without at least one reported error the loop over the errors below would check nothing and
    // still pass.
    ASSERT_FALSE(crash->errors().empty()) << "the failure is reported";
    for (const auto& line : crash->lines()) {
        EXPECT_EQ(line.find("n3w-Secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("c0de99"), std::string::npos) << line;
    }
    for (const auto& error : crash->errors()) {
        auto url = error.userInfo().find("URL");
        // The report must carry the address of the request. Only with it present does the search
        // for the two secrets say anything about masking.
        ASSERT_NE(url, error.userInfo().end());
        ASSERT_TRUE(url->second.asString());
        EXPECT_EQ(url->second.asString()->find("n3w-Secret"), std::string::npos);
        EXPECT_EQ(url->second.asString()->find("c0de99"), std::string::npos);
    }
}

} // namespace
} // namespace drovo::test
