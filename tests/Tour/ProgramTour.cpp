// The tours' ground: the program lands, logs in through its console, answers
// a bad line with one error and comes back logged in after a restart; its
// requests tell the back-end the time on its clock.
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
