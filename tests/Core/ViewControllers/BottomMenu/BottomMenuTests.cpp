// The two bottom menus driven as a person uses them: the older overlay (rows,
// height, taps outside, close button, completion or delegate) and the newer
// sheet over its view model (rows, header, height limit, the choice after the
// close), with the model alone where it decides.
#include <gmock/gmock.h>

#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/ViewControllers/Base/BottomMenuViewModel.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuCell.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuController.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuControllerDelegate.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuItem.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Core/ViewControllers/ShellScreenTest.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

// The title colour both menus are expected to use for an entry that has no colour of its own.
const ui::Color bottomMenuTestNavy{29 / 255.0, 66 / 255.0, 124 / 255.0};

// Builds entries without icon or colour, numbered from zero so that the number equals the row:
// tapping row 1 has to report "action1", titled "Azione 1". A count of 0 gives an empty list.
BottomMenuItems bottomMenuTestItems(int count) {
    BottomMenuItems items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::make_shared<BottomMenuItem>("action" + std::to_string(i), "Azione " + std::to_string(i)));
    return items;
}

// Notes each entry's identifier and the controller passed along with it. That controller is held
// weakly, so the recorder does not keep a menu alive after it closes.
class RecordingMenuDelegate : public BottomMenuControllerDelegate {
public:
    void handleMenuItem(const BottomMenuItemPtr& item, const std::shared_ptr<ui::ViewController>& presenter) override {
        chosen.push_back(item->bottomMenuItemIdentifier());
        // The parameter hides the field of the same name, so this-> is needed to reach the field.
        this->presenter = presenter;
    }
    std::vector<std::string> chosen;
    std::weak_ptr<ui::ViewController> presenter;
};

class BottomMenus : public test::ShellScreenTest {
protected:
    // The window comes from the base set-up, so that runs first. The plain root controller is
    // there only to present the menus.
    void SetUp() override {
        ShellScreenTest::SetUp();
        screen = std::make_shared<ui::ViewController>();
        window->setRootViewController(screen);
    }
    // Null when nothing is presented and also when the presented controller is of another class,
    // so one assertion covers both.
    std::shared_ptr<LegacyBottomMenuController> legacyMenu() const {
        return std::dynamic_pointer_cast<LegacyBottomMenuController>(screen->presentedViewController());
    }
    // Finds the list by its identifier in the window as it is now. Both menus use the same
    // identifier, so this serves the tests of each.
    std::shared_ptr<ui::TableView> table() const { return test::UIDriver(window).find<ui::TableView>("BottomMenu.table"); }

    std::shared_ptr<ui::ViewController> screen;
};

TEST_F(BottomMenus, TheOlderMenuIsAsTallAsItsThreeRowsAndATapAboveClosesItWithoutAReport) {
    std::vector<std::string> chosen;
    showLegacyBottomMenu(*screen, "Impostazioni", bottomMenuTestItems(3),
                         [&](const BottomMenuItemPtr& item) { chosen.push_back(item->bottomMenuItemIdentifier()); });
    auto menu = legacyMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(menu->modalTransitionStyle, ui::ModalTransitionStyle::coverVertical);
    // The menu slides up, so frames are read only after the animation has had time to end.
    wait(0.4);
    test::UIDriver driver(window);
    EXPECT_EQ(driver.text("BottomMenu.title"), "Impostazioni");
    auto list = table();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->numberOfRows(0), 3);
    // The constraint is what the menu asks for and the frame below is what layout gave it.
    // Checking both shows that the height was really applied.
    EXPECT_EQ(menu->tableViewHeightConstraint.lock()->constant(), 3 * LegacyBottomMenuController::rowHeight);
    EXPECT_EQ(list->frame().height(), 3 * LegacyBottomMenuController::rowHeight);
    // The list ends at the safe area and not at the window's edge, so the last row stays clear of
    // the bottom inset.
    EXPECT_EQ(list->frame().maxY(), window->bounds().height() - window->safeAreaInsets().bottom);
    auto gradient = std::dynamic_pointer_cast<GradientView>(menu->view());
    ASSERT_TRUE(gradient);
    EXPECT_THAT(gradient->colors, testing::ElementsAre(ui::Color::clear(), ui::Color(0, 0, 0, 0.3), ui::Color(0, 0, 0, 0.7)));
    // The recogniser must not cancel touches in the view, or it could take the taps meant for the
    // rows.
    EXPECT_FALSE(menu->tapGestureRecognizer->cancelsTouchesInView);

    // Inside the table nothing closes.
    menu->tapGestureRecognizer->tap({195, list->frame().minY() + 10});
    // The wait gives a wrongly started close time to finish. Checked at once, the menu would still
    // be presented either way.
    wait(0.4);
    EXPECT_EQ(screen->presentedViewController(), menu);
    menu->tapGestureRecognizer->tap({195, 100});
    wait(0.4);
    EXPECT_FALSE(screen->presentedViewController());
    // Closing by a tap outside is not a choice, so the completion must not have run.
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(logged("[LegacyBottomMenuController] View Did Load"));
}

TEST_F(BottomMenus, TheOlderMenuRunsTheCompletionOnceClosedOrElseTellsTheDelegateAndStaysOpen) {
    std::vector<std::string> chosen;
    // Starts as true so that the false expected later can only come from the completion having run
    // and found no menu presented.
    bool openWhenChosen = true;
    showLegacyBottomMenu(*screen, "Menu", bottomMenuTestItems(3), [&](const BottomMenuItemPtr& item) {
        chosen.push_back(item->bottomMenuItemIdentifier());
        openWhenChosen = screen->presentedViewController() != nullptr;
    });
    wait(0.4);
    // Index paths are section first, then row, so this is the second entry, "action1".
    ASSERT_TRUE(table()->tapRow({0, 1}));
    EXPECT_TRUE(chosen.empty()); // not before the menu has closed
    wait(0.4);
    EXPECT_THAT(chosen, testing::ElementsAre("action1"));
    EXPECT_FALSE(openWhenChosen);

    // Made straight from its layout and not through showLegacyBottomMenu, so no completion is set
    // and the choice goes to the delegate. The entries and the delegate are assigned before
    // presenting, which loads the list.
    auto menu = ui::LayoutBuilderRegistry::shared().instantiate<LegacyBottomMenuController>("General", "BottomMenu");
    ASSERT_TRUE(menu);
    auto listener = std::make_shared<RecordingMenuDelegate>();
    menu->dataModel = bottomMenuTestItems(2);
    menu->delegate = listener;
    // Presented without animation, so the first row can be tapped at once.
    screen->present(menu, false);
    ASSERT_TRUE(table()->tapRow({0, 0}));
    wait(0.4);
    EXPECT_THAT(listener->chosen, testing::ElementsAre("action0"));
    // The delegate is handed the menu itself, which it needs in order to close it.
    EXPECT_EQ(listener->presenter.lock(), menu);
    EXPECT_EQ(screen->presentedViewController(), menu); // the delegate closes it

    listener.reset(); // neither completion nor delegate: a row does nothing
    ASSERT_TRUE(table()->tapRow({0, 1}));
    wait(0.4);
    EXPECT_EQ(screen->presentedViewController(), menu);
    // The close button works with neither a completion nor a delegate in place.
    ASSERT_TRUE(test::UIDriver(window).tap("BottomMenu.close"));
    wait(0.4);
    EXPECT_FALSE(screen->presentedViewController());
}

TEST_F(BottomMenus, TheOlderRowShowsTheEntrysColourOrNavyAndItsIconAsATemplate) {
    // An icon of 24 by 24 points at scale 3 is 72 pixels wide.
    auto icon = std::make_shared<ui::Image>("gear", ui::Size{24, 24}, 3);
    BottomMenuItems items{std::make_shared<BottomMenuItem>("settings", "Impostazioni"),
                          std::make_shared<BottomMenuItem>("markAsRead", "Segna come letti", icon, ui::Color::red())};
    // The completion is left empty, as no row is tapped here.
    showLegacyBottomMenu(*screen, "", items, {});
    wait(0.4);
    auto plain = std::dynamic_pointer_cast<BottomMenuTableCell>(table()->cellForRow({0, 0}));
    auto coloured = std::dynamic_pointer_cast<BottomMenuTableCell>(table()->cellForRow({0, 1}));
    ASSERT_TRUE(plain && coloured);
    EXPECT_EQ(plain->titleLabel.lock()->text(), "Impostazioni");
    EXPECT_EQ(plain->titleLabel.lock()->textColor, bottomMenuTestNavy);
    // An entry without an icon leaves the image view empty.
    EXPECT_FALSE(plain->actionImageView.lock()->image);
    EXPECT_EQ(coloured->titleLabel.lock()->textColor, ui::Color::red());
    ui::ImagePtr shown = coloured->actionImageView.lock()->image;
    ASSERT_TRUE(shown);
    // The shown image is compared by size and scale, not by identity, because the cell may show a
    // copy. A copy that lost its scale could not keep both 24 points and 3.
    EXPECT_EQ(shown->size(), icon->size());
    EXPECT_EQ(shown->scale(), icon->scale());
}

class BottomSheetMenus : public BottomMenus {
protected:
    // Presents the sheet with animation and waits for it to settle, so callers can read final
    // frames and tap rows at once.
    std::shared_ptr<BottomMenuController> open(const std::shared_ptr<BottomMenuViewModel>& model) {
        auto menu = BottomMenuController::make(model);
        screen->present(menu, true);
        wait(0.5);
        return menu;
    }
};

TEST_F(BottomSheetMenus, TheNewerMenuListsTheEntriesUnderItsTitleAndClosesBeforeHandingTheChoice) {
    std::vector<std::string> chosen;
    // True at first for the same reason as in the older menu's test: only a completion that runs
    // after the close can make it false.
    bool openWhenChosen = true;
    auto model = BottomMenuViewModel::make("Competizione", bottomMenuTestItems(3), [&](const BottomMenuItemPtr& item) {
        chosen.push_back(item->bottomMenuItemIdentifier());
        openWhenChosen = screen->presentedViewController() != nullptr;
    });
    auto menu = open(model);
    EXPECT_TRUE(logged("[BottomMenuController] Init"));
    EXPECT_TRUE(logged("[BottomMenuTableController] View Did Load"));
    auto list = table();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->numberOfRows(0), 3);
    // The title sits in the table's header, so it scrolls with the rows and counts towards the
    // content height compared below.
    ASSERT_TRUE(list->tableHeaderView());
    EXPECT_EQ(test::UIDriver(window).text("BottomMenu.title"), "Competizione");
    auto title = test::UIDriver(window).find<ui::Label>("BottomMenu.title");
    EXPECT_EQ(title->textColor, ui::Color(113 / 255.0, 118 / 255.0, 130 / 255.0));
    EXPECT_EQ(title->frame().height(), 45);
    EXPECT_EQ(list->separatorInset.left, 16);
    EXPECT_EQ(list->separatorInset.right, 16);
    EXPECT_FALSE(list->bounces);
    // Three entries stay under the height limit, so the list is exactly as tall as its content and
    // needs no scrolling.
    EXPECT_EQ(list->frame().height(), list->contentSize().height);
    auto cell = std::dynamic_pointer_cast<BottomMenuCell>(list->cellForRow({0, 2}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->itemLabel.lock()->text(), "Azione 2");
    // Without an icon the whole container is hidden, not just left with an empty image.
    EXPECT_TRUE(cell->itemImageContainer.lock()->isHidden());

    ASSERT_TRUE(list->tapRow({0, 2}));
    // The tap starts the close, and the choice is handed over only when that has finished, so
    // nothing is recorded yet.
    EXPECT_TRUE(chosen.empty());
    wait(0.5);
    EXPECT_THAT(chosen, testing::ElementsAre("action2"));
    EXPECT_FALSE(openWhenChosen);
}

TEST_F(BottomSheetMenus, ThirtyEntriesStopGrowingAtTwoThirdsOfTheScreenAndAnEmptyTitleHasNoHeader) {
    auto model = BottomMenuViewModel::make("", bottomMenuTestItems(30), [](const BottomMenuItemPtr&) {});
    // The model decides whether there is a header: an empty title hides it, and the table then has
    // no header view at all.
    EXPECT_TRUE(model->titleHidden());
    auto menu = open(model);
    auto list = table();
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->tableHeaderView());
    // Two thirds of the screen's height: on a screen 844 points high, about 562.7.
    const double limit = ui::Screen::main().bounds().height() * 4 / 6;
    // Thirty rows have to be taller than the limit, or the next check would not show that the
    // limit cuts anything off.
    EXPECT_GT(list->contentSize().height, limit);
    EXPECT_DOUBLE_EQ(list->frame().height(), limit);
    // The sheet is taller than its list by the dragger above and the safe area below, so the limit
    // applies to the list and not to the whole sheet.
    EXPECT_DOUBLE_EQ(menu->containerHeight, limit + menu->draggerHeight + window->safeAreaInsets().bottom);
}

TEST_F(BottomSheetMenus, AnEntryWithAColourTintsItsIconAndTitle) {
    auto icon = std::make_shared<ui::Image>("trash", ui::Size{24, 24}, 3);
    BottomMenuItems items{std::make_shared<BottomMenuItem>("delete", "Elimina", icon, ui::Color::red()),
                          std::make_shared<BottomMenuItem>("edit", "Modifica")};
    auto menu = open(BottomMenuViewModel::make("Azioni", items, [](const BottomMenuItemPtr&) {}));
    auto coloured = std::dynamic_pointer_cast<BottomMenuCell>(table()->cellForRow({0, 0}));
    auto plain = std::dynamic_pointer_cast<BottomMenuCell>(table()->cellForRow({0, 1}));
    ASSERT_TRUE(coloured && plain);
    // The opposite of the entry without an icon: having an image is what makes the container
    // visible.
    EXPECT_FALSE(coloured->itemImageContainer.lock()->isHidden());
    EXPECT_EQ(coloured->itemImageView.lock()->tintColor(), ui::Color::red());
    EXPECT_EQ(coloured->itemLabel.lock()->textColor, ui::Color::red());
    // The second entry has no colour, so it falls back to navy and the red of the row above does
    // not carry over.
    EXPECT_EQ(plain->itemLabel.lock()->textColor, bottomMenuTestNavy);
}

TEST_F(BottomSheetMenus, WithADelegateTheMenuStaysOpenAndAModelWithoutItsScreenIgnoresTaps) {
    auto listener = std::make_shared<RecordingMenuDelegate>();
    auto model = BottomMenuViewModel::make("Invito", bottomMenuTestItems(2), listener);
    auto menu = open(model);
    ASSERT_TRUE(table()->tapRow({0, 1}));
    wait(0.5);
    EXPECT_THAT(listener->chosen, testing::ElementsAre("action1"));
    // The presenter handed over is the controller the model refers to, so the comparison is with
    // the model's field and not with the presented menu.
    EXPECT_EQ(listener->presenter.lock(), model->referenceController.lock());
    EXPECT_EQ(screen->presentedViewController(), menu);

    // A model whose screen is gone, or a row past the entries, does nothing.
    int calls = 0;
    auto orphan = BottomMenuViewModel::make("", bottomMenuTestItems(1), [&](const BottomMenuItemPtr&) { ++calls; });
    // Row 0 exists, so the missing controller is the only thing that can stop this choice.
    orphan->selectedItem().accept({0, 0});
    auto host = std::make_shared<ui::ViewController>();
    // Now there is a controller but the row is out of range: index 5 with one entry. The model's
    // reference is weak, so the local pointer has to keep the controller alive through the call.
    orphan->referenceController = host;
    orphan->selectedItem().accept({0, 5});
    // Drains the main queue before counting, so a choice handed over late would still be caught.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace drovo
