// The views the tabs place without configuring: the loading card (its
// spinner 180 points above the centre, top corners rounded) and the header
// gradients of the pitch and the list, following their size; and the
// application's loading card of the user's match, whose logo rings and "vs"
// box keep their light border on a dark device.
#include <gtest/gtest.h>

#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListHeaderSupplementaryView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailHeaderSupplementaryView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailLoadingCell.hpp"
#include "Core/Shell/LoadingScreen/DoubleTeamLoadingView.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/TraitCollection.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// In a cell 400 high the centre is at 200, so the spinner's middle lies at 200 - 180 = 20; across,
// it is at 390 / 2 = 195.
TEST(MatchDetailLoadingCellTest, TheSpinnerSitsAHundredAndEightyPointsAboveTheCentre) {
    MatchDetailLoadingCell cell(ui::Rect{0, 0, 390, 400});
    ASSERT_TRUE(cell.activityIndicatorView);
    EXPECT_EQ(cell.activityIndicatorView->style, ui::ActivityIndicatorView::Style::large);
    EXPECT_TRUE(cell.activityIndicatorView->isAnimating());
    EXPECT_FALSE(cell.activityIndicatorView->isHidden());
    EXPECT_EQ(cell.activityIndicatorView->frame().midX(), 195);
    EXPECT_EQ(cell.activityIndicatorView->frame().midY(), 20);
    EXPECT_EQ(cell.backgroundColor(), ui::Color::white());
    EXPECT_EQ(cell.layer().cornerRadius, 10);
    // Y grows downwards, so the two min-Y corners are the top ones; the bottom corners stay
    // square.
    EXPECT_EQ(cell.layer().maskedCorners, static_cast<unsigned>(ui::minXMinYCorner | ui::maxXMinYCorner));

    cell.setFrame({0, 0, 390, 300});
    cell.layoutSubviews();
    // At 300 high the same offset gives 150 - 180 = -30, above the cell's top edge. The spinner
    // keeps its distance from the centre and is not held inside the cell.
    EXPECT_LT(cell.activityIndicatorView->frame().midY(), 0);
}

TEST(MatchDetailHeaderSupplementaryViewTest, AVerticalGradientThatFollowsTheSize) {
    MatchDetailHeaderSupplementaryView view(ui::Rect{0, 0, 390, 120});
    auto gradient = view.gradient.lock();
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->frame(), (ui::Rect{0, 0, 390, 120}));
    ASSERT_EQ(gradient->colors.size(), 2u);
    EXPECT_EQ(gradient->colors[0], ui::Color(71 / 255.0, 200 / 255.0, 1, 1));
    EXPECT_EQ(gradient->colors[1], ui::Color(75 / 255.0, 12 / 255.0, 209 / 255.0, 1));
    // Start and end points are fractions of the layer's size, so the first colour is at the top
    // edge and the second at the bottom, whatever the height.
    EXPECT_EQ(gradient->startPoint, (ui::Point{0.5, 0}));
    EXPECT_EQ(gradient->endPoint, (ui::Point{0.5, 1}));
    EXPECT_TRUE(view.isUserInteractionEnabled());
    EXPECT_EQ(std::string(MatchDetailHeaderSupplementaryView::elementKind), "MatchDetailHeaderSupplementaryView");

    view.setFrame({0, 0, 320, 200});
    view.layoutSubviews();
    // The gradient does not resize by itself with the frame; its new size is checked after the
    // view's layoutSubviews has run.
    EXPECT_EQ(gradient->frame(), (ui::Rect{0, 0, 320, 200}));
}

// Unlike the pitch's header, which keeps user interaction enabled, this one has it off, so a touch
// on the gradient can reach what lies behind it.
TEST(MatchDetailHeaderSupplementaryViewTest, TheListTwinLetsTouchesThrough) {
    MatchDetailListHeaderSupplementaryView view(ui::Rect{0, 0, 390, 120});
    ASSERT_TRUE(view.gradient.lock());
    EXPECT_FALSE(view.isUserInteractionEnabled());
    EXPECT_EQ(view.layer().zPosition, 0);
    EXPECT_EQ(std::string(MatchDetailListHeaderSupplementaryView::elementKind), "MatchDetailListHeaderSupplementaryView");
}

TEST(DoubleTeamLoadingViewTest, TheLogoRingsAndTheVsBoxKeepTheirLightBorderOnADarkDevice) {
    // Registered first because the named colour is looked up on the next line and again when the
    // card is built.
    registerUIKitResources();
    const auto ice = ui::Color::named("iceBlueTwo");
    ASSERT_TRUE(ice.isDynamic()) << "a colour of each appearance, so the dark one could show";
    auto shown = std::make_shared<DoubleTeamLoadingView>();
    auto& card = *shown;
    // The override makes the card dark whatever the machine's own setting, and its subviews
    // inherit the style through their traits.
    card.overrideUserInterfaceStyle = ui::UserInterfaceStyle::dark;
    ASSERT_TRUE(card.homeLogoContainer.lock() && card.awayLogoContainer.lock() && card.vsContainer.lock());
    // A braced list needs one element type, so the two logo rings are cast to ui::View to match
    // the "vs" box.
    for (const auto& box : {std::static_pointer_cast<ui::View>(card.homeLogoContainer.lock()),
                            std::static_pointer_cast<ui::View>(card.awayLogoContainer.lock()), card.vsContainer.lock()}) {
        SCOPED_TRACE(box->accessibilityIdentifier);
        EXPECT_EQ(box->layer().borderWidth, 1);
        ASSERT_TRUE(box->layer().borderColor);
        // The border is resolved in the box's own, dark, style. A plain dynamic colour would give
        // its dark variant here, so equality with the light one shows that the border is fixed to
        // light.
        EXPECT_EQ(box->layer().borderColor->resolved(box->traitCollection().userInterfaceStyle), ice.light());
    }
    // Each logo sits in its ring, a circle.
    auto ring = card.homeLogoContainer.lock();
    EXPECT_EQ(card.homeLogoImageView.lock()->superview(), ring);
    EXPECT_EQ(card.awayLogoImageView.lock()->superview(), card.awayLogoContainer.lock());
    // Half the height as radius rounds a square fully: a ring 40 high would need 20.
    EXPECT_EQ(ring->layer().cornerRadius, ring->frame().height() / 2);
    EXPECT_TRUE(UIDriver(shown).find("DoubleTeamLoadingView.homeLogo"));
}

} // namespace
} // namespace drovo::test
