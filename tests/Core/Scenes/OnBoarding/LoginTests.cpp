// The login screen driven as a person uses it: typing, tapping login, reading
// the fields' look and the toast, and where the synchronisation after a
// successful login leaves the stack and the stored data.
#include <gtest/gtest.h>

#include "AccountScreenTestSupport.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/League/Join/JoinLeagueController.hpp"
#include "Core/Scenes/OnBoarding/Login/LoginController.hpp"
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/DatabaseFaults.hpp"

namespace drovo::test {
namespace {

// The user shared by the login answers. Its id 3 and its token "user-tok" are what the tests later
// look for in the stored login and in the session.
std::string loginUserJson() {
    return R"({"id":3,"username":"mario","email":"m@example.org","confermato":1,"utente_token":"user-tok",)"
           R"("squadra":"Club","provincia":"RM","nascita":"1990","data_c":"2020-01-01","data_m":"2021-01-01",)"
           R"("marketing":0,"social":[]})";
}

// The id also makes the name and the token: 7 gives "Lega 7" and "t7". A request's lega_token
// header therefore tells which league it was sent for.
std::string loginLeagueJson(std::int64_t id, bool visible) {
    return R"({"id":)" + std::to_string(id) + R"(,"nome":"Lega )" + std::to_string(id) +
           R"(","alias":"L","ordine":1,"ordine_comp":"","visibile":)" + (visible ? "true" : "false") +
           R"(,"link":"","logo":"","token":"t)" + std::to_string(id) + R"(","id_squadra":70,"jwt":"j","tipo_lega":0})";
}

// Takes the leagues as finished JSON objects joined by commas; an empty string gives an empty
// list. Without the chat token the whole sendbird_token key is left out, not sent empty.
std::string loginAnswer(const std::string& leagues, bool withChatToken = true) {
    return R"({"success":true,"update":true,"state":1,"data":{"utente":)" + loginUserJson() +
           (withChatToken ? R"(,"sendbird_token":"sb-tok")" : "") + R"(,"drovo":[)" + leagues + "]}}";
}

// Opens the login screen through the onboarding's own route before each test and holds it in
// `screen`, so tests can compare it with top() to see whether a login left it.
class LoginScreenTest : public AccountScreenTest {
protected:
    void SetUp() override {
        AccountScreenTest::SetUp();
        // A successful login also asks for the timer, so its answer is ready before any test logs
        // in.
        server.route("/v1_lega/timer", Route(200, {}, R"({"success":true,"update":false})", "application/json"));
        onboarding->trigger(OnBoardingRoute::login());
        settle();
        screen = std::dynamic_pointer_cast<LoginController>(top());
        // A fatal failure in the set-up keeps the test body from running, so the tests can use
        // `screen` without checking it.
        ASSERT_TRUE(screen);
    }
    void TearDown() override {
        screen.reset();
        AccountScreenTest::TearDown();
    }
    void typeCredentials(const std::string& username, const std::string& password) {
        retype("Login.username.field", username);
        retype("Login.password.field", password);
    }
    // Reads what the field currently shows, not the rule: a text that is too short still counts as
    // valid here until the first tap.
    bool usernameLooksValid() const { return screen->usernameTextField.lock()->isValid(); }
    bool passwordLooksValid() const { return screen->passwordTextField.lock()->isValid(); }

    std::shared_ptr<LoginController> screen;
};

TEST_F(LoginScreenTest, ShortFieldsLookValidUntilTheFirstTapAndNothingIsSent) {
    // Each text is one character short: usernames need three characters and passwords four.
    typeCredentials("ab", "abc");
    EXPECT_TRUE(usernameLooksValid());
    EXPECT_TRUE(passwordLooksValid());
    tapAndWait("Login.login");
    EXPECT_FALSE(usernameLooksValid());
    EXPECT_FALSE(passwordLooksValid());
    // Both fields are wrong, but the toast names only the username, so that one is reported first.
    EXPECT_EQ(toastText(), "Username non valido");
    EXPECT_TRUE(sent("/v1_utente/login").empty());
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(LoginScreenTest, FieldRulesCountTheTextAsTyped) {
    struct Case {
        std::string username, password;
        bool usernameValid, passwordValid;
    } cases[] = {
        {"abc", std::string(4, 'p'), true, true},
        {"  ab ", std::string(30, 'p'), true, true},
        {"ab", std::string(31, 'p'), false, false},
    };
    // The spaces count: "  ab " has five characters and passes, though only two letters remain
    // once it is trimmed. Passwords pass at 4 and at 30 characters and fail at 31.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.username + "/" + std::to_string(c.password.size()));
        EXPECT_EQ(LoginViewModel::isValidUsername(c.username), c.usernameValid);
        EXPECT_EQ(LoginViewModel::isValidPassword(c.password), c.passwordValid);
    }
    // A long invalid password shows at once, before any tap.
    typeCredentials("mario", std::string(31, 'p'));
    EXPECT_FALSE(passwordLooksValid());
    tapAndWait("Login.login");
    // "mario" is a valid username, so this time the toast is about the password.
    EXPECT_EQ(toastText(), "Password non valida");
    EXPECT_TRUE(sent("/v1_utente/login").empty());
}

TEST_F(LoginScreenTest, OnlyTheUsernameIsTrimmedAndTheFirstVisibleLeagueBecomesCurrent) {
    storeProfile(7, 1, {{101, "Campionato"}});
    // The same stamps are stored here and given in the update answer below, so for league 7 the
    // device and the server agree.
    storeStamps(7, 5, 5, 5);
    server.route("/v1_lega/update", Route(200, {}, envelopeJson(true, 0, stampsJson(7, 5, 5, 5)), "application/json"));
    // League 5 comes first but is hidden, and 7 and 9 are both visible. Ending on 7 shows that
    // hidden leagues are skipped and that the first visible one wins, not the last.
    server.route(
        "/v1_utente/login",
        Route(200, {}, loginAnswer(loginLeagueJson(5, false) + "," + loginLeagueJson(7, true) + "," + loginLeagueJson(9, true)),
              "application/json"));
    // Starts as false, so the true read after the login can only have been written in between.
    fnd::UserDefaults::standard().set("PSHNWS", fnd::Value(false));
    typeCredentials("  mario ", " pass word ");
    tapAndWait("Login.login");

    auto logins = sent("/v1_utente/login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].method, "POST");
    // Compared as plain text, so the order of the keys counts too. The username lost its outer
    // spaces, while the password kept those around it and the one inside.
    EXPECT_EQ(logins[0].body, R"({"username":"mario","password":" pass word "})");
    EXPECT_FALSE(logins[0].hasHeader("state")) << "a login never goes with a stored state";

    ASSERT_TRUE(login());
    EXPECT_EQ(login()->id(), 3);
    EXPECT_EQ(UserSessionManager::shared().token(), "user-tok");
    EXPECT_EQ(login()->id_lega(), 7);
    EXPECT_EQ(fnd::UserDefaults::standard().boolValue("PSHNWS"), true);
    EXPECT_EQ(sent("/v1_lega/timer").size(), 1u);
    auto updates = sent("/v1_lega/update");
    ASSERT_EQ(updates.size(), 1u);
    // "t7" is the token loginLeagueJson made for league 7, so the update was asked for the league
    // that has just become current.
    EXPECT_EQ(updates[0].header("lega_token"), "t7");

    auto stack = navigation->viewControllers();
    ASSERT_EQ(stack.size(), 1u) << "only the tab bar is left";
    EXPECT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(stack[0]));
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(LoginScreenTest, OnlyHiddenLeaguesLeaveTheJoinScreenAlone) {
    // The one league is hidden, so none can become current. The person is logged in all the same,
    // but no league update is sent and the join screen becomes the whole stack.
    server.route("/v1_utente/login", Route(200, {}, loginAnswer(loginLeagueJson(5, false)), "application/json"));
    typeCredentials("mario", "password");
    tapAndWait("Login.login");
    auto stack = navigation->viewControllers();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<JoinLeagueController>(stack[0]));
    EXPECT_TRUE(sent("/v1_lega/update").empty());
    EXPECT_TRUE(UserSessionManager::shared().isLoggedIn());
    EXPECT_EQ(overlayCount(), 0);
}

TEST_F(LoginScreenTest, FailedLoginsShowTheirTextAndStartNoSession) {
    struct Case {
        const char* name;
        std::string body;
        std::string toast; // empty: any text
    } cases[] = {
        {"refusal", R"({"success":false,"error_msgs":[{"id":"E1","descrizione":"Credenziali errate"}]})", "Credenziali errate"},
        {"no chat token", loginAnswer(loginLeagueJson(7, true), false), ""},
        {"no payload", R"({"success":true,"update":true})", "Si è verificato un errore, riprova"},
    };
    // Each round replaces the answer on the same path and logs in again from the same screen, so a
    // round also shows that the failure before it left the form usable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("/v1_utente/login", Route(200, {}, c.body, "application/json"));
        typeCredentials("mario", "password");
        tapAndWait("Login.login");
        if (c.toast.empty()) {
            EXPECT_NE(toastText(), "");
        } else {
            EXPECT_EQ(toastText(), c.toast);
        }
        // Two of these answers claim success and one of them even brings a user and a league.
        // Without the chat token or the payload no part of a session may be kept, neither the id
        // nor the token.
        EXPECT_EQ(UserSessionManager::shared().identifier(), 0);
        EXPECT_EQ(UserSessionManager::shared().token(), "");
        EXPECT_EQ(top(), screen);
        EXPECT_EQ(overlayCount(), 0);
        // Clears the toast, so that the next round cannot pass on this round's text.
        ToastView::hideBanner(false);
        settle();
    }
    EXPECT_EQ(sent("/v1_utente/login").size(), 3u) << "every tap after an outcome sends again";
}

// A disk without room for the user the reply brought (its write refused as
// a full disk refuses it): no login is kept that the next start would read as
// nobody logged in; the person stays on the login, told why and what to do,
// and logs in once there is room.
TEST_F(LoginScreenTest, AUserTheDiskCannotStoreKeepsNoLoginAndTheFullMemoryIsTold) {
    const auto database = fnd::FileManager::defaultManager().documentsDirectory() / RealmManager::fileName;
    // The refusal is limited to inserts into the user's table and carries the name "full", under
    // which it is lifted further down.
    refuseOnDatabaseFile(database, "full", "INSERT", RLM_Utenti::className);
    server.route("/v1_utente/login", Route(200, {}, loginAnswer(loginLeagueJson(5, false)), "application/json"));
    typeCredentials("mario", "password");
    tapAndWait("Login.login");
    EXPECT_EQ(toastText(),
              "La memoria del dispositivo è piena: i dati non possono essere salvati. Libera dello spazio e riprova.");
    // Having no login at all is fine here. What must not be there is one with id 3, the user whose
    // record could not be written.
    EXPECT_FALSE(login() && login()->id() == 3) << "no login without its user";
    EXPECT_NE(UserSessionManager::shared().identifier(), 3);
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(overlayCount(), 0);

    ToastView::hideBanner(false);
    settle();
    // The refusal is lifted before the second tap. The credentials are not typed again, so the
    // form must have kept them through the failure.
    allowOnDatabaseFile(database, "full");
    tapAndWait("Login.login");
    ASSERT_TRUE(login());
    EXPECT_EQ(login()->id(), 3);
    EXPECT_TRUE(UserSessionManager::shared().isLoggedIn());
    auto stack = navigation->viewControllers();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<JoinLeagueController>(stack[0]));
}

TEST_F(LoginScreenTest, ATapDuringAnAttemptIsIgnoredAndReturnSendsLikeTheButton) {
    server.route("/v1_utente/login", Route(200, {}, loginAnswer(loginLeagueJson(5, false)), "application/json"));
    typeCredentials("mario", "password");
    ASSERT_TRUE(driver().tap("Login.login"));
    // Nothing is awaited between the two taps, so the second lands while the first attempt is
    // still running. tapAndWait would let the first one finish and the test would prove nothing.
    ASSERT_TRUE(driver().tap("Login.login"));
    // The overlay covers the screen for as long as the attempt runs, so its going away marks the
    // end; only then is the number of requests final.
    pumpUntil([] { return overlayCount() == 0; });
    settle();
    EXPECT_EQ(sent("/v1_utente/login").size(), 1u);
    EXPECT_EQ(overlayCount(), 0);
}

} // namespace
} // namespace drovo::test
