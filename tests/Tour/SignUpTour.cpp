// A new person's first steps, as they are met at the console: signing up
// opens the way into a league and leaves an account waiting for its
// confirmation (a restart does not seat it in a league), which the server
// names as the reason a sign-in is refused until then; a news card of the
// home tab opens its article.
#include "TourSupport.hpp"

#include <string>

#include <nlohmann/json.hpp>

namespace drovo::tour {
namespace signup_tour {

constexpr const char* newUsername = "nuovoutente";
constexpr const char* newMail = "nuovo@example.org";
constexpr const char* newPassword = "segreta123";

class SignUpTour : public TourTest {
protected:
    // The back-end's record of an account, or null.
    nlohmann::json account(const std::string& username) {
        const auto accounts = backend().state().get(nlohmann::json::json_pointer("/accounts"), nlohmann::json::array());
        for (const auto& a : accounts)
            if (a.value("username", "") == username) return a;
        return nullptr;
    }
};

} // namespace signup_tour

using signup_tour::SignUpTour;

TEST_F(SignUpTour, ANewAccountOpensTheWayIntoALeagueAndWaitsForItsConfirmation) {
    start();
    run("wait 4");
    run("tap OnBoardingChoice.register");
    Screen screen = run("wait 1");
    ASSERT_EQ(screen.name(), "RegisterController") << screen.text;
    run(std::string("type Register.mail.field ") + signup_tour::newMail);
    run(std::string("type Register.username.field ") + signup_tour::newUsername);
    run(std::string("type Register.password.field ") + signup_tour::newPassword);
    run(std::string("type Register.confirmPassword.field ") + signup_tour::newPassword);
    run("wait 2");
    run("tap Register.register");
    // The league choice, with the confirmation's notice over it, naming the new address.
    screen = run("wait 3");
    EXPECT_EQ(screen.name(), "ConfirmationMailController") << screen.text;
    EXPECT_TRUE(screen.shows(std::string("Ti abbiamo inviato un'e-mail di conferma all'indirizzo ") + signup_tour::newMail +
                             ": apri il link che contiene per attivare il tuo account."))
        << screen.text;
    EXPECT_FALSE(screen.linesWith("#JoinLeague.confirmAccount").empty()) << screen.text;
    EXPECT_FALSE(screen.showsError()) << screen.text;
    run("tap ConfirmationMail.close");
    screen = run("wait 1");
    EXPECT_EQ(screen.name(), "JoinLeagueController") << screen.text;

    const auto stored = account(signup_tour::newUsername);
    ASSERT_TRUE(stored.is_object()) << backend().state().snapshot().dump();
    EXPECT_EQ(stored.value("email", ""), signup_tour::newMail);
    EXPECT_FALSE(stored.value("confermato", true)) << "a new account waits for its code";

    // Started again, the account still waits: no league's seat before its confirmation.
    restart();
    screen = run("wait 6");
    EXPECT_EQ(screen.name(), "JoinLeagueController") << screen.text;
    EXPECT_FALSE(screen.linesWith("#JoinLeague.confirmAccount").empty()) << screen.text;
    for (const char* seat : {"Lega Demo", "Demo FC"}) EXPECT_FALSE(screen.shows(seat)) << seat << "\n" << screen.text;

    // On a new data folder's onboarding, the same account is refused until confirmed.
    EXPECT_TRUE(program().quit()) << program().transcript();
    std::filesystem::remove_all(dataFolder());
    start();
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + signup_tour::newUsername);
    run(std::string("type Login.password.field ") + signup_tour::newPassword);
    run("tap Login.login");
    screen = waitFor("Conferma il tuo account con il codice che ti abbiamo inviato", 6);
    EXPECT_NE(screen.name(), "MainTabBarController") << screen.text;
    for (const char* technical : {"NSCocoaErrorDomain", "HttpResponseValidation", "Error Domain"})
        EXPECT_EQ(screen.text.find(technical), std::string::npos) << screen.text;
}

} // namespace drovo::tour

namespace drovo::tour {

// A news article from the home tab: its card opens the article's page.
TEST_F(SignUpTour, ANewsCardOpensItsArticle) {
    login();
    Screen home = run("dump");
    std::string title;
    for (int step = 0; step < 12 && title.empty(); ++step) {
        for (const auto& text : home.texts())
            if (text.find(": la partita della ") != std::string::npos) {
                title = text;
                break;
            }
        if (title.empty()) {
            run("scroll DashboardController.collectionView 400");
            home = run("wait 1");
        }
    }
    ASSERT_FALSE(title.empty()) << "no news card on the home tab\n" << home.text;
    run("tap " + title);
    const Screen article = run("wait 3");
    EXPECT_FALSE(article.showsError()) << article.text;
    EXPECT_FALSE(article.linesWith("[page " + backend().base() + "/news/").empty()) << article.text;
    const auto page = article.linesWith("WebPageView");
    ASSERT_EQ(page.size(), 1u) << article.text;
    EXPECT_NE(page.front().find(title.substr(0, title.find(": "))), std::string::npos) << article.text;
    EXPECT_NE(page.front().find("Voti, gol e bonus della"), std::string::npos) << article.text;
}

} // namespace drovo::tour
