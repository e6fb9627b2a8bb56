// Motion as the screen shows it: a view animation's picture moves through the
// values in between on the clock (its curve, a spring), while the view's own
// values are final at once; a push slides the new screen in, a sheet rises,
// and once done the picture is the settled screen's; a spinner is drawn and
// turns while it animates.
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PresentedValues.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "Recording.hpp"

using namespace drovo::test;

namespace motion_pictures {

// Any two of these differ by a full 255 in at least one channel, so the tolerance in near() cannot
// take one for another.
const ui::RGBA red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};

// Compares the red, green and blue bytes and ignores alpha. A difference of 40 still passes, so a
// wanted 255 accepts 215 and up. There is no bounds check here; callers pass pixels inside the
// picture.
bool near(const ui::Bitmap& b, int x, int y, ui::RGBA c) {
    const auto* p = b.at(x, y);
    const double want[3] = {c.red, c.green, c.blue};
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[i] - want[i] * 255) > 40) return false;
    return true;
}

// The leftmost column of row y in colour c (-1: none).
int firstColumn(const ui::Bitmap& b, int y, ui::RGBA c) {
    for (int x = 0; x < b.width; ++x)
        if (near(b, x, y, c)) return x;
    return -1;
}

class MotionPictures : public JournalWindowTest {
protected:
    // The base set-up goes first so that the setting made here is the last word: with animations
    // off there would be no values in between to draw.
    void SetUp() override {
        JournalWindowTest::SetUp();
        ui::View::setAnimationsEnabled(true);
    }
    // The window at a point a pixel.
    ui::Bitmap picture() { return ui::renderWindow(*window, ui::Screen::main().bounds().size, 1); }
    // One flat colour per screen lets a single pixel tell which screen is showing there.
    std::shared_ptr<ui::ViewController> screen(ui::RGBA colour) {
        auto c = std::make_shared<ui::ViewController>();
        c->view()->setBackgroundColor(ui::Color(colour));
        return c;
    }
};

TEST_F(MotionPictures, AnAnimatedChangeIsDrawnInBetweenWhileTheViewsValuesAreFinal) {
    auto root = screen(white);
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    // The box covers rows 100 to 139, so row 120 cuts through its middle and the first red column
    // is its left edge as drawn.
    auto box = std::make_shared<ui::View>(ui::Rect{0, 100, 40, 40});
    box->setBackgroundColor(ui::Color(red));
    root->view()->addSubview(box);
    EXPECT_EQ(firstColumn(picture(), 120, red), 0);

    // The box goes from x 0 to 200 in one second of the test clock. No time passes until
    // advance(), so the first picture still shows it at 0; at 0.5 s it is at 100, and 0.5 + 0.6 =
    // 1.1 s is past the end.
    ui::View::animate(1, 0, ui::animationCurveLinear, [&] { box->setFrame({200, 100, 40, 40}); });
    EXPECT_EQ(box->frame().minX(), 200) << "the model is final at once";
    EXPECT_TRUE(ui::presentationsMoving());
    EXPECT_NEAR(firstColumn(picture(), 120, red), 0, 1);
    dispatch::TestMode::advance(0.5);
    EXPECT_NEAR(firstColumn(picture(), 120, red), 100, 2) << "half-way on a linear curve";
    EXPECT_NEAR(ui::presentedValues(*box).frame.minX(), 100, 0.5);
    dispatch::TestMode::advance(0.6);
    EXPECT_EQ(firstColumn(picture(), 120, red), 200);
    EXPECT_FALSE(ui::presentationsMoving());

    // A fade: the colour half-way between the box's and the page's.
    ui::View::animate(1, 0, ui::animationCurveLinear, [&] { box->setAlpha(0); });
    dispatch::TestMode::advance(0.5);
    const auto faded = picture();
    EXPECT_NEAR(faded.at(220, 120)[1], 128, 20) << "green of red at half alpha over white";
    dispatch::TestMode::advance(0.6);
    EXPECT_TRUE(near(picture(), 220, 120, white));

    // A spring overshoots on its way and settles where the model is.
    box->setAlpha(1);
    // The spring runs from x 200 back to 0, so going past its end means a negative x. That is why
    // the loop keeps the smallest value seen.
    ui::View::animateWithSpring(1, 0, 0.3, 0, 0, [&] { box->setFrame({0, 100, 40, 40}); });
    double farthest = 1e9;
    for (int i = 0; i < 20; ++i) {
        dispatch::TestMode::advance(0.05);
        farthest = std::min(farthest, ui::presentedValues(*box).frame.minX());
    }
    EXPECT_LT(farthest, -1) << "a loose spring goes past its end";
    // Twenty steps of 0.05 add up to about the full second; this extra step takes the clock
    // clearly past it, so the exact comparison with 0 does not hang on rounding.
    dispatch::TestMode::advance(0.1);
    EXPECT_EQ(ui::presentedValues(*box).frame.minX(), 0);
}

TEST_F(MotionPictures, APushSlidesTheNewScreenInAndASheetRises) {
    auto first = screen(white);
    auto nav = std::make_shared<ui::NavigationController>(first);
    // With the bar hidden, row 5 near the top belongs to the screens themselves, which the sheet's
    // checks rely on.
    nav->setNavigationBarHidden(true, false);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    const int width = static_cast<int>(ui::Screen::main().bounds().width());
    const int row = static_cast<int>(ui::Screen::main().bounds().height() / 2);

    auto second = screen(blue);
    nav->pushViewController(second, true);
    EXPECT_EQ(second->view()->frame().minX(), 0) << "the pushed screen's frame is final at once";
    dispatch::TestMode::advance(ui::NavigationController::transitionDuration / 2);
    const auto halfway = picture();
    const int edge = firstColumn(halfway, row, blue);
    // The limits are wide, a tenth to nine tenths of the width, so the test does not depend on the
    // exact curve of the slide.
    EXPECT_GT(edge, width / 10) << "half-way, the new screen is still coming in";
    EXPECT_LT(edge, width * 9 / 10);
    // Half the edge column lies left of the incoming screen. Were no blue found, edge would be -1
    // and -1 / 2 is 0, so the read stays inside the picture.
    EXPECT_TRUE(near(halfway, edge / 2, row, white)) << "the old screen shows beside it";
    dispatch::TestMode::advance(ui::NavigationController::transitionDuration);
    EXPECT_EQ(firstColumn(picture(), row, blue), 0);
    EXPECT_EQ(nav->topViewController(), second);

    auto sheet = screen(red);
    // Full screen matters for the last check, which expects the sheet's red as high as row 5.
    sheet->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    nav->present(sheet, true);
    dispatch::TestMode::advance(0.1);
    const auto rising = picture();
    EXPECT_TRUE(near(rising, width / 2, 5, blue)) << "the top still shows the screen under the rising sheet";
    // Looks down the middle column for the first red row. It stays -1 if the sheet is not visible
    // yet, which fails the check below as well.
    int sheetTop = -1;
    for (int y = 0; y < rising.height && sheetTop < 0; ++y)
        if (near(rising, width / 2, y, red)) sheetTop = y;
    EXPECT_GT(sheetTop, 10);
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(near(picture(), width / 2, 5, red));
}

// A spinner shows its spokes and turns in steps on the clock while it
// animates: the window redraws its box at each step and nothing between
// two; stopped, it is gone.
TEST_F(MotionPictures, ASpinnerIsDrawnAndTurnsInItsBoxWhileItAnimates) {
    auto root = screen(white);
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto spinner = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::large);
    spinner->setFrame({100, 100, 37, 37});
    root->view()->addSubview(spinner);
    spinner->startAnimating();
    window->layoutIfNeeded();
    const ui::Rect box = spinner->frame();
    // Counts every pixel that is not close to white and also checks that each lies in the
    // spinner's box, so one stray pixel elsewhere fails the test. The far edges are excluded:
    // columns 100 to 136 for a width of 37.
    const auto inked = [&](const ui::Bitmap& b) {
        int count = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (!near(b, x, y, white)) {
                    ++count;
                    EXPECT_TRUE(x >= box.minX() && x < box.maxX() && y >= box.minY() && y < box.maxY()) << x << "," << y;
                }
        return count;
    };
    const auto before = picture();
    EXPECT_GT(inked(before), 60) << "the spokes are drawn";
    EXPECT_TRUE(ui::pictureMoves(*window));
    // Carries what was last drawn from one damage query to the next. The first answer is dropped
    // because the call only sets the starting point for the two that follow.
    ui::PlayerFrames seen;
    (void)ui::pictureDamageParts(*window, 1, &seen);

    // One step of the turn is a second divided by the number of spokes; writing 1.0 keeps the
    // division from being done in integers.
    dispatch::TestMode::advance(1.0 / ui::ActivityIndicatorView::spokes);
    const auto damage = ui::pictureDamageParts(*window, 1, &seen);
    // Both assertions stop the test before an empty optional or an empty list is read.
    ASSERT_TRUE(damage.has_value());
    ASSERT_EQ(damage->size(), 1u);
    EXPECT_EQ(damage->front(), box) << "its box is drawn anew";
    const auto after = picture();
    int changed = 0;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x)
            if (std::abs(after.at(x, y)[0] - before.at(x, y)[0]) > 24) ++changed;
    EXPECT_GT(changed, 10) << "the head moved on a spoke";
    dispatch::TestMode::advance(0.01);
    const auto between = ui::pictureDamageParts(*window, 1, &seen);
    // An empty list and no value are different answers: here the damage is known and there is
    // none.
    ASSERT_TRUE(between.has_value());
    EXPECT_TRUE(between->empty()) << "between two steps nothing is drawn";

    // The clock is not advanced after stopping, so the spinner must leave the picture at once,
    // without a last step.
    spinner->stopAnimating();
    EXPECT_FALSE(ui::pictureMoves(*window));
    EXPECT_EQ(inked(picture()), 0);
}

} // namespace motion_pictures
