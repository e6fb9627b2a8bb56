// The desktop window on the sample back-end, on SDL's offscreen driver: the
// person's clicks, typing and wheel reach the screens through the toolkit's
// touches, and the window's pixels show what they changed.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(DesktopWindowTest, ClicksAndTypingLogInAndTheWheelScrollsAList) {
    launch();
    loadToEnd();
    pointer.open();
    ASSERT_TRUE(driver().find("OnBoardingChoice.login")) << ui::dumpViewTree(*window());
    const auto size = ui::Screen::main().bounds().size;
    ASSERT_EQ(pointer.surface().width, static_cast<int>(size.width) * pointer.desktop->factor());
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

    // A first login's dashboard stays empty until the program starts again,
    // so the wheel turns over a long striped list pushed on the same stack.
    auto list = std::make_shared<ui::ViewController>();
    auto stripes = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 390, 700});
    stripes->accessibilityIdentifier = "Window.stripes";
    stripes->setContentSize({390, 4000});
    for (int i = 0; i < 40; ++i) {
        auto stripe = std::make_shared<ui::View>(ui::Rect{0, i * 100.0, 390, 100});
        stripe->setBackgroundColor(i % 2 ? ui::Color(0.9, 0.2, 0.2) : ui::Color(0.2, 0.2, 0.9));
        stripes->addSubview(stripe);
    }
    list->view()->addSubview(stripes);
    rootStack()->pushViewController(list, false);
    settle();
    advance(1);
    pointer.desktop->redraw();
    auto scrolled = driver().find<ui::ScrollView>("Window.stripes");
    ASSERT_TRUE(scrolled) << ui::dumpViewTree(*window());
    const auto origin = scrolled->convertToWindow({scrolled->bounds().minX(), scrolled->bounds().minY()});
    const ui::Rect shownRect{origin.x, origin.y, scrolled->bounds().width(), scrolled->bounds().height()};
    const auto before = pointer.region(pointer.surface(), shownRect);
    const double offset = scrolled->contentOffset().y;
    pointer.wheel({shownRect.midX(), shownRect.midY()}, -2);
    EXPECT_GT(scrolled->contentOffset().y, offset) << "a turn towards the person moves the content up";
    EXPECT_NE(pointer.region(pointer.surface(), shownRect), before) << "the moved content is drawn";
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
