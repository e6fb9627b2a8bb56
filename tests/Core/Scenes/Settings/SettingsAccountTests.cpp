// The account data and profile screens driven as a person uses them: the
// fields' checks (local, then the server's, late answers dropped), when save
// is possible, the saved change, and the profile pickers' requests.
#include <gtest/gtest.h>

#include "Core/View/Components/Feedback/ToastView.hpp"

#include "Core/Persistence/Schemas/App/RLM_Province.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/Settings/SettingsScreenTestSupport.hpp"
#include "Core/Scenes/Settings/SettingsUserAccountController.hpp"
#include "Core/Scenes/Settings/SettingsUserAccountViewModel.hpp"
#include "Core/Scenes/Settings/SettingsUserInfoController.hpp"
#include "Core/View/Components/Forms/FormDropDown.hpp"
#include "Core/ViewControllers/Popups/DropDownController.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo::test {
namespace {

using Status = SettingsUserAccountViewModel::Status;

constexpr const char* verifyUsernamePath = "/v1_utente/verificaUsername";
constexpr const char* verifyEmailPath = "/v1_utente/verificaEmail";
constexpr const char* changePath = "/v2_utente/modificaUsernameEmail";

// Builds a successful answer whose data is a bare boolean. For the two verify addresses, true
// leads to Status::success and false to Status::error; delay holds the answer back by that many
// seconds.
Route accountFlag(bool value, double delay = 0) {
    Route route(200, {}, std::string(R"({"success":true,"data":)") + (value ? "true" : "false") + "}", "application/json");
    route.delaySeconds = delay;
    return route;
}

// Drives the account data screen on a logged-in session. A test stores its user and registers its
// routes, calls open, types with retype, and calls settleAnswers before it judges what the
// server's answers did. Statuses are read from the view model and the button state from the
// screen, so both ends of the binding are checked.
class AccountDataScreenTest : public LoggedInAccountTest {
protected:
    // The stored user has to be in place before this call, because the tests expect the fields to
    // start from it with both statuses unchanged.
    void open() {
        screen = std::make_shared<SettingsUserAccountController>();
        push(screen);
    }
    void TearDown() override {
        // The fixture's own reference is dropped first, so it does not keep the screen alive while
        // the base class tears down.
        screen.reset();
        LoggedInAccountTest::TearDown();
    }
    Status userStatus() const { return screen->viewModel->userStatus().value(); }
    Status mailStatus() const { return screen->viewModel->mailStatus().value(); }
    bool saveEnabled() const { return screen->saveButton.lock()->isEnabled(); }
    void settleAnswers() {
        // The condition is never true, so this pumps for the whole 0.8 seconds. That outlasts the
        // longest delay used here, 0.5 seconds, and leaves time for a request that should not have
        // been sent to show up.
        pumpUntil([] { return false; }, 0.8);
        settle();
    }

    std::shared_ptr<SettingsUserAccountController> screen;
};

TEST_F(AccountDataScreenTest, AStoredShortUsernameIsNoErrorAndTheMailCanStillBeSaved) {
    // "mario" has five characters: the rule would refuse it, but the server holds it.
    server.route(verifyEmailPath, accountFlag(true));
    server.route(changePath,
                 Route(200, {}, accountProfileAnswer(accountUserJson("mario", "new@example.org", "tok-9")), "application/json"));
    open();
    EXPECT_EQ(userStatus(), Status::unchanged);
    EXPECT_EQ(screen->userNameReasonLabel.lock()->text().value_or(""), "");
    // Opening the screen must not ask the server about a name it already holds.
    EXPECT_TRUE(sent(verifyUsernamePath).empty());
    retype("SettingsAccount.email", "new@example.org");
    settleAnswers();
    EXPECT_EQ(mailStatus(), Status::success);
    ASSERT_TRUE(saveEnabled()) << "the unchanged name does not block the new e-mail";
    ASSERT_TRUE(driver().tap("SettingsAccount.save"));
    ASSERT_TRUE(waitForRequests(changePath, 1));
    settleAnswers();
    auto body = fnd::json::parse(sent(changePath)[0].body);
    ASSERT_TRUE(body.isSuccess());
    // Both sides are parsed, so spacing in the body plays no part. The unchanged username travels
    // along with the new address.
    EXPECT_EQ(body.value(), fnd::json::parse(R"({"username":"mario","email":"new@example.org"})").value());
    // The confirmation is read whole: its band holds every line of it.
    auto label = ToastView::currentBanner() ? ToastView::currentBanner()->descriptionLabel.lock() : nullptr;
    ASSERT_TRUE(label);
    // The height the text needs at the label's present width; the half point added below absorbs
    // rounding.
    const auto needed = label->textSizeFitting(label->bounds().width()).height;
    EXPECT_GE(label->bounds().height() + 0.5, needed) << "the toast's text is cut";
    // Typing the short name again is no change; a new short one is refused.
    retype("SettingsAccount.username", "mari");
    EXPECT_EQ(userStatus(), Status::error);
    retype("SettingsAccount.username", "mario");
    EXPECT_EQ(userStatus(), Status::unchanged);
}

TEST_F(AccountDataScreenTest, LocalRulesDecideWithoutTheServer) {
    storeAccountUser("mario_rossi", "m@example.org");
    open();
    EXPECT_EQ(userStatus(), Status::unchanged);
    // One value for each rule: five characters, twenty-one characters, a space, and an accented
    // letter. Six plain letters are enough, as "abcdef" does reach the server in the next test.
    for (const std::string& bad : {std::string("abcde"), std::string(21, 'a'), std::string("abc def"), std::string("abcdé1")}) {
        SCOPED_TRACE(bad);
        retype("SettingsAccount.username", bad);
        EXPECT_EQ(userStatus(), Status::error);
    }
    retype("SettingsAccount.email", "a@b.c");
    EXPECT_EQ(mailStatus(), Status::error) << "a one-letter ending";
    // 1 << 20 is 1,048,576 letters before the @, so the check has to cope with very long input and
    // still refuse it at once, without a request.
    retype("SettingsAccount.email", std::string(1 << 20, 'a') + "@example.org");
    EXPECT_EQ(mailStatus(), Status::error) << "a megabyte";
    retype("SettingsAccount.username", std::string(1 << 20, 'a'));
    EXPECT_EQ(userStatus(), Status::error);
    // The wait comes before the two emptiness checks, since a request sent with some delay would
    // otherwise go unnoticed.
    settleAnswers();
    EXPECT_TRUE(sent(verifyUsernamePath).empty());
    EXPECT_TRUE(sent(verifyEmailPath).empty());
    retype("SettingsAccount.username", "mario_rossi");
    EXPECT_EQ(userStatus(), Status::unchanged) << "typing back the current name";
    EXPECT_EQ(screen->userNameReasonLabel.lock()->text().value_or(""), "");
}

// Two answers arrive in the wrong order. "abcdef" gets true after 0.5 seconds, "abcdefg" gets
// false at once, and then the late true comes in. If it counted, the status would end as success
// for a name the server has refused.
TEST_F(AccountDataScreenTest, AnAnswerForAnOlderValueIsDropped) {
    storeAccountUser("mario_rossi", "m@example.org");
    server.route(verifyUsernamePath, accountFlag(true, 0.5));
    open();
    retype("SettingsAccount.username", "abcdef");
    // The first request must have reached the server before the route is replaced and the text
    // changed, otherwise there might be no older answer to drop.
    ASSERT_TRUE(pumpUntil([&] { return sent(verifyUsernamePath).size() == 1; }));
    server.route(verifyUsernamePath, accountFlag(false));
    retype("SettingsAccount.username", "abcdefg");
    settleAnswers();
    ASSERT_EQ(sent(verifyUsernamePath).size(), 2u);
    EXPECT_EQ(sent(verifyUsernamePath)[0].query, "username=abcdef");
    EXPECT_EQ(userStatus(), Status::error) << "the late \"free\" for abcdef does not count";
    // Compares presence with presence, so the line also holds where the image "Errore" cannot be
    // loaded and both sides are null.
    EXPECT_EQ(screen->userNameStatusImage.lock()->image != nullptr, ui::Image::named("Errore") != nullptr);
}

// Walks through the button's states: nothing changed gives no save, one success beside an
// unchanged field allows it, and one error blocks it even though the address is still approved.
TEST_F(AccountDataScreenTest, SaveNeedsASuccessAndNoError) {
    storeAccountUser("mario_rossi", "m@example.org");
    server.route(verifyEmailPath, accountFlag(true));
    open();
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(screen->cancelButton.lock()->isEnabled());
    retype("SettingsAccount.email", "new@example.org");
    settleAnswers();
    EXPECT_EQ(mailStatus(), Status::success);
    EXPECT_TRUE(saveEnabled()) << "a free address, the name unchanged";
    retype("SettingsAccount.username", "bad");
    EXPECT_FALSE(saveEnabled()) << "an error wins over a success";
    // Fires the view model's input directly, past the disabled button, so the view model itself
    // has to refuse to send.
    screen->viewModel->saveButtonTapped().accept(rx::Void{});
    settleAnswers();
    EXPECT_TRUE(sent(changePath).empty());
    // Cancel has to undo both fields, the approved address as well as the refused name, and return
    // both statuses to unchanged, which disables cancel again.
    ASSERT_TRUE(driver().tap("SettingsAccount.cancel"));
    settleAnswers();
    EXPECT_EQ(driver().text("SettingsAccount.username"), "mario_rossi");
    EXPECT_EQ(driver().text("SettingsAccount.email"), "m@example.org");
    EXPECT_EQ(userStatus(), Status::unchanged);
    EXPECT_EQ(mailStatus(), Status::unchanged);
    EXPECT_FALSE(screen->cancelButton.lock()->isEnabled());
}

TEST_F(AccountDataScreenTest, ASavedChangeShowsTheServersValues) {
    storeAccountUser("mario_rossi", "m@example.org");
    server.route(verifyEmailPath, accountFlag(true));
    // The answer carries an address other than the typed one, so the later check can tell the
    // server's value from the user's.
    server.route(changePath, Route(200, {}, accountProfileAnswer(accountUserJson("mario_rossi", "server@example.org", "tok-9")),
                                   "application/json"));
    open();
    retype("SettingsAccount.email", "new@example.org");
    settleAnswers();
    ASSERT_TRUE(driver().tap("SettingsAccount.save"));
    // The tap itself has to succeed; that it has no effect is shown by the single request counted
    // after the answers have settled.
    ASSERT_TRUE(driver().tap("SettingsAccount.save")) << "a second tap while sending";
    ASSERT_TRUE(waitForRequests(changePath, 1));
    settleAnswers();
    ASSERT_EQ(sent(changePath).size(), 1u) << "taps while sending are ignored";
    auto body = fnd::json::parse(sent(changePath)[0].body);
    ASSERT_TRUE(body.isSuccess());
    EXPECT_EQ(body.value(), fnd::json::parse(R"({"username":"mario_rossi","email":"new@example.org"})").value());
    // A success says what happened, not a question.
    EXPECT_EQ(toastText(),
              "Dati dell'account salvati. Se hai cambiato l'indirizzo e-mail, confermalo dal link che ti abbiamo inviato");
    EXPECT_EQ(driver().text("SettingsAccount.email"), "server@example.org");
    EXPECT_EQ(userStatus(), Status::unchanged);
    EXPECT_EQ(mailStatus(), Status::unchanged);
    // The token in the answer replaces the session's token, so later requests go out under the new
    // one.
    EXPECT_EQ(UserSessionManager::shared().token(), "tok-9");
}

// These are static functions, so no fixture, screen or server is needed. The unchanged status has
// neither an image nor a tint of its own: nullopt and a default colour.
TEST(AccountStatusTest, ImagesAndTints) {
    EXPECT_EQ(SettingsUserAccountViewModel::imageName(Status::success), std::optional<std::string>("Successo"));
    EXPECT_EQ(SettingsUserAccountViewModel::imageName(Status::error), std::optional<std::string>("Errore"));
    EXPECT_EQ(SettingsUserAccountViewModel::imageName(Status::unchanged), std::nullopt);
    EXPECT_EQ(SettingsUserAccountViewModel::tint(Status::success), ui::Color(61.0 / 255, 179.0 / 255, 158.0 / 255));
    EXPECT_EQ(SettingsUserAccountViewModel::tint(Status::error), ui::Color(225.0 / 255, 88.0 / 255, 77.0 / 255));
    EXPECT_EQ(SettingsUserAccountViewModel::tint(Status::unchanged), ui::Color());
    // The two addresses differ by one letter and mark the limit: an ending of two letters passes,
    // one letter does not. A missing value counts as badly formed.
    EXPECT_TRUE(SettingsUserAccountViewModel::isMailFormat(std::string("a@b.co")));
    EXPECT_FALSE(SettingsUserAccountViewModel::isMailFormat(std::string("a@b.c")));
    EXPECT_FALSE(SettingsUserAccountViewModel::isMailFormat(std::nullopt));
}

// Drives the profile screen, where choosing a row in a picker saves at once, without a save
// button. SetUp fills the store with provinces and clubs for the pickers and registers a
// successful answer. A test then calls open, makes its choice through pick, waits for the request
// by count and compares lastBody with all the fields expected in it.
class ProfileScreenTest : public LoggedInAccountTest {
protected:
    void SetUp() override {
        LoggedInAccountTest::SetUp();
        // The name is what the picker shows and the key is what is sent: choosing "Milano" puts
        // "MI" in the request.
        for (auto [key, name] : {std::pair{"RM", "Roma"}, std::pair{"MI", "Milano"}}) {
            auto province = std::make_shared<RLM_Province>();
            province->key = key;
            province->value = name;
            RealmManager::shared().saveObject(province);
        }
        for (auto [id, name] : {std::pair{1, "Roma"}, std::pair{2, "Inter"}}) {
            auto club = std::make_shared<RLM_Squadre>();
            club->id_s = id;
            club->s = name;
            RealmManager::shared().saveObject(club);
        }
        // The default answer is a success; a test that wants a failure registers its own route for
        // the same address before it picks.
        server.route(
            "/v1_utente/ModificaProfilo",
            Route(200, {}, accountProfileAnswer(accountUserJson("mario", "m@example.org", "user-tok")), "application/json"));
    }
    void TearDown() override {
        screen.reset();
        LoggedInAccountTest::TearDown();
    }
    void open() {
        screen = std::make_shared<SettingsUserInfoController>();
        push(screen);
    }
    // The form writes the chosen value into its placeholder label, so this one label gives either
    // the choice or the placeholder text.
    static std::string shown(const std::weak_ptr<FormDropDown>& form) {
        return form.lock()->placeholderLabel.lock()->text().value_or("");
    }
    // Gives null both when nothing is presented and when the presented controller is of another
    // type.
    std::shared_ptr<DropDownController> picker() const {
        return std::dynamic_pointer_cast<DropDownController>(navigation->presentedViewController());
    }
    // Opens a picker and taps the row with the given title. The assertions return from this helper
    // alone, so after a failure here the calling test still runs on.
    void pick(const std::shared_ptr<ui::TapGestureRecognizer>& recognizer, const std::string& title) {
        ASSERT_TRUE(recognizer->tap());
        settle();
        auto list = picker();
        ASSERT_TRUE(list);
        // -1 stands for "not found" and is caught by the check after the loop. With equal titles
        // the last row would win.
        int row = -1;
        for (std::size_t i = 0; i < list->items.size(); ++i)
            if (list->items[i]->title() == title) row = static_cast<int>(i);
        ASSERT_GE(row, 0) << title;
        ASSERT_TRUE(list->tableView.lock()->tapRow(ui::IndexPath{0, row}));
        settle();
    }
    // Reads the newest request, so it has to follow a waitForRequests with the expected total.
    // With no request or an unreadable body it returns a default Value, which lets the caller's
    // comparison fail instead of stopping the run.
    fnd::Value lastBody() {
        auto requests = sent("/v1_utente/ModificaProfilo");
        EXPECT_FALSE(requests.empty());
        if (requests.empty()) return fnd::Value();
        auto body = fnd::json::parse(requests.back().body);
        return body.isSuccess() ? body.value() : fnd::Value();
    }

    std::shared_ptr<SettingsUserInfoController> screen;
};

TEST_F(ProfileScreenTest, TheStoredFactsShowAndAChoiceSendsAllThree) {
    open();
    EXPECT_EQ(shown(screen->birthYearForm), "1990");
    EXPECT_EQ(shown(screen->provinceForm), "Roma");
    EXPECT_EQ(shown(screen->teamForm), "Roma");
    EXPECT_EQ(screen->teamIdentifier, "1");
    // The list runs backwards from 2019 to 1920 with both ends included: 2019 - 1920 + 1 = 100.
    ASSERT_EQ(screen->years.size(), 100u);
    EXPECT_EQ(screen->years.front()->title(), "2019");
    EXPECT_EQ(screen->years.back()->title(), "1920");
    pick(screen->provinceTapRecognizer, "Milano");
    ASSERT_TRUE(waitForRequests("/v1_utente/ModificaProfilo", 1));
    EXPECT_EQ(shown(screen->provinceForm), "Milano");
    // Just the province was chosen, yet the team and the birth year go out too with their stored
    // values. The year is sent as a string.
    EXPECT_EQ(lastBody(), fnd::json::parse(R"({"id":3,"squadra":"Roma","provincia":"MI","nascita":"1990"})").value());
    EXPECT_EQ(toastText(), "Profilo aggiornato");
    // No overlay may be left on the screen once the answer has been handled.
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(ProfileScreenTest, TheTeamPlaceholderSendsAnEmptyTeam) {
    // The edit is made on a detached copy that is then saved back, and this happens before open so
    // that the screen starts from the changed user.
    auto user = RLM_Utenti::current()->detachedCopy();
    user->squadra = "Nessuna";
    RealmManager::shared().saveObject(user);
    open();
    // "Nessuna" is not among the stored clubs, so the form falls back to its placeholder and there
    // is no club id.
    EXPECT_EQ(shown(screen->teamForm), screen->teamForm.lock()->placeholderText);
    EXPECT_EQ(screen->teamIdentifier, "");
    pick(screen->birthYearTapRecognizer, "2001");
    ASSERT_TRUE(waitForRequests("/v1_utente/ModificaProfilo", 1));
    auto body = lastBody();
    // The stored word "Nessuna" must not be sent back as if it were a club; the field is still
    // present, but empty.
    EXPECT_EQ(body, fnd::json::parse(R"({"id":3,"squadra":"","provincia":"RM","nascita":"2001"})").value());
    pick(screen->teamTapRecognizer, "Inter");
    // The count is the total since the test began, so 2 waits for the team's request after the one
    // for the year.
    ASSERT_TRUE(waitForRequests("/v1_utente/ModificaProfilo", 2));
    EXPECT_EQ(lastBody().asObject()->at("squadra"), fnd::Value("Inter")) << "the chosen club's name";
    // The request carries the club's name, while the screen keeps its id as text.
    EXPECT_EQ(screen->teamIdentifier, "2");
}

TEST_F(ProfileScreenTest, AFailedSaveSaysSoAndKeepsTheChoice) {
    // The HTTP status is 200 and the failure lies in the body, so the screen has to look at
    // success and take the toast's text from descrizione.
    server.route(
        "/v1_utente/ModificaProfilo",
        Route(200, {}, R"({"success":false,"error_msgs":[{"id":"E1","descrizione":"Profilo non valido"}]})", "application/json"));
    open();
    pick(screen->teamTapRecognizer, "Inter");
    ASSERT_TRUE(waitForRequests("/v1_utente/ModificaProfilo", 1));
    EXPECT_EQ(toastText(), "Profilo non valido");
    EXPECT_TRUE(ToastView::currentBanner()->isError);
    // The form keeps showing the picked club although the server refused it; the stored "Roma" is
    // not put back.
    EXPECT_EQ(shown(screen->teamForm), "Inter");
}

} // namespace
} // namespace drovo::test
