// The live quiz played whole through the program's console: opened from the
// side menu, the page greets the logged-in user, shows its questions one by
// one, takes a tap per answer, ends, offers its leaderboard and closes the
// screen; the host hears each status the page's messages make, and the
// contest's upload policy is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "SampleBackend/QuizRoutes.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "Tour/TourSupport.hpp"

namespace drovo::tour {
namespace quiz_tour {

class QuizTour : public TourTest {
protected:
    // What the program logged so far (its log files in the data folder).
    std::string logged() {
        std::string all;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder() / "Logs", ignored)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            all.append(std::istreambuf_iterator<char>(in), {});
        }
        return all;
    }
    // The statuses the host logged so far, in order.
    std::vector<std::string> statuses() {
        std::vector<std::string> out;
        const std::string log = logged();
        const std::string mark = "Vostrelin status ";
        for (auto at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
            const auto end = log.find('\n', at);
            out.push_back(log.substr(at + mark.size(), end - at - mark.size()));
        }
        return out;
    }
    bool heard(const std::string& status) {
        const auto all = statuses();
        return std::find(all.begin(), all.end(), status) != all.end();
    }
};

TEST_F(QuizTour, TheQuizIsPlayedFromTheSideMenuToItsEndAndTheHostHearsEachStatus) {
    start();
    login();
    auto quiz = openFromSideMenu("Vostrelin");
    EXPECT_EQ(quiz.name(), "MainController") << quiz.text;
    quiz = waitFor("Ciao " + std::string(sample::SampleBackend::demoUsername) + "!");
    EXPECT_TRUE(quiz.shows("Gioca il quiz")) << quiz.text;
    EXPECT_TRUE(heard("Authenticated")) << logged();
    EXPECT_TRUE(heard("Tick")) << "the first call and the height";

    quiz = run("tap Gioca il quiz");
    EXPECT_TRUE(quiz.shows("Domanda 1 di 4")) << quiz.text;
    EXPECT_TRUE(quiz.shows("Quale squadra ha vinto la Serie A")) << quiz.text;
    EXPECT_TRUE(quiz.shows("Roma") && quiz.shows("Juventus") && quiz.shows("Lazio")) << quiz.text;
    EXPECT_TRUE(heard("CTAPregameClicked"));

    const char* answers[] = {"Roma", "Tre", "Napoli", "Ventidue"};
    int ticksBefore = 0;
    for (const auto& s : statuses()) ticksBefore += s == "Tick";
    for (int i = 0; i < 4; ++i) {
        quiz = run(std::string("tap ") + answers[i]);
        if (i < 3) {
            EXPECT_TRUE(quiz.shows("Domanda " + std::to_string(i + 2) + " di 4")) << quiz.text;
        }
    }
    EXPECT_TRUE(quiz.shows("Quiz finito!")) << quiz.text;
    EXPECT_TRUE(quiz.shows("Risposte giuste: 3 su 4")) << quiz.text;
    int ticksAfter = 0;
    for (const auto& s : statuses()) ticksAfter += s == "Tick";
    EXPECT_GE(ticksAfter - ticksBefore, 4) << "each answer ticks";
    EXPECT_TRUE(heard("EndQuiz")) << logged();

    // The leaderboard, then the page closes the screen.
    quiz = run("tap Classifica");
    EXPECT_TRUE(heard("CTAClicked"));
    // The user's row counts the three right answers the service received.
    quiz = waitFor("1. Marta R. - 4 punti");
    EXPECT_TRUE(quiz.shows("3. " + std::string(sample::SampleBackend::demoUsername) + " - 3 punti")) << quiz.text;
    EXPECT_TRUE(quiz.shows("2. Luca B. - 3 punti")) << quiz.text;
    // The contest's upload policy the quiz page handed over is kept in the defaults.
    std::ifstream defaults(dataFolder() / "Library" / "Preferences" / "UserDefaults.Json");
    const std::string stored((std::istreambuf_iterator<char>(defaults)), {});
    const bool kept = stored.find("\"policies\"") != std::string::npos;
    EXPECT_TRUE(kept) << "no contest policies stored\n" << stored;
    run("tap Chiudi");
    const auto back = run("wait 1");
    EXPECT_EQ(back.name(), "MainTabBarController") << back.text;

    for (const char* status : {"Authenticated", "Tick", "CTAPregameClicked", "EndQuiz", "CTAClicked"})
        EXPECT_TRUE(heard(status)) << status << " never reached the host";
    EXPECT_TRUE(program().quit());
}

TEST_F(QuizTour, TheQuizCanBeLeftBeforeItsEnd) {
    start();
    login();
    auto quiz = openFromSideMenu("Vostrelin");
    ASSERT_EQ(quiz.name(), "MainController") << quiz.text;
    quiz = waitFor("Ciao " + std::string(sample::SampleBackend::demoUsername) + "!");
    EXPECT_TRUE(quiz.shows("Esci dal quiz")) << "a way out before playing\n" << quiz.text;
    quiz = run("tap Gioca il quiz");
    quiz = run("tap Roma");
    ASSERT_TRUE(quiz.shows("Domanda 2 di 4")) << quiz.text;
    run("tap Esci dal quiz");
    const auto back = run("wait 1");
    EXPECT_EQ(back.name(), "MainTabBarController") << "the quiz closes mid-way\n" << back.text;
    EXPECT_FALSE(heard("EndQuiz")) << "left, not finished";
    EXPECT_TRUE(program().quit());
}

} // namespace quiz_tour
} // namespace drovo::tour
