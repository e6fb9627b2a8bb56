// The live quiz from the side menu: its screen as it opens and once its page
// has loaded, then back to the tabs; then, on the evening of the schedule's
// next quiz (half a day on, as the harness places it), its floating button over the tabs and the quiz it opens.
#include <chrono>
#include <string>

#include "Core/Shell/QuizFloatingButtonHost.hpp"
#include "Looks/ScreensWalk.hpp"
#include "SampleBackend/QuizRoutes.hpp"

namespace drovo::tour {
namespace {

class QuizWalk : public ScreensWalk {
protected:
    void quiz() {
        ASSERT_TRUE(openFromMenu("Vostrelin"));
        const Screen shown = run("dump");
        ASSERT_FALSE(shown.identifiers("kavelta.quiz").empty()) << "the quiz's screen did not open\n" << shown.text;
        check("quiz");
        run("wait 3");
        check("quiz-loaded");
        toTabs();
        EXPECT_EQ(run("dump").name(), "MainTabBarController") << "the quiz cannot be left\n" << run("dump").text;
    }

    void floatingButton() {
        // The program's clock started at the wall clock's time and moves by the waits only.
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        const auto next = sample::QuizService::nextQuiz(now * 1000, backend().firstQuizStart());
        // A minute and a half before the start; the button shows from two minutes before.
        if (next.start - now > 90) run("wait " + std::to_string(next.start - now - 90));
        const std::string button = std::string("#") + drovo::quizFloatingButtonIdentifier;
        Screen tabs = run("wait 30");
        for (int i = 0; i < 4 && tabs.linesWith(button).empty(); ++i) tabs = run("wait 30");
        ASSERT_FALSE(tabs.linesWith(button).empty()) << "no floating quiz button before the quiz\n" << tabs.text;
        check("quiz-button");
        ASSERT_TRUE(go(drovo::quizFloatingButtonIdentifier, 3));
        EXPECT_EQ(run("dump").name(), "MainController") << "the button opened no quiz\n" << run("dump").text;
        check("quiz-from-button");
        toTabs();
        EXPECT_EQ(run("dump").name(), "MainTabBarController") << run("dump").text;
    }
};

TEST_P(QuizWalk, TheLiveQuizLooksAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    quiz();
    floatingButton();
    compareOrWrite("quiz", 4);
}

DROVO_LOOKS_WALK(QuizWalk);

} // namespace
} // namespace drovo::tour
