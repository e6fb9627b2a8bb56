#pragma once
// Fixture of the standings screens: the standings fixture (real database
// file, virtual clock, league 12) with the kit's and the shell's resources
// and a key window whose root is the application's navigation stack.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Scenes/Ranking/RankingTestSupport.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {

class RankingScreenTest : public RankingTest {
protected:
    void SetUp() override {
        RankingTest::SetUp();
        registerUIKitResources();
        registerShellResources();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        settle();
    }
    void TearDown() override {
        window->setRootViewController(nullptr);
        navigation.reset();
        window.reset();
        settle();
        fnd::LocalizationTable::main().removeAll();
        RankingTest::TearDown();
    }

    static void settle(double seconds = 1) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }

    void show(const std::shared_ptr<ui::ViewController>& root) {
        navigation = std::make_shared<MainNavigationController>(root);
        window->setRootViewController(navigation);
        settle();
    }

    static std::string labelText(const std::weak_ptr<ui::Label>& weak) {
        auto label = weak.lock();
        return label && label->text() ? *label->text() : "";
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<MainNavigationController> navigation;
};

} // namespace drovo::test
