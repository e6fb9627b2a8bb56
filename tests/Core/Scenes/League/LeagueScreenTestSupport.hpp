#pragma once
// Fixture of the league screens' tests: the current-league fixture (loopback
// server, real database file) with the kit's resources and a key window whose
// root is the application's navigation stack, plus readers of what a person
// sees (the top screen, the toast on screen, the loading overlay).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Manager/LeagueInfo/LeagueTestSupport.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {

class LeagueScreenTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        registerUIKitResources();
        window = std::make_shared<ui::Window>();
        home = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<MainNavigationController>(home);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        dispatch::TestMode::runUntilIdle();
    }
    void TearDown() override {
        ToastView::hideBanner(false);
        dispatch::TestMode::advance(5);
        window->setRootViewController(nullptr);
        navigation.reset();
        home.reset();
        window.reset();
        dispatch::TestMode::runUntilIdle();
        LeagueTest::TearDown();
    }

    // Lets transitions, toasts' slides and overlay fades run.
    static void settle(double seconds = 1) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }

    UIDriver driver() const { return UIDriver(window); }

    // The text of the older toast on screen, "" when none shows.
    static std::string toastText() {
        auto toast = ToastView::currentBanner();
        if (!toast) return "";
        auto label = toast->descriptionLabel.lock();
        return label && label->text() ? *label->text() : "";
    }

    static std::int64_t overlayCount() { return ActivityIndicatorView::shared()->counter(); }

    std::shared_ptr<ui::ViewController> top() const { return navigation->topViewController(); }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::ViewController> home;
    std::shared_ptr<MainNavigationController> navigation;
};

} // namespace drovo::test
