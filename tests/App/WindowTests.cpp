// The desktop window on the sample back-end, on SDL's offscreen driver: the
// person's clicks, typing and wheel reach the screens through the toolkit's
// touches, and the window's pixels show what they changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "App/WindowPointer.hpp"
#include "Core/AppDelegate/StartupTestSupport.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewDump.hpp"

namespace drovo::test {
namespace {

class DesktopWindowTest : public StartupTest {
protected:
    void TearDown() override {
        pointer.desktop.reset();
        StartupTest::TearDown();
    }
    void clickOn(const std::string& identifier) {
        auto view = driver().find(identifier);
        ASSERT_TRUE(view) << identifier << "\n" << ui::dumpViewTree(*window());
        pointer.click(*view);
    }
    WindowPointer pointer{[this] { return window(); }, [] {
                        settle();
                        advance(0.5);
                    }};
};

TEST_F(DesktopWindowTest, ClicksAndTypingLogInAndTheWheelScrollsTheDashboard) {
    launch();
    loadToEnd();
    pointer.open();
    ASSERT_TRUE(driver().find("OnBoardingChoice.login")) << ui::dumpViewTree(*window());
    const auto size = ui::Screen::main().bounds().size;
    ASSERT_EQ(pointer.surface().width, static_cast<int>(std::floor(size.width * pointer.desktop->factor())));
    const auto onboarding = pointer.surface();

    clickOn("OnBoardingChoice.login");
    ASSERT_TRUE(driver().find("Login.username.field")) << ui::dumpViewTree(*window());
    const auto login = pointer.surface();
    EXPECT_NE(login, onboarding) << "the login screen is drawn";

    clickOn("Login.username.field");
    pointer.typeKeys(sample::SampleBackend::demoUsername);
    clickOn("Login.password.field");
    pointer.typeKeys(sample::SampleBackend::demoPassword);
    EXPECT_EQ(driver().text("Login.username.field"), sample::SampleBackend::demoUsername);
    EXPECT_NE(pointer.surface(), login) << "the typed name and the password's bullets are drawn";
    clickOn("Login.login");
    ASSERT_TRUE(pump([&] {
        settle();
        advance(0.25);
        return std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController()) != nullptr;
    })) << ui::dumpViewTree(*window());
    advance(2);
    pointer.desktop->redraw();
    auto tabs = std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController());
    ASSERT_TRUE(tabs);
    auto bar = tabs->tabBar();
    ASSERT_TRUE(bar);
    const auto barFrame = bar->convertToWindow({0, 0});
    const ui::Rect barRect{barFrame.x, barFrame.y, bar->bounds().width(), bar->bounds().height()};
    EXPECT_NE(pointer.region(pointer.surface(), barRect), pointer.region(login, barRect)) << "the tab bar is drawn";

    // The wheel over the dashboard's cards moves them up.
    std::shared_ptr<ui::ScrollView> cards;
    ASSERT_TRUE(pump([&] {
        settle();
        advance(0.25);
        cards = driver().find<ui::ScrollView>("DashboardController.collectionView");
        return cards && cards->contentSize().height > cards->bounds().height() + 200;
    })) << ui::dumpViewTree(*window());
    pointer.desktop->redraw();
    const auto origin = cards->convertToWindow({cards->bounds().minX(), cards->bounds().minY()});
    const ui::Rect shownRect{origin.x, origin.y, cards->bounds().width(), cards->bounds().height()};
    const auto before = pointer.region(pointer.surface(), shownRect);
    const double offset = cards->contentOffset().y;
    pointer.wheel({shownRect.midX(), shownRect.midY()}, -2);
    EXPECT_GT(cards->contentOffset().y, offset) << "a turn towards the person moves the cards up";
    EXPECT_NE(pointer.region(pointer.surface(), shownRect), before) << "the moved cards are drawn";

    // The tabs and the bar's side-menu button are clicked where they are drawn.
    const auto tabButtons = bar->itemButtons();
    ASSERT_EQ(tabButtons.size(), bar->items.size());
    ASSERT_GE(tabButtons.size(), 2u);
    const auto tabRect = tabButtons[1]->convertToWindow({0, 0});
    EXPECT_DOUBLE_EQ(tabRect.y + tabButtons[1]->bounds().height(), size.height - ui::Screen::main().safeAreaInsets().bottom);
    pointer.click(*tabButtons[1]);
    EXPECT_EQ(tabs->selectedIndex(), 1u) << ui::dumpViewTree(*window());
    pointer.click(*tabButtons[0]);
    EXPECT_EQ(tabs->selectedIndex(), 0u) << ui::dumpViewTree(*window());
    clickOn("MainTabBar.sideMenu");
    EXPECT_TRUE(pump([&] {
        settle();
        advance(0.25);
        auto menu = driver().find("SideMenu.root");
        return menu && menu->isEffectivelyVisible();
    })) << ui::dumpViewTree(*window());
}

TEST_F(DesktopWindowTest, EscapeGoesBackAndWithoutADisplayOpeningFails) {
    launch();
    loadToEnd();
    pointer.open();
    clickOn("OnBoardingChoice.login");
    ASSERT_TRUE(driver().find("Login.username.field"));
    const auto login = pointer.surface();
    pointer.key(SDLK_ESCAPE);
    EXPECT_TRUE(driver().find("OnBoardingChoice.login")) << ui::dumpViewTree(*window());
    EXPECT_NE(pointer.surface(), login);

    pointer.desktop.reset();
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_FALSE(app::DesktopWindow::open([this] { return window(); }, error));
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(error.empty());
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

} // namespace
} // namespace drovo::test
