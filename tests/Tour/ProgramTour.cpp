// The tours' ground: the program lands, logs in through its console, answers
// a bad line with one error and comes back logged in after a restart; its
// requests tell the back-end the time on its clock.
#include <string>
#include <vector>

#include "TourSupport.hpp"

namespace drovo::tour {

TEST_F(TourTest, LogsInRefusesABadLineAndComesBackLoggedIn) {
    start();
    EXPECT_NE(program().landed().find("landed: LoadingScreenController"), std::string::npos) << program().landed();
    auto tabs = login();
    EXPECT_TRUE(tabs.shows("Lega Demo")) << tabs.text;
    auto refused = runExpectingError("tap Nowhere.at.all");
    EXPECT_EQ(refused.text, "error: no control \"Nowhere.at.all\" on screen\n");
    // Every request carries the program's clock, so the back-end's time moves with `wait`.
    const auto requests = backend().server().requests();
    ASSERT_FALSE(requests.empty());
    const auto wall = sample::SampleBackend::now();
    for (const auto& request : requests) {
        ASSERT_TRUE(request.hasHeader("Drovo-Clock")) << request.path;
        // It starts at today's date, as the season does (within the minutes a slow start takes).
        EXPECT_NEAR(static_cast<double>(std::stoll(request.header("Drovo-Clock"))), static_cast<double>(wall), 15 * 60e3);
    }

    restart();
    auto again = run("wait 4");
    EXPECT_EQ(again.name(), "MainTabBarController") << program().transcript();
    EXPECT_TRUE(again.shows("Lega Demo")) << again.text;
    EXPECT_FALSE(again.showsError()) << again.text;
}

} // namespace drovo::tour

namespace drovo::tour {
namespace program_tour {

// A login whose reply the back-end holds for a few real seconds, as a busy
// machine delays it, with the program waiting for replies as long as it does
// by default or only as long as it is told.
struct SlowLogin {
    const char* name;
    std::vector<std::string> args;
    // The tap's answer: the screen, and the line that says the reply is still under way.
    const char* screenAfterTap;
    bool saysUnderWay;
};

class SlowLoginTour : public TourTest, public ::testing::WithParamInterface<SlowLogin> {};

TEST_P(SlowLoginTour, TheTapAnswersOnceTheReplyIsInOrSaysItIsStillUnderWay) {
    const SlowLogin& slow = GetParam();
    start(slow.args);
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
    backend().holdReplies("v1_utente/login", 4);
    const Screen tapped{program().run("tap Login.login")};
    EXPECT_EQ(tapped.name(), slow.screenAfterTap) << tapped.text;
    const bool saysUnderWay = tapped.text.find("\nerror: 1 reply still under way after ") != std::string::npos;
    EXPECT_EQ(saysUnderWay, slow.saysUnderWay) << tapped.text;
    // Either way the login is not lost: once its reply is in, the tab bar.
    Screen screen{program().run("dump")};
    for (int step = 0; step < 30 && (screen.name() != "MainTabBarController" || screen.showsError()); ++step)
        screen = Screen{program().run("wait 1")};
    EXPECT_EQ(screen.name(), "MainTabBarController") << screen.text;
    EXPECT_FALSE(screen.showsError()) << screen.text;
}

INSTANTIATE_TEST_SUITE_P(Waits, SlowLoginTour,
                         ::testing::Values(SlowLogin{"ByDefault", {}, "MainTabBarController", false},
                                           SlowLogin{"ASecondAtMost", {"--reply-wait", "1"}, "LoginController", true}),
                         [](const ::testing::TestParamInfo<SlowLogin>& info) { return std::string(info.param.name); });

} // namespace program_tour
} // namespace drovo::tour
