// The program as a newcomer first meets it: on the real clock, the first
// lines of the demo's tour typed at a person's pace, a line every two
// seconds, with no line that only looks (no wait, dump or shot) and no second
// try: each line is answered at once on the screen a person sees by then.
#include <string>
#include <vector>

#include "TourSupport.hpp"

namespace drovo::tour {

TEST_F(TourTest, OnTheRealClockTheDemosFirstLinesAtAPersonsPaceAnswerNoError) {
    // A fresh phone: the tracking notice and the system's question come too.
    startOnRealClock({"--tracking", "notDetermined"});
    // The landing is printed as it shows: its buttons in place, not at zero.
    const Screen landed{program().landed()};
    EXPECT_NE(landed.text.find("landed: OnBoardingChoiceController"), std::string::npos) << landed.text;
    for (const char* button : {"#OnBoardingChoice.login", "#OnBoardingChoice.register"}) {
        SCOPED_TRACE(button);
        const auto rects = shownRectsOf(landed, button);
        ASSERT_EQ(rects.size(), 1u) << landed.text;
        EXPECT_GT(rects[0].width(), 0) << landed.text;
        EXPECT_GT(rects[0].height(), 0) << landed.text;
        EXPECT_GT(rects[0].minY(), 0) << "laid out below the screen's top\n" << landed.text;
    }

    struct Step {
        std::string line;
        // The screen the reply shows, where the line itself brings it at once
        // (a push); empty where it comes as real time passes.
        std::string screen;
        // A text the reply shows.
        std::string shows;
    };
    const std::vector<Step> steps{
        {"tap OnBoardingChoice.login", "", ""},
        {"tap Tracking.next", "", ""},
        {"tap Consenti", "", ""},
        {std::string("type Login.username.field ") + sample::SampleBackend::demoUsername, "LoginController",
         sample::SampleBackend::demoUsername},
        {std::string("type Login.password.field ") + sample::SampleBackend::demoPassword, "LoginController", ""},
        {"tap Login.login", "", ""},
        {"tap Dinamo Pizzeria", "MatchDetailTabBarController", ""},
        {"tap match_detail_list_tabbar_icon", "MatchDetailTabBarController", ""},
        {"back", "", ""},
        {"tap Squadre", "MainTabBarController", "Demo FC"},
        {"tap Demo FC", "", ""},
        {"back", "", ""},
        {"tap MainTabBar.sideMenu", "", "Partecipanti"},
    };
    for (const auto& step : steps) {
        const Screen reply = runAtPersonsPace(step.line);
        ASSERT_FALSE(HasFailure()) << "the whole run:\n" << program().transcript();
        if (!step.screen.empty()) {
            EXPECT_EQ(reply.name(), step.screen) << "> " << step.line << "\n" << reply.text;
        }
        if (!step.shows.empty()) {
            EXPECT_TRUE(reply.shows(step.shows)) << "> " << step.line << "\n" << reply.text;
        }
    }
}

} // namespace drovo::tour
