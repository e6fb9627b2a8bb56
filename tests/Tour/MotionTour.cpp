// What moves in the program, seen as a person sees it: two shots a fifth of
// a second apart on the loader (the login's reply held by the back-end) and
// on the home's animated cards (a matchday under way: the live Serie A card)
// differ, and only inside the animation views that play there. (The victory
// popup's celebration is shot the same way by its screen test.)
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Geometry.hpp"
#include "TourSupport.hpp"

namespace drovo::tour {
namespace motion_tour {

// The phone's pixels a point in the program's shots.
constexpr double shotScale = 3;

// The pixels where two shots differ, and how many of them lie outside every box.
struct Difference {
    int changed = 0;
    int outside = 0;
};

Difference differenceOf(const ui::Bitmap& a, const ui::Bitmap& b, const std::vector<ui::Rect>& boxes) {
    Difference d;
    if (a.width != b.width || a.height != b.height) return {-1, -1};
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const auto* p = a.at(x, y);
            const auto* q = b.at(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 24) continue;
            ++d.changed;
            const ui::Point at{x / shotScale, y / shotScale};
            // A point's worth of anti-aliasing around a box still counts as in it.
            const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const ui::Rect& r) {
                return at.x >= r.minX() - 1 && at.x <= r.maxX() + 1 && at.y >= r.minY() - 1 && at.y <= r.maxY() + 1;
            });
            if (!inside) ++d.outside;
        }
    return d;
}

class MotionTour : public TourTest {
protected:
    static sample::SampleBackend::Options underWay() {
        sample::SampleBackend::Options options;
        options.kickOffIn = -35;
        return options;
    }
    MotionTour() : TourTest(underWay()) {}

    // While the back-end holds a reply each step says so, and only that.
    static constexpr const char* heldLine = "\nerror: 1 reply still under way after 1 s";
    bool held = false;
    Screen step(const std::string& line) {
        if (!held) return run(line);
        Screen screen{program().run(line)};
        const auto at = screen.text.find(heldLine);
        EXPECT_NE(at, std::string::npos) << "> " << line << "\n" << screen.text;
        EXPECT_EQ(screen.text.find("\nerror: ", at + 1), std::string::npos) << screen.text;
        return screen;
    }

    // Two shots a fifth of a second apart: they differ, and only inside the
    // animation views shown.
    void movesInItsAnimations(const std::string& what, const std::map<std::string, ui::Point>& scrolled = {}) {
        SCOPED_TRACE(what);
        const Screen screen = step("dump");
        const auto boxes = shownRectsOf(screen, "AnimationView", scrolled);
        ASSERT_FALSE(boxes.empty()) << screen.text;
        const auto before = shot(what + "-1.png");
        step("wait 0.2");
        const auto after = shot(what + "-2.png");
        ASSERT_FALSE(before.empty());
        const auto d = differenceOf(before, after, boxes);
        EXPECT_GT(d.changed, 200) << "the picture moved";
        EXPECT_EQ(d.outside, 0) << "every moving pixel lies in an animation view's frame\n" << screen.text;
    }
};

} // namespace motion_tour

using motion_tour::MotionTour;

TEST_F(MotionTour, TheLoaderAndTheHomesCardsMoveWhereTheirViewsStand) {
    // A command waits a second at most for a reply under way: the held login
    // leaves the loader on screen for the shots.
    start({"--reply-wait", "1"});
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
    backend().holdReplies("v1_utente/login");
    held = true;
    step("tap Login.login");
    const Screen waiting = step("wait 1");
    EXPECT_EQ(backend().heldRequests(), 1) << "the login is under way";
    EXPECT_FALSE(waiting.linesWith("#ActivityIndicatorView.animation").empty()) << waiting.text;
    movesInItsAnimations("loader");

    // Let go, the login lands on the home.
    // Let go, the login lands on the home: its replies, a second a step at
    // most, are waited for until none is under way.
    backend().releaseReplies();
    held = false;
    Screen home{program().run("wait 3")};
    for (int i = 0; i < 30 && (home.name() != "MainTabBarController" || home.showsError()); ++i)
        home = Screen{program().run("wait 1")};
    ASSERT_EQ(home.name(), "MainTabBarController") << home.text;
    ASSERT_FALSE(home.showsError()) << home.text;
    const Screen landed = run("dump");
    for (const auto& overlay : landed.linesWith("ActivityIndicatorView ("))
        EXPECT_NE(overlay.find("[transparent]"), std::string::npos) << "the loader is gone\n" << landed.text;
    // The live Serie A card, scrolled up from under the tab bar.
    run("scroll DashboardController.collectionView 300");
    run("wait 2");
    ASSERT_FALSE(run("dump").linesWith("#DashboardLiveSerieACell.animation").empty());
    movesInItsAnimations("home", {{"DashboardController.collectionView", {0, 300}}});
}

} // namespace drovo::tour
