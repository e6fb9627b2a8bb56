// The footer sheets as a person uses them over the dashboard: the rows read
// in order with their icons, the sheet exactly as tall as its rows, and a tap
// that closes the sheet while its destination already opens (the flagship's
// page, its store page when it is not installed, or this application's
// injured list and probable line-ups on the dashboard's stack).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Scenes/Dashboard/Footer/DashboardFooterController.hpp"
#include "Core/Scenes/Dashboard/Footer/DashboardFooterViewModel.hpp"
#include "Core/Scenes/ProbableLineups/Medical/MedicalListController.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsController.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Runs the sheet over a real window with the dashboard at the root of a navigation stack, so that
// presenting, pushing and closing all happen on the test's clock. Opened addresses and analytics
// events are read back as plain lists of strings.
class DashboardFooterSheetTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The main bundle is shared by the whole process, so a copy is kept for TearDown to put
        // back.
        previous = *fnd::Bundle::main();
        // The three values from which the expected addresses are built: the flagship's scheme for
        // its pages, and the prefix and identifier that are joined for its store page.
        fnd::Bundle::setMain(fnd::Bundle(fnd::Value::Object{{"BRINDAVELLO_URL_SCHEME", fnd::Value("brindavelloapp")},
                                                            {"APP_STORE_PAGE_PREFIX", fnd::Value("https://store.test/it/app/id")},
                                                            {"BRINDAVELLO_APP_STORE_IDENTIFIER", fnd::Value("100")}}));
        applyServerConfiguration({});
        // Makes the flagship count as installed. One test clears the list later to reach the store
        // page instead.
        ui::Application::shared().setOpenableSchemes({"brindavelloapp"});
        // The list of opened addresses belongs to the shared application and may hold entries of
        // earlier tests, so only what comes after this mark is counted.
        openedBefore = ui::Application::shared().openedURLs().size();
        registerShellResources();
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, 390, 844});
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        settle();
    }
    // The screens leave the window while the test clock still runs, so pending transitions can
    // finish. The shared application and bundle are put back next, and the base fixture goes last.
    void TearDown() override {
        window->setRootViewController(nullptr);
        settle();
        ui::Application::shared().setOpenableSchemes({});
        fnd::Bundle::setMain(previous);
        ShellTest::TearDown();
    }
    // Drains the queue, moves the clock, and drains again for the work that the timers have
    // queued. The windows are then laid out from a copy of the list, so a layout pass that opens
    // or closes a window cannot upset the loop.
    static void settle(double seconds = 1) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        const auto& urls = ui::Application::shared().openedURLs();
        for (auto i = openedBefore; i < urls.size(); ++i) out.push_back(urls[i].absoluteString());
        return out;
    }
    // Keeps only names that begin with "event_": rfind with position 0 can match nowhere but at
    // the start. Other analytics entries do not disturb the comparison.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& event : analytics->events())
            if (event.name.rfind("event_", 0) == 0) out.push_back(event.name);
        return out;
    }
    // Presents the sheet from the dashboard and lets it rise.
    std::shared_ptr<BottomSheetController> presentSheet(bool probables) {
        // Gives null when the factory returns another kind of controller, and then nothing is
        // presented.
        auto sheet = std::dynamic_pointer_cast<BottomSheetController>(makeDashboardFooterSheet(probables, dashboard));
        if (!sheet) return nullptr;
        dashboard->present(sheet, true);
        // Half a second is enough for the sheet to rise.
        settle(0.5);
        return sheet;
    }
    // The sheet is a container, and the controller injected into it owns the table of rows.
    static std::shared_ptr<DashboardFooterController> content(const BottomSheetController& sheet) {
        return std::dynamic_pointer_cast<DashboardFooterController>(sheet.injectedController);
    }
    // The rows as they read: title and icon name.
    static std::vector<std::pair<std::string, std::string>> rows(DashboardFooterController& screen) {
        std::vector<std::pair<std::string, std::string>> out;
        auto table = screen.tableView.lock();
        // A table that has been released gives an empty list. A row whose cell is missing or of
        // another class is left out, so the comparison fails on the length.
        for (int row = 0; table && row < table->numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<DashboardFooterCell>(table->cellForRow({0, row}));
            if (!cell) continue;
            auto icon = cell->iconImage.lock();
            // A row without an icon reads as an empty icon name, which differs from each expected
            // one.
            out.emplace_back(cell->titleLabel.lock()->text().value_or(""), icon && icon->image ? icon->image->name() : "");
        }
        return out;
    }

    // Has to stay above navigation: members are initialised in the order of their declaration, and
    // navigation takes the dashboard as its root.
    std::shared_ptr<ui::ViewController> dashboard = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::NavigationController> navigation = std::make_shared<ui::NavigationController>(dashboard);
    std::shared_ptr<ui::Window> window;
    fnd::Bundle previous;
    std::size_t openedBefore = 0;
};

TEST_F(DashboardFooterSheetTest, TheVotesSheetReadsFiveRowsIsAsTallAsThemAndOpensTheFlagshipWhileClosing) {
    auto sheet = presentSheet(false);
    ASSERT_TRUE(sheet);
    auto screen = content(*sheet);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->screenName(), "dashboard_menu_bottom_sheet");
    EXPECT_EQ(rows(*screen),
              (std::vector<std::pair<std::string, std::string>>{{"grades_dashboard_footer", "grades_footer"},
                                                                {"reports_dashboard_footer", "reports_footer"},
                                                                {"assists_dashboard_footer", "assists_footer"},
                                                                {"rates_dashboard_footer", "rates_footer"},
                                                                {"statistics_dashboard_footer", "statistics_footer"}}));
    auto table = screen->tableView.lock();
    // Checks both the constraint and the frame that the layout pass made of it, so the table
    // neither scrolls nor leaves an empty strip under its five rows.
    EXPECT_EQ(table->frame().height(), 5 * table->rowHeight);
    EXPECT_EQ(screen->tableViewHeightConstraint->constant(), 5 * table->rowHeight);
    // Kept for the end of the test, where the sheet with four rows must come out exactly one row
    // lower.
    const double votesHeight = sheet->bottomHeightConstraint()->constant();

    UIDriver driver(screen);
    ASSERT_TRUE(driver.tap("reports_dashboard_footer"));
    // Read before the clock moves, so the address was opened by the tap itself and not on
    // completion of the closing.
    EXPECT_EQ(opened(), std::vector<std::string>{"brindavelloapp://2"}) << "opened at once";
    EXPECT_EQ(navigation->presentedViewController(), sheet) << "while the sheet is still going";
    // Lets the closing run to its end, after which nothing is presented any more.
    settle();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);

    // The probables sheet is one row shorter.
    auto shorter = presentSheet(true);
    ASSERT_TRUE(shorter);
    EXPECT_EQ(rows(*content(*shorter)).size(), 4u);
    // Five rows against four: whatever else the sheets add to their height cancels out, and the
    // difference is a single row height.
    EXPECT_EQ(votesHeight - shorter->bottomHeightConstraint()->constant(), table->rowHeight);
}

TEST_F(DashboardFooterSheetTest, TheProbablesSheetPushesThisApplicationsScreensAndFallsBackToTheStorePage) {
    auto sheet = presentSheet(true);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(rows(*content(*sheet)),
              (std::vector<std::pair<std::string, std::string>>{{"probable_dashboard_footer", "probable_footer"},
                                                                {"medical_dashboard_footer", "medical_footer"},
                                                                {"penalty_dashboard_footer", "penalty_footer"},
                                                                {"advices_dashboard_footer", "advices_footer"}}));
    // The sheet lies over the navigation stack, so the test lets it close before it looks at the
    // screen on top.
    ASSERT_TRUE(UIDriver(content(*sheet)).tap("medical_dashboard_footer"));
    settle();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<MedicalListController>(navigation->topViewController()))
        << "the injured list on the dashboard's stack";
    // Returns to the dashboard so that the next sheet is presented from the root again.
    navigation->popToRootViewController(false);
    settle();

    sheet = presentSheet(true);
    ASSERT_TRUE(UIDriver(content(*sheet)).tap("probable_dashboard_footer"));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<ProbableLineupsController>(navigation->topViewController()));
    navigation->popToRootViewController(false);
    settle();
    // The flagship still counts as installed here, so an empty list shows that these two rows stay
    // inside this application by choice and not as a fallback.
    EXPECT_TRUE(opened().empty()) << "neither opened the flagship";

    // Without the flagship its page becomes its store page, counted.
    ui::Application::shared().setOpenableSchemes({});
    sheet = presentSheet(true);
    ASSERT_TRUE(UIDriver(content(*sheet)).tap("penalty_dashboard_footer"));
    settle();
    // The prefix and the identifier 100 from the bundle are joined without a separator. It is the
    // only address of the whole test.
    EXPECT_EQ(opened(), std::vector<std::string>{"https://store.test/it/app/id100"});
    // Covers the whole test as well: the two earlier taps have added no event of this kind, and
    // only the way to the store page is counted.
    EXPECT_EQ(events(), std::vector<std::string>{"event_download_brindavello_tap"});
}

} // namespace
} // namespace drovo::test
