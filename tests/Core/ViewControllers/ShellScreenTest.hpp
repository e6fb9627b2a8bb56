#pragma once
// Fixture of the shell's screen tests: the shell's fixture (virtual clock,
// private data folder, recording services, the kit's resources) with the
// shell's own resources and a key window to show screens in.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Shell/ShellResources.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {

class ShellScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerShellResources();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        if (auto responder = ui::View::currentFirstResponder()) responder->resignFirstResponder();
        window->setRootViewController(nullptr);
        dispatch::TestMode::runUntilIdle();
        window.reset();
        ui::Application::shared().reset();
        ui::Screen::main().reset();
        ShellTest::TearDown();
    }
    // Lets the animations and transitions of `seconds` end.
    static void wait(double seconds) { dispatch::TestMode::advance(seconds); }
    bool logged(const std::string& line) const {
        auto lines = crash->lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::size_t loggedCount(const std::string& line) const {
        auto lines = crash->lines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    std::shared_ptr<ui::Window> window;
};

} // namespace drovo::test
