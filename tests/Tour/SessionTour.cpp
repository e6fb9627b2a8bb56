// A session the server ends while the program runs leads back to the
// onboarding at its next refused request, once, and a relaunch starts there
// too, with no word of the refusal over it; the data stored for the user
// stays, and the same user's next login finds it.
#include <httplib.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Tour/TourSupport.hpp"

namespace drovo::tour {
namespace {

namespace fs = std::filesystem;

// The rows of a stored class in the program's database (-1 when it cannot be read).
long long storedRows(const fs::path& database, const std::string& table) {
    sqlite3* db = nullptr;
    long long rows = -1;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const auto sql = "SELECT COUNT(*) FROM \"" + table + "\"";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            rows = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

class SessionTour : public TourTest {
protected:
    // The user token of the program's latest request that carried one.
    std::string programsToken() {
        const auto requests = backend().server().requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (!it->header("user_token").empty()) return it->header("user_token");
        return {};
    }
    // Ends that session on the server, as a logout elsewhere does.
    void endSessionOnServer(const std::string& token) {
        httplib::Client client("127.0.0.1", backend().server().port());
        auto reply = client.Post("/v1_utente/logout", {{"app_key", sample::SampleBackend::apiKey}, {"user_token", token}}, "{}",
                                 "application/json");
        ASSERT_TRUE(reply);
        ASSERT_NE(reply->body.find("\"success\":true"), std::string::npos) << reply->body;
    }
    // The onboarding as a person reads it: no toast, and no word of the refusal.
    static void expectNothingOfTheEndedSession(const Screen& screen) {
        EXPECT_FALSE(screen.showsError()) << screen.text;
        EXPECT_EQ(screen.text.find("Sessione scaduta"), std::string::npos) << screen.text;
        EXPECT_TRUE(screen.shows("Accedi")) << screen.text;
    }
    std::size_t refusedRequests(const std::string& token) {
        std::size_t count = 0;
        for (const auto& request : backend().server().requests())
            if (request.header("user_token") == token) ++count;
        return count;
    }
};

TEST_F(SessionTour, ASessionEndedOnTheServerLeadsBackToTheOnboardingAndTheNextLoginFindsTheStoredData) {
    login();
    run("wait 3");
    const auto token = programsToken();
    ASSERT_FALSE(token.empty());
    endSessionOnServer(token);
    const auto askedBefore = refusedRequests(token);

    // The announcements' list is refused: the program goes back to the onboarding,
    // where nothing of the ended session is told over it.
    Screen screen = run("tap MainTabBar.bell");
    for (int step = 0; step < 16 && screen.name() != "OnBoardingChoiceController"; ++step) screen = run("wait 0.5");
    EXPECT_EQ(screen.name(), "OnBoardingChoiceController") << screen.text;
    EXPECT_GT(refusedRequests(token), askedBefore) << "no request of the ended session";
    expectNothingOfTheEndedSession(screen);
    // It stays there: nothing of the ended session takes it anywhere else.
    for (int step = 0; step < 10; ++step) {
        screen = run("wait 0.5");
        EXPECT_EQ(screen.name(), "OnBoardingChoiceController") << screen.text;
        expectNothingOfTheEndedSession(screen);
    }
    // The onboarding's own refusals are told as ever.
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run("type Login.password.field sbagliata1");
    run("tap Login.login");
    screen = run("wait 1");
    EXPECT_EQ(screen.textsOf("ToastView.Banner.description"), std::vector<std::string>{"Username o password non corretti"})
        << screen.text;

    // Only the login and the update stamps went; the user's data stayed.
    ASSERT_TRUE(program().quit()) << program().transcript();
    const fs::path database = dataFolder() / "Documents" / "default.realm";
    EXPECT_EQ(storedRows(database, "RLM_Login"), 0);
    EXPECT_EQ(storedRows(database, "RLM_DrovoUpdateCheck"), 0);
    EXPECT_GT(storedRows(database, "RLM_Utenti"), 0);
    EXPECT_GT(storedRows(database, "RLM_Drovo"), 0);

    // A relaunch starts at the onboarding, and sends nothing of the ended session.
    const auto askedAtQuit = refusedRequests(token);
    start();
    screen = run("wait 4");
    EXPECT_EQ(screen.name(), "OnBoardingChoiceController") << screen.text;
    EXPECT_EQ(refusedRequests(token), askedAtQuit);

    // The same user logs in again and is back in the league.
    screen = login();
    screen = run("wait 3");
    EXPECT_EQ(screen.name(), "MainTabBarController") << screen.text;
    EXPECT_TRUE(screen.shows("Demo FC")) << screen.text;
    EXPECT_FALSE(screen.showsError()) << screen.text;
    EXPECT_NE(programsToken(), token);
}

// Ended while the program was not running: the launch's own requests are
// refused, and the loading leads to the onboarding, not the tab bar.
TEST_F(SessionTour, ASessionEndedWhileTheProgramWasClosedLeadsTheLaunchToTheOnboarding) {
    login();
    run("wait 3");
    const auto token = programsToken();
    ASSERT_FALSE(token.empty());
    ASSERT_TRUE(program().quit()) << program().transcript();
    endSessionOnServer(token);

    start();
    Screen screen = run("wait 0.5");
    for (int step = 0; step < 20 && screen.name() != "OnBoardingChoiceController"; ++step) screen = run("wait 0.5");
    EXPECT_EQ(screen.name(), "OnBoardingChoiceController") << screen.text;
    for (int step = 0; step < 10; ++step) {
        expectNothingOfTheEndedSession(screen);
        screen = run("wait 0.5");
    }
    EXPECT_EQ(screen.name(), "OnBoardingChoiceController") << screen.text;
    EXPECT_TRUE(screen.linesWith("MainTabBar").empty()) << screen.text;
    login();
}

} // namespace
} // namespace drovo::tour
