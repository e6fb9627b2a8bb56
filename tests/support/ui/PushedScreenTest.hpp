#pragma once
// A fixture whose window shows one screen pushed on a navigation stack, on the
// virtual clock: what the console and bar tests drive.
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::test {

template <class Screen>
class PushedScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        dispatch::TestMode::enable();
        screen = std::make_shared<Screen>();
        navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window = std::make_shared<ui::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(screen, false);
        dispatch::TestMode::runUntilIdle();
    }
    void TearDown() override {
        window->setRootViewController(nullptr);
        dispatch::TestMode::advance(5);
        ui::Application::shared().reset();
        dispatch::TestMode::disable();
    }
    std::shared_ptr<Screen> screen;
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<ui::Window> window;
};

} // namespace drovo::test
