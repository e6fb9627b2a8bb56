// The unconfirmed-account popup and the e-mail change card driven as a
// person uses them: the texts, the resend and its resent state, the address
// check before anything is sent, the keyboard, and the logout.
#include <gtest/gtest.h>

#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Scenes/OnBoarding/ChangeEmailController.hpp"
#include "Core/Scenes/OnBoarding/ConfirmAccountController.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"
#include "Core/Scenes/Settings/SettingsScreenTestSupport.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

// Each path serves to set the canned answer, to wait for the request and to read it back, so one
// constant keeps the three in step.
constexpr const char* resendPath = "/v1_utente/reinviaemailregistrazione";
constexpr const char* changeMailPath = "/v2_utente/modificaUsernameEmail";

// Starts from a logged-in account but opens nothing in its set-up, so a test can change the stored
// data and the routes before open() builds the popup from them.
class ConfirmAccountScreenTest : public LoggedInAccountTest {
protected:
    void TearDown() override {
        // The fixture's own reference goes first, so that it does not keep the popup alive while
        // the base class takes its surroundings down.
        popup.reset();
        LoggedInAccountTest::TearDown();
    }
    // Presents without animation and settles, because the tests lock the popup's weak outlets
    // right after this call and need its views to exist.
    void open() {
        popup = std::make_shared<ConfirmAccountController>();
        top()->present(popup, false);
        settle();
    }
    // A label without attributed text gives an empty string, so a comparison fails with a readable
    // message instead of reading through null.
    std::string description() const {
        auto text = popup->descriptionLabel.lock()->attributedText();
        return text ? text->string : "";
    }

    std::shared_ptr<ConfirmAccountController> popup;
};

TEST_F(ConfirmAccountScreenTest, WithoutAStoredUserTheAddressIsEmpty) {
    // The users are deleted before open(), so the popup finds no address to put in its text.
    RealmManager::shared().deleteAll<RLM_Utenti>();
    open();
    // The missing address leaves its leading space behind: "e-mail" is followed by a space and
    // then by the two line breaks.
    EXPECT_EQ(description(), "Non hai ancora confermato il tuo indirizzo e-mail \n\nFallo subito se vuoi continuare a giocare.");
    EXPECT_EQ(popup->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(popup->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
    auto& layers = popup->dashedView.lock()->layer().sublayers();
    // front() may not be called on an empty list, so the test stops here if the dashed view has no
    // sublayer.
    ASSERT_FALSE(layers.empty());
    auto line = std::dynamic_pointer_cast<ui::ShapeLayer>(layers.front());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->lineDashPattern, (std::vector<double>{6, 5}));
}

TEST_F(ConfirmAccountScreenTest, AResentMailTurnsThePopupBlue) {
    // The answer carries the same address as the stored user, so the text checked below holds
    // whichever of the two the popup shows.
    server.route(resendPath, Route(200, {}, R"({"success":true,"data":"m@example.org"})", "application/json"));
    open();
    EXPECT_EQ(description(),
              "Non hai ancora confermato il tuo indirizzo e-mail m@example.org\n\n"
              "Fallo subito se vuoi continuare a giocare.");
    ASSERT_TRUE(driver().tap("ConfirmAccount.resend"));
    ASSERT_TRUE(waitForRequests(resendPath, 1));
    // The request reaching the server does not mean that its answer was handled. The resend
    // button's alpha falling to 0 is the sign that it was.
    ASSERT_TRUE(pumpUntil([&] { return popup->resentButton.lock()->alpha() == 0; }, 5));
    settle();
    EXPECT_EQ(sent(resendPath)[0].method, "GET");
    EXPECT_EQ(description(),
              "Ti abbiamo inviato una e-mail all\u2019indirizzo m@example.org in cui troverai il link "
              "per confermare la nuova mail e il tuo account.");
    // The view's colour is optional, so the expected one is wrapped too: a view without a colour
    // fails the comparison and is not dereferenced.
    EXPECT_EQ(popup->popupView.lock()->backgroundColor(), std::optional<ui::Color>(ui::Color(0, 170.0 / 255, 229.0 / 255, 1)));
    EXPECT_EQ(popup->resentButton.lock()->alpha(), 0);
}

TEST_F(ConfirmAccountScreenTest, AFailedResendKeepsThePopupAsItIs) {
    // The refusal travels in a reply with status 200: the body's success flag tells it, and the
    // description in error_msgs is the text the person reads.
    server.route(resendPath, Route(200, {}, R"({"success":false,"error_msgs":[{"id":"E1","descrizione":"Troppi invii"}]})",
                                   "application/json"));
    open();
    ASSERT_TRUE(driver().tap("ConfirmAccount.resend"));
    ASSERT_TRUE(waitForRequests(resendPath, 1));
    // A refusal changes nothing in the popup itself, so the toast is what the test can wait for.
    ASSERT_TRUE(pumpUntil([] { return !toastText().empty(); }, 5));
    EXPECT_EQ(toastText(), "Troppi invii");
    EXPECT_EQ(popup->resentButton.lock()->alpha(), 1);
}

TEST_F(ConfirmAccountScreenTest, LoggingOutLeavesForTheOnboarding) {
    open();
    ASSERT_TRUE(driver().tap("ConfirmAccount.logout"));
    settle(2);
    // Logging out must clear three things: the stored login, the session's user (0 means nobody)
    // and the screens, which go back to the onboarding choice.
    EXPECT_FALSE(RLM_Login::current());
    EXPECT_EQ(UserSessionManager::shared().identifier(), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<OnBoardingChoiceController>(top()));
}

// Works like the popup's fixture: each test sets its routes first, then open() presents the card
// over the logged-in screens.
class ChangeEmailScreenTest : public LoggedInAccountTest {
protected:
    void TearDown() override {
        card.reset();
        LoggedInAccountTest::TearDown();
    }
    void open() {
        card = std::make_shared<ChangeEmailController>();
        top()->present(card, false);
        settle();
    }
    // An assertion that fails in here leaves only this helper and the calling test goes on, so
    // callers still check the outcome themselves.
    void change(const std::string& address) {
        retype("ChangeEmail.field", address);
        ASSERT_TRUE(driver().tap("ChangeEmail.change"));
        settle();
    }

    std::shared_ptr<ChangeEmailController> card;
};

TEST_F(ChangeEmailScreenTest, AnInvalidAddressIsRefusedBeforeSending) {
    open();
    EXPECT_EQ(driver().text("ChangeEmail.field"), "m@example.org");
    // Refused are an empty text, one without an at sign, a one-letter ending, a space inside, and
    // an address of over a million letters (1 << 20 is 1048576).
    for (const std::string& address : {std::string(), std::string("mario"), std::string("a@b.c"),
                                       std::string("mario @example.org"), std::string(1 << 20, 'm') + "@example.org"}) {
        // The trace is cut to 40 characters, so a failure does not print the megabyte address.
        SCOPED_TRACE(address.substr(0, 40));
        change(address);
        EXPECT_EQ(toastText(), "Email non valida");
        // The toast is taken away after each round; otherwise the next round could read this one's
        // text and pass without a new refusal.
        ToastView::hideBanner(false);
    }
    settle();
    EXPECT_TRUE(sent(changeMailPath).empty());
}

TEST_F(ChangeEmailScreenTest, AValidAddressGoesWithTheStoredUsernameAndTheCardStays) {
    server.route(changeMailPath, Route(200, {}, accountProfileAnswer(accountUserJson("mario", "new@example.org", "user-tok")),
                                       "application/json"));
    open();
    change("new@example.org");
    ASSERT_TRUE(waitForRequests(changeMailPath, 1));
    // The condition is never met, so this simply runs the loop for half a second and gives the
    // answer time to be handled before the card and the toast are read.
    pumpUntil([] { return false; }, 0.5);
    settle();
    auto request = sent(changeMailPath)[0];
    EXPECT_EQ(request.method, "POST");
    // Both sides are parsed, so spacing in the body does not matter, only its content.
    EXPECT_EQ(fnd::json::parse(request.body).value(),
              fnd::json::parse(R"({"username":"mario","email":"new@example.org"})").value());
    EXPECT_EQ(navigation->presentedViewController(), card) << "the card stays open";
    EXPECT_EQ(toastText(), "");
}

TEST_F(ChangeEmailScreenTest, TheKeyboardMovesTheCardOnce) {
    open();
    auto& application = ui::Application::shared();
    application.postKeyboardWillShow({{0, 500, 390, 344}, 0.25});
    EXPECT_EQ(card->containerVerticalCenterConstraint->constant(), ChangeEmailController::keyboardOffset);
    // The same notice again must set the offset, not add it: a sum would leave the card at twice
    // keyboardOffset.
    application.postKeyboardWillShow({{0, 500, 390, 344}, 0.25});
    EXPECT_EQ(card->containerVerticalCenterConstraint->constant(), ChangeEmailController::keyboardOffset);
    application.postKeyboardWillHide({{0, 844, 390, 344}, 0.25});
    EXPECT_EQ(card->containerVerticalCenterConstraint->constant(), 0);
    settle(); // the card moves back down before it takes a tap
    ASSERT_TRUE(driver().tap("ChangeEmail.cancel"));
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
}

} // namespace
} // namespace drovo::test
