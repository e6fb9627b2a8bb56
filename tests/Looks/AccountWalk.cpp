// The account's screens: a new person's sign-up, its confirmation and the
// league choice waiting for it, the sign-in's refusals and the password's
// recovery; then the demo user's settings, each of their pages and pickers.
#include <string>

#include "Looks/LooksWalk.hpp"

namespace drovo::tour {
namespace {

constexpr const char* newUsername = "nuovoutente";
constexpr const char* newMail = "nuovo@example.org";
constexpr const char* newPassword = "segreta123";

class SignUpWalk : public LooksWalk {
protected:
    void walk() {
        start(size() == "tablet" ? std::vector<std::string>{"--tablet"} : std::vector<std::string>{});
        run("wait 4");
        // The sign-up form, its pickers, then a new account.
        ASSERT_TRUE(go("OnBoardingChoice.register", 1));
        check("register");
        // Refused: a name too short, an address already in use, each field
        // with its info button (whose toast tells why: the screen tests read it).
        run("type Register.username.field abc");
        run("type Register.mail.field demo@example.org");
        run("wait 1");
        check("register-refused");
        run("clear Register.username.field");
        run("clear Register.mail.field");
        run(std::string("type Register.mail.field ") + newMail);
        run(std::string("type Register.username.field ") + newUsername);
        run(std::string("type Register.password.field ") + newPassword);
        run("type Register.confirmPassword.field altra123");
        check("register-passwords-differ");
        run("clear Register.confirmPassword.field");
        run(std::string("type Register.confirmPassword.field ") + newPassword);
        run("wait 1");
        ASSERT_TRUE(go("Register.register", 3));
        check("confirmation-mail");
        ASSERT_TRUE(go("ConfirmationMail.close", 1));
        check("join-league");
        // Its way out asks first.
        ASSERT_TRUE(go("JoinLeague.logout", 2));
        check("logout-confirm");
        ASSERT_TRUE(go("ConfirmPopup.accept", 2));
        // Signed out, the account is refused until it is confirmed; then a
        // wrong password, and the recovery by mail and by name.
        for (int i = 0; i < 3 && run("dump").name() != "OnBoardingChoiceController"; ++i) program().run("back");
        ASSERT_TRUE(go("OnBoardingChoice.login", 1));
        run(std::string("type Login.username.field ") + newUsername);
        run(std::string("type Login.password.field ") + newPassword);
        if (go("Login.login", 3)) check("login-unconfirmed");
        program().run("back");
        run("wait 4");
        ASSERT_TRUE(go("OnBoardingChoice.login", 1));
        run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
        run("type Login.password.field sbagliata");
        if (go("Login.login", 3)) check("login-refused");
        run("wait 4");
        ASSERT_TRUE(go("Login.recover", 1));
        check("recover-password");
        run("type RecoverPassword.text.field nessuno@example.org");
        // Sent alike whether an account uses the address or not; closed, the form again.
        if (go("RecoverPassword.recover", 3)) check("recover-password-sent");
        go("ConfirmationMail.close", 2);
        if (go("Username", 1)) check("recover-password-username");
    }
};

TEST_P(SignUpWalk, EveryScreenLooksAsExpected) {
    walk();
    compareOrWrite("signup", 8);
}

DROVO_LOOKS_WALK(SignUpWalk);

class SettingsWalk : public LooksWalk {
protected:
    // Opens a row of the settings' list, checks it and comes back (a row
    // that opens nothing here, as the privacy page without its address in the
    // configuration, leaves the list where it is).
    void page(const std::string& row, const std::string& step) {
        const std::string before = run("dump").name();
        if (!go(row)) return;
        if (run("dump").name() == before) return;
        check(step);
        program().run("back");
        run("wait 1");
    }

    void walk() {
        const Screen tabs = loginChecking(false);
        ASSERT_EQ(tabs.name(), "MainTabBarController");
        ASSERT_TRUE(openFromMenu("Impostazioni"));
        check("settings");
        page("Account", "settings-account");
        if (go("Password")) {
            check("settings-password");
            run("type ChangePassword.current.field sbagliata");
            run("type ChangePassword.new.field nuova12345");
            run("type ChangePassword.repeat.field diversa123");
            if (go("ChangePassword.proceed", 3)) check("settings-password-refused");
            program().run("back");
            run("wait 1");
        }
        if (go("Profilo")) {
            check("settings-profile");
            for (const char* picker : {"SettingsUserInfo.birthYear", "SettingsUserInfo.province", "SettingsUserInfo.team"}) {
                if (!go(picker, 1)) continue;
                check(std::string("settings-profile-") + picker);
                program().run("back");
                run("wait 1");
            }
            program().run("back");
            run("wait 1");
        }
        page("Privacy", "settings-privacy");
        page("Condizioni d'uso", "settings-terms");
        page("Opt-out", "settings-optout");
        page("Elimina account", "settings-delete-account");
        // Refused by the server: the list tells it in its bottom toast, read
        // while it shows (two seconds on, it fades).
        backend().server().route("/v1_utente/Elimina",
                                 test::Route(500, {}, "<html><body>Internal Server Error</body></html>", "text/html"));
        if (go("Elimina account")) {
            EXPECT_TRUE(go("ConfirmPopup.accept", 0)) << run("dump").text;
            // The reply can come late under load: looked for a fifth of a
            // second at a time, then read once its fade-in (0.8 s from when it
            // came, at most a step before it was seen) is over, well before it
            // fades out two seconds later.
            for (int i = 0; i < 20 && run("dump").text.find("ToastView") == std::string::npos; ++i) run("wait 0.2");
            run("wait 1");
            check("settings-delete-account-refused");
            run("wait 3"); // the toast gone
        }
        if (go("Applicazione")) {
            check("settings-application");
            // (Emptying the cache signs out: not tapped.)
            page("Notifiche", "settings-notifications");
        }
    }
};

TEST_P(SettingsWalk, EveryScreenLooksAsExpected) {
    walk();
    compareOrWrite("settings", 6);
}

DROVO_LOOKS_WALK(SettingsWalk);

} // namespace
} // namespace drovo::tour
