#pragma once
// Fixture of the calendar screens: the calendar fixture (real database file,
// virtual time) with the kit's and the calendar's resources, a key window
// whose root is a navigation stack, and readers of a table's rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CalendarTestSupport.hpp"
#include "Core/Scenes/Calendar/CalendarResources.hpp"
#include "Core/Scenes/Calendar/Cells/CalendarCells.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {

class CalendarScreenTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        registerUIKitResources();
        registerCalendarResources();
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
        CalendarTest::TearDown();
    }

    // Lets queued work, debounces and transitions run.
    static void settle(double seconds = 1) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }

    // The user's team and league 12 as the current context.
    static void selectLeague(std::int64_t teamId = 0) {
        auto realm = RealmManager::shared().realm();
        RealmManager::updateFields(*realm, [&] { RLM_Login::current(realm)->id_squadra = teamId; });
        LeagueInfo::shared().load();
        settle();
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

    // The class names of a section's cells, in order.
    static std::vector<std::string> cellClasses(ui::TableView& table, int section) {
        std::vector<std::string> out;
        for (int row = 0; row < table.numberOfRows(section); ++row) {
            auto cell = table.cellForRow({section, row});
            out.push_back(cell ? cell->className() : "none");
        }
        return out;
    }
    // The left team of each team row of a section.
    static std::vector<std::string> teamNames(ui::TableView& table, int section) {
        std::vector<std::string> out;
        for (int row = 0; row < table.numberOfRows(section); ++row)
            if (auto cell = std::dynamic_pointer_cast<CalendarSingleTeamCell>(table.cellForRow({section, row})))
                out.push_back(labelText(cell->teamLabel));
        return out;
    }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<MainNavigationController> navigation;
};

} // namespace drovo::test
