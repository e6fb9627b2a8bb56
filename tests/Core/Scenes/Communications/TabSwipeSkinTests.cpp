// The four tab-strip looks as a strip shows them: the values each preset puts
// on a tab-swiping container, light-style colours whatever the device's
// appearance, and the screens that share the standard look.
#include <gtest/gtest.h>

#include "CommunicationsTestSupport.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Shared/Views/SharedSkin.hpp"
#include "Core/View/Components/Style/TabSwipeSkin.hpp"
#include "Platform/UI/TabSwipeBar.hpp"
#include "Platform/UI/TabSwipeController.hpp"

namespace drovo::test {
namespace {

// Puts each TabSwipeSkin preset on a real tab-swiping controller and reads the colours, height,
// fonts and scrolling back from it. TabSwipeSkinPages only supplies blank pages, so that the strip
// can load without any league data. A second test compares the shared skin of the league screens
// with the standard preset, so a change to just one of them fails.
class TabSwipeSkinPages : public ui::TabSwipeDelegate {
public:
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t) override {
        return std::make_shared<ui::ViewController>();
    }
};

class TabSwipeSkinTest : public CommunicationsTest {
protected:
    // Named colours are registered for the whole process, hence the lookup first. surface3 gets
    // different light and dark values, so the check that a preset's colours are not dynamic has
    // something to catch.
    void SetUp() override {
        CommunicationsTest::SetUp();
        // The live screens' colour, registered by their resources in the program.
        if (!ui::Color::lookup("surface3"))
            ui::Color::registerNamed("surface3", {0.9, 0.91, 0.93, 1}, ui::RGBA{0.19, 0.21, 0.24, 1});
    }
};

TEST_F(TabSwipeSkinTest, EachPresetPutsItsLookOnTheStrip) {
    // The skin is kept as a reference, so the presets have to outlive the table of cases.
    struct Case {
        const TabSwipeSkin& skin;
        ui::Color background;
        double height;
        ui::Color indicator;
        double fontSize;
        ui::Color normal;
        ui::Color selected;
    };
    const ui::Color grey(85 / 255.0, 85 / 255.0, 85 / 255.0);
    const std::vector<Case> cases{
        {TabSwipeSkin::standard(), ui::Color::white(), 40, assetColor("azul"), 16, grey, ui::Color::black()},
        {TabSwipeSkin::surface(), assetColor("surface"), 48, assetColor("primary"), 14, assetColor("onSurfaceVariant"),
         assetColor("onSurfaceVariant")},
        {TabSwipeSkin::surfaceLarge(), assetColor("surface3"), 50, assetColor("primary"), 16,
         assetColor("onSurface").withAlpha(0.7), assetColor("onSurface")},
        {TabSwipeSkin::darkBlue(), ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0), 35, ui::Color(0, 170 / 255.0, 229 / 255.0), 12,
         ui::Color::white(), ui::Color::white()},
    };
    auto pages = std::make_shared<TabSwipeSkinPages>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        auto strip = ui::TabSwipeController::create({"Uno", "Due"}, pages);
        // The strip is never put on a screen, so its view is loaded by hand before the style is
        // applied to it.
        strip->loadViewIfNeeded();
        applyStyle(*strip, c.skin, true, false, 2, 300);
        const auto& bar = *strip->segmentedControl();
        EXPECT_EQ(bar.backgroundColor(), c.background) << i;
        EXPECT_EQ(strip->tabBarHeight(), c.height) << i;
        EXPECT_EQ(bar.indicatorColor, c.indicator) << i;
        EXPECT_EQ(bar.normalColor, c.normal) << i;
        EXPECT_EQ(bar.selectedColor, c.selected) << i;
        // Stops here when a font is missing, since both are dereferenced next.
        ASSERT_TRUE(bar.normalFont && bar.selectedFont) << i;
        EXPECT_EQ(bar.normalFont->pointSize(), c.fontSize) << i;
        // A selected tab never differs by its font. In the surface and darkBlue presets the label
        // colours are equal too, which leaves the indicator alone to mark it.
        EXPECT_EQ(*bar.selectedFont, *bar.normalFont) << i;
        EXPECT_FALSE(strip->toolbarScrollView()->isScrollEnabled) << "equal widths keep the strip still";
        EXPECT_TRUE(strip->pagesScrollView()->isScrollEnabled) << "the pages still swipe";
        // Named colours are the light style's, so dark mode shows the same strip.
        EXPECT_FALSE(c.skin.backgroundColor.isDynamic()) << i;
        EXPECT_FALSE(c.skin.normalColor.isDynamic()) << i;
    }
}

TEST_F(TabSwipeSkinTest, TheLeagueScreensSharedLookIsTheStandardPreset) {
    // The two types name the same things differently, such as barHeight and height or labelFont
    // and font, so they are compared field by field.
    const Skin& shared = sharedSkin();
    const TabSwipeSkin& standard = TabSwipeSkin::standard();
    EXPECT_EQ(shared.backgroundColor, standard.backgroundColor);
    EXPECT_EQ(shared.barHeight, standard.height);
    EXPECT_EQ(shared.indicatorColor, standard.indicatorColor);
    EXPECT_EQ(shared.labelFont, standard.font);
    EXPECT_EQ(shared.labelColor, standard.normalColor);
    EXPECT_EQ(shared.selectedLabelColor, standard.selectedColor);
}

} // namespace
} // namespace drovo::test
