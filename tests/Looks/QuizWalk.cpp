// The live quiz from the side menu: its screen as it opens and once its page
// has loaded, then back to the tabs.
#include <string>

#include "Looks/ScreensWalk.hpp"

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
};

TEST_P(QuizWalk, TheLiveQuizLooksAsExpected) {
    const Screen tabs = loginChecking(false);
    ASSERT_EQ(tabs.name(), "MainTabBarController");
    quiz();
    compareOrWrite("quiz", 2);
}

DROVO_LOOKS_WALK(QuizWalk);

} // namespace
} // namespace drovo::tour
