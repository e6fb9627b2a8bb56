// The program killed at many moments of the login and the first sync after it:
// the next launch lands on the tab bar with the league working, or asks for
// the login again, which then works. Never a tab bar without a league.
#include <chrono>
#include <string>
#include <thread>

#include "Tour/TourSupport.hpp"

namespace drovo::tour {
namespace {

class KilledLogin : public TourTest, public ::testing::WithParamInterface<int> {
protected:
    // The league's screens answer: its name on the home tab, and another tab opens.
    void expectTheLeagueWorks(const Screen& home) {
        EXPECT_TRUE(home.shows("Lega Demo")) << home.text;
        EXPECT_FALSE(home.shows("Competizione non disponibile")) << home.text;
        EXPECT_FALSE(home.shows("Squadra non trovata")) << home.text;
        const Screen teams = run("tap Squadre");
        EXPECT_TRUE(run("wait 2").shows("Atletico Bar Sport")) << teams.text;
    }
};

TEST_P(KilledLogin, TheNextLaunchReachesTheTabBarOrTheLogin) {
    start();
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
    ASSERT_TRUE(program().send("tap Login.login"));
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam()));
    program().killNow();

    start();
    Screen landed = run("wait 6");
    if (landed.name() == "MainTabBarController") {
        expectTheLeagueWorks(landed);
        return;
    }
    // Not logged in: the login works as on a first launch.
    ASSERT_EQ(landed.name(), "OnBoardingChoiceController") << landed.text;
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
    run("tap Login.login");
    const Screen tabs = run("wait 3");
    ASSERT_EQ(tabs.name(), "MainTabBarController") << tabs.text;
    expectTheLeagueWorks(tabs);
}

// Milliseconds after the tap: before the reply, while the session is stored,
// during the league's sync and after it.
INSTANTIATE_TEST_SUITE_P(Moments, KilledLogin, ::testing::Values(0, 5, 10, 20, 30, 45, 60, 90, 130, 200, 400, 1500),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

} // namespace
} // namespace drovo::tour
