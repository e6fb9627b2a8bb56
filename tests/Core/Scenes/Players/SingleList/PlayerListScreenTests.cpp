// The single-list player screen as a person uses it: typing, the sort
// buttons, the filter screen's rows, chips and sliders, confirming or closing.
#include <gtest/gtest.h>

#include <numbers>

#include "Core/Scenes/Players/PlayersTestSupport.hpp"
#include "Core/Scenes/Players/SingleList/PlayerListController.hpp"
#include "Core/Scenes/Players/SingleList/PlayerListFilterController.hpp"
#include "Core/Scenes/Shared/Players/TeamRosterCell.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo::test {
namespace {

// Drives the real controllers through taps, typing and slider moves, then reads the visible
// labels. The four players have distinct quotations, and two belong to each club, so the expected
// order of names tells which sort or filter was applied.
class PlayerListScreen : public PlayersTest {
protected:
    // Clubs and players are in the database before any test opens the screen, since the club chips
    // and rows are made from them.
    void SetUp() override {
        PlayersTest::SetUp();
        storeClub(1, "Roma", "ROM");
        storeClub(2, "Juventus", "JUV");
        storePlayers({{.id = 1, .name = "Bernardo", .classicRoles = "C", .quotation = 12, .age = 30, .abbreviation = "ROM"},
                      {.id = 2, .name = "Aldo", .classicRoles = "C", .quotation = 20, .age = 22, .abbreviation = "JUV"},
                      {.id = 3, .name = "Carlo", .classicRoles = "P", .quotation = 5, .age = 27, .abbreviation = "ROM"},
                      {.id = 4, .name = "Dario", .classicRoles = "A", .quotation = 30, .age = 21, .abbreviation = "JUV"}});
    }
    // A presented filter screen is dismissed before the stack is popped, and the queue is settled
    // before the base fixture ends. Navigation may be null when a test stopped before showing
    // anything.
    void TearDown() override {
        if (navigation) {
            if (navigation->presentedViewController()) navigation->dismiss(false);
            navigation->popToRootViewController(false);
            settle();
        }
        PlayersTest::TearDown();
    }

    // A plain controller sits at the root, so the list is pushed as it is in use and TearDown has
    // something to pop back to.
    std::shared_ptr<PlayerListController> open() {
        show(std::make_shared<ui::ViewController>());
        auto screen = std::make_shared<PlayerListController>();
        navigation->pushViewController(screen, false);
        settle();
        return screen;
    }
    // Asks the table for its cells and not the model for its players, so it sees what was really
    // configured. A row of another cell class is skipped, which would show as a shorter list. The
    // name label is held weakly by the cell, hence the lock.
    static std::vector<std::string> shownNames(PlayerListController& screen) {
        std::vector<std::string> names;
        auto& table = *screen.tableView;
        for (int row = 0; row < table.numberOfRows(0); ++row)
            if (auto cell = std::dynamic_pointer_cast<TeamRosterCell>(table.cellForRow({0, row})))
                names.push_back(cell->playerNameLabel.lock()->text().value_or(""));
        return names;
    }
    // Uses EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value. A failure is therefore reported here and the result is null.
    std::shared_ptr<PlayerListFilterController> openFilters(PlayerListController& screen) {
        EXPECT_TRUE(screen.filterButton->tap());
        settle();
        auto filters = std::dynamic_pointer_cast<PlayerListFilterController>(navigation->presentedViewController());
        EXPECT_TRUE(filters);
        return filters;
    }
    // The index follows the filter model's rows: 0 clubs, 1 value, 2 roles, 3 availability, 4 age.
    // The result is null if that row uses a different cell class.
    template <class Cell>
    static std::shared_ptr<Cell> row(PlayerListFilterController& filters, int index) {
        return std::dynamic_pointer_cast<Cell>(filters.tableView->cellForRow({0, index}));
    }
    // Reads the text at the right of a row's header, which reflects the model's stored choice and
    // not a slider still being moved.
    static std::string summary(const PlayerListFilterBaseCell& cell) {
        return cell.rightLabel->attributedText().value_or(ui::AttributedString()).string;
    }
    static std::string text(const ui::Label& label) { return label.attributedText().value_or(ui::AttributedString()).string; }
};

TEST_F(PlayerListScreen, TypingAndTheSortButtonsOrderTheRows) {
    auto screen = open();
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Carlo", "Aldo", "Bernardo", "Dario"}))
        << "goalkeepers first, then by name within a role";
    EXPECT_TRUE(screen->filterBadgeLabel->isHidden());

    ASSERT_TRUE(screen->searchBar->type("NARD"));
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Bernardo"}));
    ASSERT_TRUE(screen->searchBar->clear());
    EXPECT_EQ(shownNames(*screen).size(), 4u);

    // Button 4 sorts by quotation. The first tap gives 5, 12, 20, 30 and a second tap on the same
    // button reverses it.
    auto& quotation = *screen->sortButtons.at(4);
    ASSERT_TRUE(quotation.tap());
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Carlo", "Bernardo", "Aldo", "Dario"})) << "cheapest first";
    ASSERT_TRUE(quotation.tap());
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Dario", "Aldo", "Bernardo", "Carlo"}));
    // Button 2 sorts by club and starts in its own first direction, although the quotation sort
    // had just been reversed: JUV before ROM, and roles in order inside each club.
    ASSERT_TRUE(screen->sortButtons.at(2)->tap());
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Aldo", "Dario", "Carlo", "Bernardo"}));
}

// Follows one choice from chip to list. The filter screen edits its own copy of the model,
// confirming hands that copy to the list, and reopening starts from the confirmed state.
TEST_F(PlayerListScreen, AClubChosenOnTheFilterScreenFiltersTheListOnceConfirmed) {
    auto screen = open();
    auto filters = openFilters(*screen);
    ASSERT_TRUE(filters);
    ASSERT_EQ(filters->tableView->numberOfRows(0), 5);
    auto clubs = row<PlayerListFilterCollectionCell>(*filters, 0);
    ASSERT_TRUE(clubs);
    EXPECT_EQ(summary(*clubs), "TUTTE");
    EXPECT_EQ(clubs->dataViewHeight->constant(), 0) << "collapsed";
    EXPECT_EQ(clubs->collectionView->numberOfItems(0), 3) << "the all chip and two clubs";

    ASSERT_TRUE(clubs->headerButton->tap());
    settle();
    // The header tap is recorded in the row's model, and the height and the chevron's half turn
    // follow from it.
    EXPECT_FALSE(filters->model->dataModel[0]->isHidden);
    EXPECT_GT(clubs->dataViewHeight->constant(), 0) << "open to the chips' height";
    EXPECT_EQ(clubs->chevronImageView->transform(), ui::AffineTransform::rotation(-std::numbers::pi));
    auto all = std::dynamic_pointer_cast<PlayerListFilterLabelCollectionCell>(clubs->collectionView->cellForItem({0, 0}));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->label->text(), "TUTTE");
    EXPECT_TRUE(all->isSelected());

    // The "all" chip takes item 0, so the clubs start one place later than in the model: item 1 is
    // JUV, the model's club 0.
    ASSERT_TRUE(clubs->collectionView->tapItem({0, 1}));
    EXPECT_EQ(summary(*clubs), "JUV");
    EXPECT_EQ(shownNames(*screen).size(), 4u) << "nothing changes before confirming";
    EXPECT_TRUE(screen->filterBadgeLabel->isHidden());

    ASSERT_TRUE(filters->confirmButton->tap());
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Aldo", "Dario"}));
    EXPECT_FALSE(screen->filterBadgeLabel->isHidden());
    EXPECT_EQ(screen->filterBadgeLabel->text(), "1");

    // This is a new controller, so the row has to be fetched again; the earlier pointers belong to
    // the screen that was dismissed.
    filters = openFilters(*screen);
    clubs = row<PlayerListFilterCollectionCell>(*filters, 0);
    EXPECT_EQ(summary(*clubs), "JUV") << "the screen starts from the list's choice";
    EXPECT_TRUE(filters->model->dataModel[0]->isHidden) << "rows collapsed again";
}

// Moving the slider and lifting the finger are separate steps: the label beside the slider follows
// the move, while the header and the model wait for the lift. Closing then discards even the
// stored value, because it lived in the filter screen's copy.
TEST_F(PlayerListScreen, TheAgeSliderStoresOnLiftAndClosingKeepsTheList) {
    auto screen = open();
    auto filters = openFilters(*screen);
    ASSERT_TRUE(filters);
    auto age = row<PlayerListFilterRangeSingleValueCell>(*filters, 4);
    ASSERT_TRUE(age);
    // Unlike the chip rows, whose data area closes to 0, this one keeps 60 points when collapsed
    // and grows to 130 when open.
    EXPECT_EQ(age->dataViewHeight->constant(), 60);
    ASSERT_TRUE(age->headerButton->tap());
    EXPECT_EQ(age->dataViewHeight->constant(), 130);
    EXPECT_EQ(text(*age->leftValueLabel), "TUTTI");

    // The position is rounded to a whole age, so 22.4 becomes 22.
    ASSERT_TRUE(age->slider->slide(22.4));
    EXPECT_EQ(text(*age->leftValueLabel), "Under  22");
    EXPECT_EQ(summary(*age), "TUTTI") << "the model waits for the finger to lift";
    ASSERT_TRUE(age->slider->endTouch({10, 10}));
    EXPECT_EQ(summary(*age), "Under  22");
    EXPECT_EQ(filters->model->dataModel[4]->rangeModel->currentMinValue, 22);
    // The slider has one handle, and its value is stored as both the lower and the upper bound.
    EXPECT_EQ(filters->model->dataModel[4]->rangeModel->currentMaxValue, 22);

    ASSERT_TRUE(filters->closeButton->tap());
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(shownNames(*screen).size(), 4u) << "closing hands nothing back";
    EXPECT_TRUE(screen->filterBadgeLabel->isHidden());
}

// Dragging one handle changes its own label at once, but the model keeps 60 until the touch ends.
// The confirmed range of 1 to 21 keeps the quotations 5, 20 and 12 and drops Dario at 30.
TEST_F(PlayerListScreen, TheValueRangeFollowsTheMovingHandleAndStoresRoundedValuesOnLift) {
    auto screen = open();
    auto filters = openFilters(*screen);
    ASSERT_TRUE(filters);
    auto value = row<PlayerListFilterRangeCell>(*filters, 1);
    ASSERT_TRUE(value);
    ASSERT_TRUE(value->headerButton->tap());
    EXPECT_EQ(text(*value->leftValueLabel), "da 1");
    EXPECT_EQ(text(*value->rightValueLabel), "a 60");

    // Halves round up: 20.5 is shown, and later stored, as 21.
    ASSERT_TRUE(value->slider->drag(ui::RangeSliderHandle::upper, 20.5));
    EXPECT_EQ(text(*value->rightValueLabel), "a 21");
    EXPECT_EQ(text(*value->leftValueLabel), "da 1") << "the other handle's label stays";
    EXPECT_EQ(filters->model->dataModel[1]->rangeModel->currentMaxValue, 60);
    ASSERT_TRUE(value->slider->endTouches());
    EXPECT_EQ(filters->model->dataModel[1]->rangeModel->currentMaxValue, 21);
    EXPECT_EQ(summary(*value), "da 1 a 21");

    ASSERT_TRUE(filters->confirmButton->tap());
    settle();
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Carlo", "Aldo", "Bernardo"}));
    EXPECT_EQ(screen->filterBadgeLabel->text(), "1");
}

// Choosing one availability replaces the other, so the row works like a pair of radio buttons.
// Picking the whole list again switches the filter off, and the badge disappears with it.
TEST_F(PlayerListScreen, TheAvailabilityRowHoldsOneChipAtATime) {
    // Options, roster and login are stored before the screen opens, so that its model knows Aldo
    // (2) is held in the user's division.
    storeOptions(false, false);
    storeTeam(50, "Nostra", "A", {2});
    setOwnTeam(50);
    auto screen = open();
    auto filters = openFilters(*screen);
    ASSERT_TRUE(filters);
    auto availability = row<PlayerListFilterCollectionCell>(*filters, 3);
    ASSERT_TRUE(availability);
    EXPECT_FALSE(availability->collectionView->allowsMultipleSelection);
    ASSERT_TRUE(availability->headerButton->tap());
    EXPECT_EQ(summary(*availability), "COMPLETA");
    auto free = std::dynamic_pointer_cast<PlayerListFilterLabelCollectionCell>(availability->collectionView->cellForItem({0, 1}));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->label->text(), "SVINCOLATI");
    ASSERT_TRUE(availability->collectionView->tapItem({0, 1}));
    EXPECT_EQ(summary(*availability), "SVINCOLATI");
    // The tap reloads the chips, and the selection is set again during layout, so it is read after
    // forcing that layout.
    availability->collectionView->layoutIfNeeded();
    EXPECT_EQ(availability->collectionView->indexPathsForSelectedItems(), (std::vector<ui::IndexPath>{{0, 1}}))
        << "the reloaded chips show the model's choice";
    ASSERT_TRUE(filters->confirmButton->tap());
    settle();
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Carlo", "Bernardo", "Dario"})) << "Aldo is held";

    // The second visit starts with the free players still chosen; tapping item 0 and confirming
    // brings all four players back.
    filters = openFilters(*screen);
    availability = row<PlayerListFilterCollectionCell>(*filters, 3);
    ASSERT_TRUE(availability->headerButton->tap());
    ASSERT_TRUE(availability->collectionView->tapItem({0, 0}));
    EXPECT_EQ(summary(*availability), "COMPLETA");
    ASSERT_TRUE(filters->confirmButton->tap());
    settle();
    EXPECT_EQ(shownNames(*screen).size(), 4u);
    EXPECT_TRUE(screen->filterBadgeLabel->isHidden());
}

} // namespace
} // namespace drovo::test
