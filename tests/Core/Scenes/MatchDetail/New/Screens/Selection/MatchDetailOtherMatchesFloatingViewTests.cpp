// The floating other-matches button as a person sees it: hidden unless
// offered, the text going at once while the tab scrolls and the capsule
// shrinking to the logo in 0.2 seconds, then growing back.
#include <gtest/gtest.h>

#include <memory>

#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingViewModel.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

// Time is virtual here and moves only through TestMode::advance, which lets the tests stop just
// before and just after the end of an animation.
class MatchDetailOtherMatchesFloatingViewTest : public DispatchTestMode {
protected:
    std::shared_ptr<MatchDetailOtherMatchesFloatingView> makeButton(bool hidden) {
        auto button = std::make_shared<MatchDetailOtherMatchesFloatingView>(ui::Rect{200, 700, 0, 0});
        MatchDetailOtherMatchesFloatingViewModel model{"", hidden, scrolling};
        button->configure(model);
        // Runs past the animation length so that nothing started by configure is still active; an
        // animation counted later then belongs to the test's own step.
        dispatch::TestMode::advance(MatchDetailOtherMatchesFloatingView::animationDuration + 0.01);
        return button;
    }
    // Shared by the buttons a test makes. A behaviour relay replays its value to a new subscriber,
    // so each button learns at once that nothing is scrolling and starts expanded.
    rx::BehaviorRelay<bool> scrolling{false};
};

TEST_F(MatchDetailOtherMatchesFloatingViewTest, OnlyAnOfferedButtonShows) {
    EXPECT_TRUE(makeButton(true)->containerView->isHidden());
    auto shown = makeButton(false);
    EXPECT_FALSE(shown->containerView->isHidden());
    EXPECT_FALSE(shown->leagueNameLabel->isHidden());
    EXPECT_GT(shown->frame().width(), MatchDetailOtherMatchesFloatingView::collapsedWidth);
}

TEST_F(MatchDetailOtherMatchesFloatingViewTest, ScrollingHidesTheTextAtOnceAndShrinksToTheLogo) {
    auto button = makeButton(false);
    // A copy taken before scrolling, used as the reference for both directions. The assertion
    // after it makes sure there is width to lose.
    const auto expanded = button->frame();
    ASSERT_GT(expanded.width(), 50);

    scrolling.accept(true);
    EXPECT_TRUE(button->leagueNameLabel->isHidden()) << "the text goes before the animation";
    EXPECT_EQ(button->runningAnimationCount(), 1u);
    // The frame holds its final value as soon as the animation starts, so the geometry can be
    // checked without advancing the clock.
    EXPECT_DOUBLE_EQ(button->frame().width(), 50);
    EXPECT_DOUBLE_EQ(button->frame().maxX(), expanded.maxX()) << "the trailing edge stays";
    EXPECT_DOUBLE_EQ(button->containerView->frame().width(), 50);
    EXPECT_TRUE(button->widthConstraint->isActive());
    // 0.19 is just short of the 0.2 seconds and 0.21 just past it, so the two steps pin the
    // duration from both sides.
    dispatch::TestMode::advance(0.19);
    EXPECT_EQ(button->runningAnimationCount(), 1u);
    dispatch::TestMode::advance(0.02);
    EXPECT_EQ(button->runningAnimationCount(), 0u) << "the shrinking takes 0.2 seconds";

    scrolling.accept(false);
    EXPECT_FALSE(button->leagueNameLabel->isHidden());
    // With the fixed width switched off, the content decides the size again and the button returns
    // to its measured width.
    EXPECT_FALSE(button->widthConstraint->isActive());
    EXPECT_DOUBLE_EQ(button->frame().width(), expanded.width());
    EXPECT_DOUBLE_EQ(button->frame().maxX(), expanded.maxX());
    dispatch::TestMode::advance(0.21);
    EXPECT_EQ(button->runningAnimationCount(), 0u);
}

TEST_F(MatchDetailOtherMatchesFloatingViewTest, ABindingAgainKeepsTheFirstOne) {
    auto button = makeButton(false);
    rx::BehaviorRelay<bool> other{false};
    // Configuring again adds a second subscription instead of replacing the first, so both relays
    // can move the button.
    button->configure(MatchDetailOtherMatchesFloatingViewModel{"", false, other});
    dispatch::TestMode::advance(0.3);
    scrolling.accept(true);
    EXPECT_TRUE(button->leagueNameLabel->isHidden()) << "the first relay still drives the button";
    // The latest event wins, whichever relay sent it: scrolling still holds true, yet a false from
    // the other one brings the text back, even though that relay was false already.
    other.accept(false);
    EXPECT_FALSE(button->leagueNameLabel->isHidden()) << "and so does the second";
}

} // namespace
} // namespace drovo::test
