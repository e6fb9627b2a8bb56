// The scene's tab bar: icon-only items over the rounded selection, the bar
// installed when the view loads, and the orientation it asks for under the
// ad server's full-screen ad.
#include <gtest/gtest.h>

#include <cmath>

#include "Core/Scenes/MatchDetail/MatchDetailTabBarController.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "New/MatchDetailSceneTestSupport.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo::test {
namespace {

// A tab whose wanted orientation is chosen by the test, so the orientation that the tab bar
// controller returns shows which tab it asked.
class TabBarTestTab : public BaseViewController {
public:
    TabBarTestTab(const char* name, ui::InterfaceOrientation orientation)
        : BaseViewController(ClassName(name)), orientation(orientation) {}
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override { return orientation; }
    ui::InterfaceOrientation orientation;
};

// Passes for the ad's screen by its class name alone. The name is taken from
// MainNavigationController's own constant, so the test follows if that name changes.
class FullScreenAd : public BaseViewController {
public:
    FullScreenAd() : BaseViewController(ClassName(MainNavigationController::fullScreenAdClassName)) {}
};

class MatchDetailTabBarTest : public MatchDetailSceneTest {
protected:
    void TearDown() override {
        // A test that stops early may leave a screen presented; it is dismissed while the base
        // fixture still stands. The stack is checked for null first.
        if (navigation && navigation->presentedViewController()) navigation->dismiss(false);
        MatchDetailSceneTest::TearDown();
    }
    std::shared_ptr<TabBarTestTab> tab(const char* name, ui::InterfaceOrientation o = ui::InterfaceOrientation::portrait) {
        return std::make_shared<TabBarTestTab>(name, o);
    }
};

TEST_F(MatchDetailTabBarTest, TheBarShowsIconsOnlyOverARoundedSelection) {
    // Kept in a variable because its style and tab item are read below; the other two tabs are
    // reached through viewControllers().
    auto field = tab("field");
    auto tabs = MatchDetailTabBarController::makeSelfie(field, tab("list"), tab("selfie"));
    show(tabs);
    // The bar is put in place as the view loads, so nothing about it is checked before the scene
    // has been shown and has settled.
    settle();
    EXPECT_EQ(tabs->tabBar(), tabs->customTabBar) << "installed when the view loaded";
    EXPECT_FALSE(tabs->customTabBar->isTranslucent);
    EXPECT_EQ(tabs->overrideUserInterfaceStyle, ui::UserInterfaceStyle::light);
    EXPECT_EQ(field->overrideUserInterfaceStyle, ui::UserInterfaceStyle::light);
    const auto& item = field->tabBarItem();
    EXPECT_FALSE(item.title);
    EXPECT_EQ(item.tag, 0);
    EXPECT_EQ(item.imageInsets, (ui::EdgeInsets{10, 0, -8, 0}));
    // Stops the test before index 2 is read from a shorter list. The selfie tab is the last
    // argument of makeSelfie() and so the third controller.
    ASSERT_EQ(tabs->viewControllers().size(), 3u);
    EXPECT_EQ(tabs->viewControllers()[2]->tabBarItem().accessibilityIdentifier, "match_detail_selfie_tabbar_icon");
    // The colour is resolved for the light style, the one the controller is held to above. An
    // alpha of 0 hides a title even if an item were given one.
    EXPECT_EQ(tabs->customTabBar->standardAppearance.stackedLayoutAppearance.selected.titleTextAttributes.foregroundColor
                  ->resolved(ui::UserInterfaceStyle::light)
                  .alpha,
              0)
        << "titles never show";

    auto indicator = tabs->customTabBar->selectionIndicatorImage;
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->size().width, 64);
    EXPECT_EQ(indicator->size().height, 32);
    ASSERT_TRUE(indicator->bitmap());
    const auto& pixels = *indicator->bitmap();
    // The centre is worked out from the bitmap's own width and height, not from size(), so it is
    // right at whatever scale the image was drawn.
    const auto middle = pixels.pixel(pixels.width / 2, pixels.height / 2);
    // Colour components run from 0 to 1, so they are multiplied by 255 before the comparison; the
    // tolerance of 1 absorbs rounding.
    EXPECT_NEAR(middle.red * 255, 232, 1);
    EXPECT_NEAR(middle.green * 255, 238, 1);
    EXPECT_NEAR(middle.blue * 255, 250, 1);
    // A limit of 0.5 instead of an exact 0 lets a corner pixel that is slightly covered by a
    // smoothed edge pass.
    EXPECT_LT(pixels.pixel(0, 0).alpha, 0.5) << "the corners are rounded away";
}

TEST_F(MatchDetailTabBarTest, UnderAFullScreenAdTheFirstTabsOrientationCounts) {
    // The two orientations differ from each other and from the portrait that tab() gives by
    // default, so each result points to one tab.
    auto tabs = MatchDetailTabBarController::make(tab("field", ui::InterfaceOrientation::landscapeLeft),
                                                  tab("list", ui::InterfaceOrientation::portraitUpsideDown));
    show(tabs);
    settle();
    // The second tab is selected before the ad appears. With the first one selected, the selected
    // tab's answer and the first tab's answer would both be landscapeLeft and prove nothing.
    tabs->setSelectedIndex(1);
    EXPECT_EQ(tabs->preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::portraitUpsideDown);
    tabs->present(std::make_shared<FullScreenAd>(), false);
    settle();
    EXPECT_EQ(tabs->preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::landscapeLeft);
    tabs->dismiss(false);
}

} // namespace
} // namespace drovo::test
