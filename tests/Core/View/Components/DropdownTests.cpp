// The drop-down popup presented from a point of a screen, tapped, chosen
// from and reordered, and the full-screen drop-down list.
#include <gmock/gmock.h>

#include "Core/View/Components/Forms/DropDownElement.hpp"
#include "Core/View/Components/Popups/PopupDropdownCell.hpp"
#include "Core/View/Components/Popups/PopupDropdownController.hpp"
#include "Core/View/Components/Popups/PopupDropdownDelegate.hpp"
#include "Core/ViewControllers/Popups/DropDownController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "UIKitTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

// Builds the entries in the given order, title first and identifier second. Identifiers may
// repeat, which the check mark tests use to have two rows carry the same one.
std::vector<DropdownItemPtr> dropdownElements(const std::vector<std::pair<std::string, std::string>>& titlesAndIds) {
    std::vector<DropdownItemPtr> items;
    for (const auto& [title, id] : titlesAndIds) items.push_back(std::make_shared<DropDownElement>(title, id));
    return items;
}

std::vector<std::string> dropdownTitles(const std::vector<DropdownItemPtr>& items) {
    std::vector<std::string> titles;
    for (const auto& item : items) titles.push_back(item->title());
    return titles;
}

// The screen that hears a popup without a completion.
class RecordingDropdownScreen : public ui::ViewController, public PopupDropdownDelegate {
public:
    // The two overloads tell the events apart: a single item is a choice, a vector is an order
    // that was saved.
    void popupDropdown(PopupDropdownController&, const DropdownItemPtr& item) override { chosen.push_back(item->title()); }
    // Keeps the titles and not the list, so each recorded order stays as it was at the time of the
    // call.
    void popupDropdown(PopupDropdownController&, const std::vector<DropdownItemPtr>& order) override {
        savedOrders.push_back(dropdownTitles(order));
    }
    std::vector<std::string> chosen;
    std::vector<std::vector<std::string>> savedOrders;
};

// Presents drop-down popups from a screen that is both the window's root and a possible delegate.
// The screen hears nothing until a test sets it as `delegate`, because presenting a popup leaves
// the delegate empty.
class DropdownPopups : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        screen = std::make_shared<RecordingDropdownScreen>();
        window->setRootViewController(screen);
    }
    // Always drops the popup from the point 120, 300 of the screen, the numbers the position
    // checks count with. Gives null when the screen presents something other than a drop-down
    // popup.
    std::shared_ptr<PopupDropdownController> presentPopup(std::vector<DropdownItemPtr> items,
                                                          std::optional<std::string> selected = {}, bool editable = false,
                                                          const std::string& title = "",
                                                          PopupDropdownController::Completion completion = {}) {
        PopupDropdownController::present(screen, {120, 300}, std::move(items), std::move(selected), editable, title,
                                         std::move(completion));
        dispatch::TestMode::advance(0.31);
        auto popup = std::dynamic_pointer_cast<PopupDropdownController>(screen->presentedViewController());
        // The frames are read right after this helper returns, so a pending layout pass is carried
        // out here.
        if (popup) popup->layoutViewIfNeeded();
        return popup;
    }
    // The titles of the rows as they show, and which rows show the check mark.
    static std::vector<std::string> shownTitles(PopupDropdownController& popup) {
        std::vector<std::string> titles;
        auto table = popup.tableView.lock();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<PopupDropdownCell>(table->cellForRow({0, row}));
            // A row without a cell of the expected class adds an empty text instead of being
            // skipped, so the list keeps one entry for each row and a comparison fails at the
            // right place.
            titles.push_back(cell ? cell->titleLabel.lock()->text().value_or("") : "");
        }
        return titles;
    }
    static std::vector<bool> marks(PopupDropdownController& popup) {
        std::vector<bool> marked;
        auto table = popup.tableView.lock();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<PopupDropdownCell>(table->cellForRow({0, row}));
            // True takes both a cell of the expected class and a visible mark; a row without such
            // a cell counts as unmarked.
            marked.push_back(cell && !cell->isSelectedImage.lock()->isHidden());
        }
        return marked;
    }
    std::shared_ptr<RecordingDropdownScreen> screen;
};

TEST_F(DropdownPopups, TheCardDropsUnderTheTappedPointWithItsCaretAtTheTappedX) {
    auto popup = presentPopup(dropdownElements({{"Serie A", "1"}, {"Coppa", "2"}, {"Supercoppa", "3"}}));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(popup->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
    test::UIDriver driver(popup);
    EXPECT_EQ(driver.text("PopupDropdown.title"), "SELEZIONA UNA COMPETIZIONE") << "an empty title keeps the default";
    auto card = popup->containerView.lock();
    EXPECT_EQ(popup->topAnchorConstraint.lock()->constant(), 300);
    EXPECT_EQ(card->frame().minY(), 300);
    // Rows are 44 high, so three of them make 132.
    EXPECT_EQ(popup->tableHeight.lock()->constant(), 3 * 44) << "the card is as tall as its rows";
    EXPECT_TRUE(popup->reorderButton.lock()->isHidden());
    EXPECT_TRUE(popup->bottomView.lock()->isHidden());
    EXPECT_EQ(card->layer().shadowRadius, 5);
    EXPECT_FLOAT_EQ(static_cast<float>(card->layer().shadowOpacity), 0.4f);
    EXPECT_THAT(shownTitles(*popup), testing::ElementsAre("Serie A", "Coppa", "Supercoppa"));

    // The caret: 10 wide, 5 high, on the lower edge of its band, at the tapped x.
    auto band = popup->triangleContainerView.lock();
    // The path is drawn in the band's own coordinates, and the band lies inside the card, so both
    // offsets come off the tapped x. With a card starting at 20 and a band at 0 inside it, 120
    // becomes 100 and the caret runs from 95 to 105.
    const double x = 120 - card->frame().minX() - band->frame().minX();
    const double bottom = band->bounds().maxY();
    const auto& path = popup->triangleLayer()->path.elements;
    // Three corner points and a closing element that draws the last side. The middle point lies 5
    // above the other two, so the caret points up, towards the tapped point.
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[0].point, (ui::Point{x - 5, bottom}));
    EXPECT_EQ(path[1].point, (ui::Point{x, bottom - 5}));
    EXPECT_EQ(path[2].point, (ui::Point{x + 5, bottom}));
    EXPECT_EQ(path[3].kind, ui::PathElement::Kind::close);
    EXPECT_EQ(popup->triangleLayer()->fillColor, ui::Color::white());
    // The front of the list is drawn first, so the caret lies beneath the band's other layers.
    EXPECT_EQ(band->layer().sublayers().front(), popup->triangleLayer());
}

TEST_F(DropdownPopups, TheTitleBarAndTheRowsSpanTheWholeCardSoNothingBeneathShowsBeside) {
    // Chosen and editable, so that the first row shows its check mark and the reorder button takes
    // its place beside the title.
    auto popup = presentPopup(dropdownElements({{"Serie A", "1"}, {"Coppa", "2"}}), std::string("1"), true);
    ASSERT_TRUE(popup);
    // Laid out again, as a rotation or a later pass does.
    popup->view()->setNeedsLayout();
    popup->layoutViewIfNeeded();
    auto card = popup->containerView.lock();
    auto table = popup->tableView.lock();
    auto title = popup->titleLabel.lock();
    // The card keeps the same margin on both sides: in a view 390 wide with the card starting at
    // 20, the width has to be 350.
    const double width = popup->view()->bounds().width() - 2 * card->frame().minX();
    // In a window of the card's own 320 points the checks below would pass even if nothing were
    // stretched, so the test stops here in that case.
    ASSERT_GT(width, 320) << "the window is wider than the layout file's card";
    EXPECT_EQ(card->frame().width(), width);
    EXPECT_EQ(table->frame().width(), width) << "the rows reach the card's right edge";
    EXPECT_EQ(title->superview()->frame().width(), width);
    EXPECT_LE(title->frame().maxX(), popup->reorderButton.lock()->frame().minX())
        << "the title stops short of the reorder button";
    EXPECT_LE(popup->reorderButton.lock()->frame().maxX(), width);
    auto row = std::dynamic_pointer_cast<PopupDropdownCell>(table->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->frame().width(), width);
    // The row's title and check mark inside it, the mark at its end.
    auto rowTitle = row->titleLabel.lock();
    auto check = row->isSelectedImage.lock();
    EXPECT_LE(rowTitle->frame().maxX(), check->frame().minX());
    EXPECT_LE(check->frame().maxX(), row->contentView()->bounds().width());
    // Being inside the row is not enough: a mark left where a narrower row ends would pass the
    // checks above. It has to start within the last 60 points of the full width.
    EXPECT_GT(check->frame().minX(), width - 60) << "the check mark stays at the row's end";
    // The page beneath is dimmed, and one white sheet lies under the title and
    // the rows, so the card stands apart from what it covers.
    EXPECT_GT(popup->view()->backgroundColor().value_or(ui::Color::clear()).light().alpha, 0.1);
    auto sheet = test::UIDriver(popup).find("PopupDropdown.sheet");
    ASSERT_TRUE(sheet);
    // The sheet starts with the title bar and ends with the table. The frames are compared as they
    // are, which takes all three views to share one parent.
    EXPECT_EQ(sheet->frame().minY(), title->superview()->frame().minY());
    EXPECT_EQ(sheet->frame().maxY(), table->frame().maxY());
    EXPECT_EQ(sheet->frame().width(), width);

    // The reorder mode's bar: reset and save side by side, neither over the other.
    popup->reorderButtonPressed();
    auto bar = popup->bottomView.lock();
    ASSERT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->frame().width(), width);
    auto reset = test::UIDriver(popup).find("PopupDropdown.reset");
    auto save = test::UIDriver(popup).find("PopupDropdown.save");
    ASSERT_TRUE(reset && save);
    EXPECT_LE(reset->frame().maxX(), save->frame().minX());
    EXPECT_LE(save->frame().maxX(), width);
}

TEST_F(DropdownPopups, APointOfAnInnerScreenIsReadInTheRootView) {
    // A screen whose view sits 100 points down in the root screen's view.
    auto inner = std::make_shared<ui::ViewController>();
    // Makes the inner screen a child of the root screen, as its view is placed inside the root's
    // view. didMoveToParent() below completes that step.
    screen->addChild(inner);
    inner->view()->setFrame({0, 100, 390, 500});
    screen->view()->addSubview(inner->view());
    inner->didMoveToParent(screen.get());
    PopupDropdownController::present(inner, {60, 50}, dropdownElements({{"Serie A", "1"}}), std::nullopt, false, "", {});
    dispatch::TestMode::advance(0.31);
    // Presented from the inner screen, yet found on the root one: the popup covers the whole
    // window, not just the child's area.
    auto popup = std::dynamic_pointer_cast<PopupDropdownController>(screen->presentedViewController());
    ASSERT_TRUE(popup);
    // The inner view starts 100 down and 0 across, so 60, 50 becomes 60, 150. Without the
    // conversion the card would drop at 50, far above the tapped point.
    EXPECT_EQ(popup->currentOffsetPoint, (ui::Point{60, 150}));
    EXPECT_EQ(popup->topAnchorConstraint.lock()->constant(), 150);
}

TEST_F(DropdownPopups, AGivenTitleReplacesTheDefaultAndAnEmptyListLeavesTheTitleAlone) {
    auto popup = presentPopup({}, std::nullopt, false, "SELEZIONA UNA STAGIONE");
    test::UIDriver driver(popup);
    EXPECT_EQ(driver.text("PopupDropdown.title"), "SELEZIONA UNA STAGIONE");
    EXPECT_EQ(popup->tableView.lock()->numberOfRows(0), 0);
    // No rows, hence no height: 0 times 44.
    EXPECT_EQ(popup->tableHeight.lock()->constant(), 0);
}

TEST_F(DropdownPopups, ATapBesideTheCardDismissesAndTellsNoOne) {
    int completions = 0;
    auto popup = presentPopup(dropdownElements({{"Serie A", "1"}}), std::nullopt, false, "",
                              [&completions](const DropdownItemPtr&) { ++completions; });
    // Watches whether the popup is released after it has closed. The local `popup` is a strong
    // reference, so it has to be reset before the check at the end.
    std::weak_ptr<PopupDropdownController> weak = popup;
    test::UIDriver driver(popup);
    auto card = popup->containerView.lock()->frame();
    // 20 below the card's top edge is still on the card, while 40 below its bottom edge, further
    // down, is on the dimmed page.
    ASSERT_TRUE(driver.tapAt({card.midX(), card.minY() + 20}));
    dispatch::TestMode::advance(0.31);
    EXPECT_EQ(screen->presentedViewController(), popup) << "a tap on the card keeps it";
    ASSERT_TRUE(driver.tapAt({card.midX(), card.maxY() + 40}));
    dispatch::TestMode::advance(0.31);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(screen->chosen.empty());
    popup.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(DropdownPopups, AChoiceGoesToTheCompletionElseToTheDelegateElseNowhere) {
    // With a completion: it runs and the popup goes.
    std::vector<std::string> completed;
    auto popup = presentPopup(dropdownElements({{"Serie A", "1"}, {"Coppa", "2"}}), std::nullopt, false, "",
                              [&completed](const DropdownItemPtr& item) { completed.push_back(item->identifier()); });
    // Both receivers are set on purpose: the completion must take the choice and the delegate must
    // hear nothing of it.
    popup->delegate = screen;
    popup->tableView.lock()->tapRow({0, 1});
    dispatch::TestMode::advance(0.31);
    EXPECT_THAT(completed, testing::ElementsAre("2"));
    EXPECT_TRUE(screen->chosen.empty());
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // With only a delegate: the delegate hears it, the popup stays for it to close.
    popup = presentPopup(dropdownElements({{"Serie A", "1"}, {"Coppa", "2"}}));
    EXPECT_TRUE(popup->delegate.expired()) << "presenting clears the delegate";
    popup->delegate = screen;
    popup->tableView.lock()->tapRow({0, 0});
    dispatch::TestMode::advance(0.31);
    EXPECT_THAT(screen->chosen, testing::ElementsAre("Serie A"));
    // Closing is left to the delegate on this path, in contrast to the completion, after which the
    // popup goes by itself. A delegate that does not dismiss it leaves it on the screen.
    EXPECT_EQ(screen->presentedViewController(), popup);

    // With neither: nothing happens.
    popup->delegate.reset();
    popup->tableView.lock()->tapRow({0, 1});
    dispatch::TestMode::advance(0.31);
    // Still the single choice from before: without a receiver the tap is dropped, and it does not
    // close the popup either.
    EXPECT_THAT(screen->chosen, testing::ElementsAre("Serie A"));
    EXPECT_EQ(screen->presentedViewController(), popup);
}

TEST_F(DropdownPopups, TheChosenIdentifierMarksEveryRowThatCarriesIt) {
    struct Case {
        std::optional<std::string> selected;
        std::vector<bool> marked;
    };
    // No choice, a choice that no row carries, and one that two rows share. The marks go by
    // identifier and not by position, so "2" marks both "Coppa" and "Coppa bis".
    for (const auto& c : std::vector<Case>{{std::nullopt, {false, false, false}},
                                           {std::string("9"), {false, false, false}},
                                           {std::string("2"), {false, true, true}}}) {
        auto popup = presentPopup(dropdownElements({{"Serie A", "1"}, {"Coppa", "2"}, {"Coppa bis", "2"}}), c.selected);
        EXPECT_EQ(marks(*popup), c.marked) << c.selected.value_or("none");
        // Each round presents from the same screen, so the popup is closed and the remaining work
        // carried out before the next one.
        popup->dismiss(false);
        dispatch::TestMode::runUntilIdle();
    }
}

TEST_F(DropdownPopups, ReorderingSavesTheNewOrderToTheDelegateAndResetRestoresTheShownOne) {
    auto popup = presentPopup(dropdownElements({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}}), std::nullopt, true);
    popup->delegate = screen;
    test::UIDriver driver(popup);
    EXPECT_FALSE(popup->reorderButton.lock()->isHidden());
    ASSERT_TRUE(driver.tap("PopupDropdown.reorder"));
    EXPECT_TRUE(popup->isEditing());
    EXPECT_TRUE(popup->tableView.lock()->isEditing());
    EXPECT_FALSE(popup->bottomView.lock()->isHidden());
    // In UIKit's terms `none` means that an edited row offers neither deletion nor insertion,
    // which leaves moving as the only change.
    EXPECT_EQ(popup->editingStyleForRow(*popup->tableView.lock(), {0, 0}), ui::TableViewCellEditingStyle::none);

    // Moves, then reset: the rows return to the order shown before them.
    auto table = popup->tableView.lock();
    // The target is the index after the row was taken out: without "1" the list is 2, 3, 4, and
    // putting it at index 2 gives 2, 3, 1, 4.
    ASSERT_TRUE(table->interactiveMove({0, 0}, {0, 2}));
    // Moves go to this separate list. `dataModel` keeps the last saved order, which is what makes
    // a reset possible.
    EXPECT_THAT(dropdownTitles(popup->reorderDataModel), testing::ElementsAre("2", "3", "1", "4"));
    ASSERT_TRUE(driver.tap("PopupDropdown.reset"));
    // An empty list here means that there are no unsaved moves, and the rows show `dataModel`
    // again.
    EXPECT_TRUE(popup->reorderDataModel.empty());
    EXPECT_THAT(shownTitles(*popup), testing::ElementsAre("1", "2", "3", "4"));
    EXPECT_TRUE(popup->isEditing()) << "reset keeps the editing state";

    // The first of four moved to the end and saved.
    ASSERT_TRUE(table->interactiveMove({0, 0}, {0, 3}));
    EXPECT_THAT(shownTitles(*popup), testing::ElementsAre("2", "3", "4", "1"));
    ASSERT_TRUE(driver.tap("PopupDropdown.save"));
    ASSERT_EQ(screen->savedOrders.size(), 1u);
    EXPECT_THAT(screen->savedOrders[0], testing::ElementsAre("2", "3", "4", "1"));
    // Saving does two things: the delegate gets the new order, and the popup takes it over as its
    // own, so a later reset would return to 2, 3, 4, 1.
    EXPECT_THAT(dropdownTitles(popup->dataModel), testing::ElementsAre("2", "3", "4", "1"));
    EXPECT_FALSE(popup->isEditing());
    EXPECT_FALSE(table->isEditing());
    EXPECT_TRUE(popup->bottomView.lock()->isHidden());

    // Saving without a move keeps the list.
    ASSERT_TRUE(driver.tap("PopupDropdown.reorder"));
    ASSERT_TRUE(driver.tap("PopupDropdown.save"));
    ASSERT_EQ(screen->savedOrders.size(), 2u);
    // The delegate is told even when nothing was moved, and it gets the whole list, not the empty
    // one that stands for "no moves".
    EXPECT_THAT(screen->savedOrders[1], testing::ElementsAre("2", "3", "4", "1"));
}

TEST_F(DropdownPopups, AChoiceAfterUnsavedMovesIsTheEntryTheRowShows) {
    auto popup = presentPopup(dropdownElements({{"1", "1"}, {"2", "2"}, {"3", "3"}}), std::nullopt, true);
    popup->delegate = screen;
    test::UIDriver driver(popup);
    ASSERT_TRUE(driver.tap("PopupDropdown.reorder"));
    ASSERT_TRUE(popup->tableView.lock()->interactiveMove({0, 0}, {0, 2}));
    // The mode ends without saving: the rows keep the moved order, the saved one stays.
    ASSERT_TRUE(driver.tap("PopupDropdown.reorder"));
    EXPECT_FALSE(popup->isEditing());
    EXPECT_THAT(shownTitles(*popup), testing::ElementsAre("2", "3", "1"));
    // From here the two lists differ: the rows show 2, 3, 1 while the saved order is still 1, 2,
    // 3.
    EXPECT_THAT(dropdownTitles(popup->dataModel), testing::ElementsAre("1", "2", "3"));
    popup->tableView.lock()->tapRow({0, 0});
    popup->tableView.lock()->tapRow({0, 2});
    // Read from the saved order, the taps on rows 0 and 2 would have given "1" and "3". The choice
    // has to come from the list the rows show. Both taps count because the delegate leaves the
    // popup open.
    EXPECT_THAT(screen->chosen, testing::ElementsAre("2", "1"));
}

TEST_F(DropdownPopups, RowsDoNotMoveOutsideTheReorderMode) {
    auto popup = presentPopup(dropdownElements({{"1", "1"}, {"2", "2"}}), std::nullopt, true);
    // The popup is editable, but the reorder button was not pressed. The move is refused and the
    // order stays, so being allowed to reorder does not suffice.
    EXPECT_FALSE(popup->tableView.lock()->interactiveMove({0, 0}, {0, 1}));
    EXPECT_THAT(shownTitles(*popup), testing::ElementsAre("1", "2"));
}

// Presents the full-screen list from a plain controller. Unlike the drop-down popup, this list is
// built with its subtitle, entries, chosen identifier and completion, and has no delegate in these
// tests.
class DropDownLists : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        presenter = std::make_shared<ui::ViewController>();
        window->setRootViewController(presenter);
    }
    // The completion may be empty, as in the tests that choose no row.
    std::shared_ptr<DropDownController> presentList(std::vector<DropdownItemPtr> items, std::optional<std::string> selected,
                                                    DropDownController::Completion completion) {
        auto list =
            std::make_shared<DropDownController>("Anno di nascita", std::move(items), std::move(selected), std::move(completion));
        presenter->present(list, true);
        dispatch::TestMode::advance(0.31);
        return list;
    }
    // One entry for each row, in row order, read from the cell's accessory type and not from the
    // drawn mark, whose place and size have a test of their own.
    static std::vector<bool> checks(DropDownController& list) {
        std::vector<bool> marked;
        auto table = list.tableView.lock();
        for (int row = 0; row < table->numberOfRows(0); ++row)
            marked.push_back(table->cellForRow({0, row})->accessoryType == ui::TableViewCellAccessoryType::checkmark);
        return marked;
    }
    std::shared_ptr<ui::ViewController> presenter;
};

TEST_F(DropDownLists, AChoiceRunsTheCompletionBeforeTheListCloses) {
    std::vector<std::pair<std::string, bool>> heard; // identifier, still presented
    auto list = presentList(dropdownElements({{"1990", "1990"}, {"1991", "1991"}}), std::string("1991"),
                            [&](const DropdownItemPtr& item) {
                                // The flag notes whether the list is still presented at the time
                                // of the call. It must be true: this list calls first and closes
                                // afterwards, while the confirm and message popups run their
                                // completions after the dismissal. A completion that presents
                                // something else has to reckon with that.
                                heard.emplace_back(item->identifier(), presenter->presentedViewController() != nullptr);
                            });
    test::UIDriver driver(list);
    EXPECT_EQ(list->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(list->modalTransitionStyle, ui::ModalTransitionStyle::coverVertical);
    EXPECT_EQ(list->screenName(), "generic_dropdown");
    EXPECT_EQ(driver.text("DropDown.subtitle"), "Anno di nascita");
    auto cell = list->tableView.lock()->cellForRow({0, 0});
    EXPECT_EQ(cell->textLabel()->text(), "1990");
    EXPECT_EQ(cell->textLabel()->textColor, ui::Color(118 / 255.0, 126 / 255.0, 145 / 255.0));
    EXPECT_THAT(checks(*list), testing::ElementsAre(false, true));
    list->tableView.lock()->tapRow({0, 0});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (std::pair<std::string, bool>{"1990", true}));
    dispatch::TestMode::advance(0.31);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

TEST_F(DropDownLists, TheCheckMarkFollowsTheIdentifierAndCloseNeverCallsTheCompletion) {
    int completions = 0;
    auto count = [&completions](const DropdownItemPtr&) { ++completions; };
    // Two entries share "RM", so both rows are marked; the lists below have no choice and then one
    // that no row carries.
    auto list = presentList(dropdownElements({{"Roma", "RM"}, {"Roma città", "RM"}, {"Milano", "MI"}}), std::string("RM"), count);
    EXPECT_THAT(checks(*list), testing::ElementsAre(true, true, false));
    // Closed without animation and with all pending work carried out, so the next list finds the
    // presenter free.
    list->dismiss(false);
    dispatch::TestMode::runUntilIdle();
    list = presentList(dropdownElements({{"Roma", "RM"}}), std::nullopt, count);
    EXPECT_THAT(checks(*list), testing::ElementsAre(false));
    list->dismiss(false);
    dispatch::TestMode::runUntilIdle();
    list = presentList(dropdownElements({{"Roma", "RM"}}), std::string("TO"), count);
    EXPECT_THAT(checks(*list), testing::ElementsAre(false));
    test::UIDriver driver(list);
    ASSERT_TRUE(driver.tap("DropDown.close"));
    dispatch::TestMode::advance(0.31);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    // One counter for all three lists: two dismissed from code, one by its close button, and none
    // of them may report a choice.
    EXPECT_EQ(completions, 0);
}

// A person reads each row: its title is laid out across the row, and the
// current choice shows its check mark at the row's end, beside the title.
TEST_F(DropDownLists, EachRowShowsItsTitleAndTheChoiceItsCheckMark) {
    auto list = presentList(dropdownElements({{"Roma", "RM"}, {"Milano", "MI"}}), std::string("MI"), {});
    list->view()->layoutIfNeeded();
    auto table = list->tableView.lock();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        auto cell = table->cellForRow({0, row});
        ASSERT_TRUE(cell);
        // The cell places its title and mark in its own layout pass, so that pass is carried out
        // before their frames are read.
        cell->layoutIfNeeded();
        const auto title = cell->textLabel()->frame();
        // Lower limits and not exact sizes: they catch a title that has its text but no room to
        // show it.
        EXPECT_GT(title.width(), 100);
        EXPECT_GE(title.height(), 20);
        EXPECT_LE(title.maxX(), cell->bounds().width());
        const auto mark = test::UIDriver(cell).find("DropDown.checkmark");
        if (row == 0) {
            // The row that is not chosen may lack the mark altogether or keep it hidden; both look
            // the same on the screen.
            EXPECT_TRUE(!mark || mark->isHidden());
            continue;
        }
        ASSERT_TRUE(mark);
        EXPECT_FALSE(mark->isHidden());
        // A mark that is present and not hidden could still have no width, and nobody would see
        // it.
        EXPECT_GT(mark->frame().width(), 0);
        EXPECT_LE(title.maxX(), mark->frame().minX()) << "the title stops before the mark";
        EXPECT_LE(mark->frame().maxX(), cell->bounds().width());
    }
}

TEST_F(DropDownLists, AnEmptyListLeavesOnlyTheCloseButton) {
    auto list = presentList({}, std::nullopt, {});
    test::UIDriver driver(list);
    EXPECT_EQ(list->tableView.lock()->numberOfRows(0), 0);
    EXPECT_TRUE(list->tableView.lock()->visibleCells().empty());
    // There is neither a row to choose nor a completion to call, so the close button is the one
    // way out and has to work without both.
    ASSERT_TRUE(driver.tap("DropDown.close"));
    dispatch::TestMode::advance(0.31);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

} // namespace
} // namespace drovo
