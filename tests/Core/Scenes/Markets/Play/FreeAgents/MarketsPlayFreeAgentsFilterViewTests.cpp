// The free-agents filter bar view over its model, in a window, as a person
// uses it: the sort and filter buttons open and close their panels and
// deselect each other, a cart button without a panel leaves them alone, a
// drag of the list towards its end closes the open panel, the sliders settle
// 300 ms after the last move, chips and sorting rows toggle the choices, reset
// moves the controls back, and the return key only closes the keyboard. In
// the markets' list layout an open panel moves the list down, never over it.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/PlayersFilter/DefaultMarketsPlayFreeAgentsFilterButton.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterAgeView.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterSortingCell.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeView.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ShellTest.hpp"

namespace drovo::test {
namespace {

using Sorting = MarketsPlayFreeAgentsSortingCriteria;
using Type = MarketsPlayFreeAgentsFilterType;

// Fixed data for the view tests. The team order matters, as the tests tap chips by position: item
// 1 is Astori, with id 2.
class BarRepository : public MarketsPlayFreeAgentsFilterRepository {
public:
    PlayersListFilterRange xevpBounds() const override { return {1, 300}; }
    PlayersListFilterRange quotationBounds() const override { return {1, 60}; }
    std::vector<MarketsChampionshipTeam> championshipTeams() const override {
        return {{5, "Velari", "https://img/5"}, {2, "Astori", "https://img/2"}};
    }
    // Empty, and no model in these tests asks for the championships panel, so its container has to
    // stay hidden.
    std::vector<MarketsChampionship> championships() const override { return {}; }
};

// Puts the bar with a real model into a window and drives it through its controls. Tests then read
// both sides: the views for what is shown, the model's relays for what was chosen.
class MarketsPlayFreeAgentsFilterBarView : public ShellTest {
protected:
    // The window comes before any view, because settle() runs its layout pass over the
    // application's windows.
    void SetUp() override {
        ShellTest::SetUp();
        registerMarketsKitResources();
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
    }
    // Takes things down from the outside in: subscriptions, then the bar and the list, then the
    // model they watch, and the window last. The queue is drained before the shell itself goes.
    void TearDown() override {
        bag = rx::DisposeBag();
        // A test that stopped before making its bar has nothing to remove.
        if (bar) bar->removeFromSuperview();
        bar.reset();
        list.reset();
        model.reset();
        window.reset();
        dispatch::TestMode::runUntilIdle();
        ShellTest::TearDown();
    }
    // Builds the bar as a market with a cart button shows it. The flag tells the model whether
    // that button opens a panel; the button itself is there either way.
    void show(bool thirdHasPanel = false) {
        model = std::make_shared<MarketsPlayFreeAgentsFilterViewModel>(
            std::vector<Sorting>{Sorting::xevp, Sorting::quotation, Sorting::averageFantasyMark}, Sorting::xevp,
            std::vector<Type>{Type::teams, Type::classicRoles, Type::age, Type::range, Type::purchasable},
            std::make_shared<BarRepository>(), false, thirdHasPanel);
        bar = std::make_shared<MarketsPlayFreeAgentsFilterView>();
        // Placed by hand and not by the markets' layout. The content, 3000 high in a frame of 300,
        // gives the drags room to scroll.
        list = std::make_shared<ui::TableView>(ui::Rect{0, 700, 390, 300}, ui::TableViewStyle::plain);
        list->setContentSize({390, 3000});
        window->addSubview(bar);
        window->addSubview(list);
        cart = std::make_shared<MarketsPlayFreeAgentsShoppingCartButton>();
        // The cart button and the list are handed over first, so that both are in place when
        // configure() ties the bar to the model.
        bar->setThirdButton(cart);
        bar->scrollView = list;
        bar->configure(model);
        model->actionsRelay().asObservable().subscribe([this](const auto&) { ++batches; }).disposed(bag);
        settle();
    }
    // Lets pending work finish. The default of half a second outlasts the 300 ms that the sliders
    // and the batches wait, and the queue is run once more afterwards for work which the timers
    // add.
    static void settle(double seconds = 0.5) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }
    // Asks the view's container and not the model, so the binding between the two is tested as
    // well.
    bool sortingOpen() const { return !bar->sortingContainer->isHidden(); }
    bool filtersOpen() const { return !bar->filtersContainer->isHidden(); }

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> model;
    std::shared_ptr<MarketsPlayFreeAgentsFilterView> bar;
    std::shared_ptr<ui::TableView> list;
    std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton> cart;
    rx::DisposeBag bag;
    int batches = 0;
};

TEST_F(MarketsPlayFreeAgentsFilterBarView, TheButtonsOpenAndCloseTheirPanels) {
    show();
    // The third button takes the last place in the row, after sorting and filtering.
    EXPECT_EQ(bar->buttonsContainer->arrangedSubviews().back(), cart);
    EXPECT_FALSE(sortingOpen());
    EXPECT_FALSE(filtersOpen());
    EXPECT_EQ(bar->thirdStatisticsColumnHeader->text(), std::optional<std::string>("XEVp"));
    EXPECT_TRUE(bar->championshipsFilterContainer->isHidden()) << "no championships panel for this kind";

    // A reference to the live button: the colour checks below read its state after each tap, not a
    // snapshot of it.
    const auto& sort = *bar->sortingButton;
    EXPECT_TRUE(sort.indicator->isHidden());
    EXPECT_EQ(sort.container->backgroundColor(), playersListLightColor("surface2"));
    EXPECT_EQ(sort.customImageView->tintColor(), playersListLightColor("onSurface"));
    // tap() reports whether the control took the touch, hence the assertion: going on after a
    // refused tap would make the later checks meaningless.
    ASSERT_TRUE(bar->sortingButton->tap());
    EXPECT_TRUE(sortingOpen());
    EXPECT_TRUE(bar->sortingButton->isSelected());
    EXPECT_EQ(sort.container->backgroundColor(), playersListLightColor("primaryContainer"));
    EXPECT_EQ(sort.customImageView->tintColor(), playersListLightColor("primary"));
    ASSERT_TRUE(bar->sortingButton->tap());
    EXPECT_FALSE(sortingOpen());
    EXPECT_FALSE(bar->sortingButton->isSelected());

    ASSERT_TRUE(bar->sortingButton->tap());
    ASSERT_TRUE(bar->filteringButton->tap());
    // One tap on the filter button does two things: it closes the sorting panel and deselects the
    // button that opened it.
    EXPECT_FALSE(sortingOpen());
    EXPECT_FALSE(bar->sortingButton->isSelected());
    EXPECT_TRUE(filtersOpen());
    EXPECT_TRUE(bar->filteringButton->isSelected());

    // The cart has no panel: its tap leaves the open one alone.
    int cartTaps = 0;
    // The tap must still reach the model, where a market can act on it, although no panel answers
    // to it.
    model->thirdButtonTapped().asObservable().subscribe([&](const rx::Void&) { ++cartTaps; }).disposed(bag);
    ASSERT_TRUE(cart->tap());
    EXPECT_EQ(cartTaps, 1);
    EXPECT_TRUE(filtersOpen());
    EXPECT_TRUE(bar->filteringButton->isSelected());

    // A drag towards the start leaves it open; one towards the end closes it.
    list->drag({0, 0}, {0, -2});
    EXPECT_TRUE(filtersOpen());
    // The sign of the second point's y gives the direction: -2 left the panel open above, 3 closes
    // it and deselects its button.
    list->drag({0, 400}, {0, 3});
    EXPECT_FALSE(filtersOpen());
    EXPECT_FALSE(bar->filteringButton->isSelected());
}

TEST_F(MarketsPlayFreeAgentsFilterBarView, TheAgeSliderSettlesOnceAfterTheLastMove) {
    show();
    ASSERT_TRUE(bar->filteringButton->tap());
    ASSERT_TRUE(filtersOpen());
    std::vector<std::int64_t> ages;
    // The relay hands out its current value on subscription. Skipping that one leaves just the
    // ages the slider sends.
    model->selectedAge().asObservable().skip(1).subscribe([&](std::int64_t age) { ages.push_back(age); }).disposed(bag);
    // Three moves 100 ms apart. Each starts the wait of 300 ms anew, so 23.9 and 22.0 never reach
    // the model.
    for (double value : {23.9, 22.0, 21.5}) {
        ASSERT_TRUE(bar->ageFilter->slider->slide(value));
        dispatch::TestMode::advance(0.1);
    }
    EXPECT_TRUE(ages.empty());
    dispatch::TestMode::advance(0.19); // 290 ms after the last move
    EXPECT_TRUE(ages.empty());
    // 290 + 20 = 310 ms after the last move, just past the wait.
    dispatch::TestMode::advance(0.02);
    // One value, and cut down to a whole year: 21.5 gives 21, where rounding would give 22.
    EXPECT_EQ(ages, (std::vector<std::int64_t>{21}));
    EXPECT_EQ(bar->ageFilter->ageLabel->text(), std::optional<std::string>("21"));

    // Reset moves every control back, the switch silently, and sends the tap.
    ASSERT_TRUE(bar->purchasableFilterSwitch->tap());
    // The switch does not wait as the sliders do: its choice is in the model right after the tap.
    EXPECT_TRUE(model->showPurchasable().value());
    // Setting the values moves the knobs; the event sent after it reports the move as a finger on
    // the slider would.
    bar->rangeFilter->slider->setSelectedValues(10, 20);
    bar->rangeFilter->slider->sendActions(ui::ControlEvent::valueChanged);
    settle();
    int resets = 0;
    model->resetFilters().asObservable().subscribe([&](const rx::Void&) { ++resets; }).disposed(bag);
    ASSERT_TRUE(bar->resetButton->tap());
    settle();
    // Exactly one reset per tap, even though the tap also moves several controls back.
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(bar->purchasableFilterSwitch->isOn());
    // The slider returns from 21.5 to the starting age, and the model hears of it too, as the last
    // recorded age shows.
    EXPECT_EQ(bar->ageFilter->slider->value(), 24);
    EXPECT_EQ(ages.back(), 24);
    // Compared with the slider's own ends and not with fixed numbers: a reset range is the full
    // one, whatever its bounds are.
    EXPECT_EQ(bar->rangeFilter->slider->selectedMinValue(), bar->rangeFilter->slider->minValue());
    EXPECT_EQ(bar->rangeFilter->slider->selectedMaxValue(), bar->rangeFilter->slider->maxValue());
}

TEST_F(MarketsPlayFreeAgentsFilterBarView, ChipsRowsAndTheSearchFieldFeedTheChoices) {
    show();
    ASSERT_TRUE(bar->filteringButton->tap());
    // Lays out the panel that has just opened, so that its chips can be counted and tapped.
    settle();
    ASSERT_EQ(bar->teamsFilterCollectionView->numberOfItems(0), 2);
    ASSERT_TRUE(bar->teamsFilterCollectionView->tapItem({0, 1}));
    EXPECT_EQ(model->selectedTeamsId().value(), (std::set<std::int64_t>{2}));
    // The same chip again: a second tap takes the team out of the set instead of adding it twice.
    ASSERT_TRUE(bar->teamsFilterCollectionView->tapItem({0, 1}));
    EXPECT_TRUE(model->selectedTeamsId().value().empty());
    ASSERT_GT(bar->rolesFilterCollectionView->numberOfItems(0), 0);
    ASSERT_TRUE(bar->rolesFilterCollectionView->tapItem({0, 0}));
    EXPECT_EQ(model->selectedRoles().value().size(), 1u);

    ASSERT_TRUE(bar->sortingButton->tap());
    settle();
    ASSERT_EQ(bar->sortingTableView->numberOfRows(0), 3);
    // The model works out the height from its number of rows, and the view must follow it, so that
    // the table shows them in full.
    EXPECT_EQ(bar->sortingTableView->frame().height(), model->sortingTableViewHeight());
    // The table makes its cells while laying out; without this pass there may be no cell to ask
    // for.
    bar->sortingTableView->layoutIfNeeded();
    auto row = std::dynamic_pointer_cast<MarketsPlayFreeAgentsFilterSortingCell>(bar->sortingTableView->cellForRow({0, 1}));
    ASSERT_TRUE(row);
    // The choice hangs on the button inside the cell, so the test taps that and does not select
    // the table's row. Row 1 is the quotation.
    ASSERT_TRUE(row->button->tap());
    settle();
    EXPECT_EQ(model->selectedSorting().value(), Sorting::quotation);
    EXPECT_FALSE(bar->sortingButton->indicator->isHidden()) << "a sorting other than the default";
    EXPECT_EQ(bar->thirdStatisticsColumnHeader->text(), std::optional<std::string>("Q. Att."));

    ASSERT_TRUE(bar->searchBar->type("Ros"));
    // The text reaches the model as it is typed, without the return key.
    EXPECT_EQ(model->searchedText().value(), std::optional<std::string>("Ros"));
    EXPECT_TRUE(bar->searchBar->isEditing());
    bar->searchBar->searchTextField()->pressReturn();
    EXPECT_FALSE(bar->searchBar->isEditing());
    // Return ends the editing and neither clears nor resends the text.
    EXPECT_EQ(model->searchedText().value(), std::optional<std::string>("Ros"));
}

// As the token market shows it: no third button, the list and its empty
// state laid out under the bar by the markets' list layout.
TEST_F(MarketsPlayFreeAgentsFilterBarView, AnOpenPanelMovesTheListDownInsteadOfCoveringIt) {
    // Built by hand instead of through show(), as this market has no range filter and no third
    // button.
    model = std::make_shared<MarketsPlayFreeAgentsFilterViewModel>(
        std::vector<Sorting>{Sorting::xevp, Sorting::quotation, Sorting::averageFantasyMark}, Sorting::xevp,
        std::vector<Type>{Type::teams, Type::classicRoles, Type::age, Type::purchasable}, std::make_shared<BarRepository>(),
        false, false);
    // The layout needs a parent of its own with the size of the window. TearDown knows nothing of
    // this view, so the test removes it at the end.
    auto root = std::make_shared<ui::View>(window->bounds());
    window->addSubview(root);
    bar = std::make_shared<MarketsPlayFreeAgentsFilterView>(ui::Rect{});
    list = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    auto empty = std::make_shared<ui::View>();
    // Ties the list to the bar. It gets the bar's closed height as the place where the list begins
    // while no panel is open.
    markets_layout::purchaseList(*root, bar, MarketsPlayFreeAgentsFilterView::closedHeight, list, empty);
    bar->scrollView = list;
    bar->configure(model);
    settle();
    const double width = root->bounds().width();

    // The two buttons keep to the trailing margin, the search field up to them.
    EXPECT_EQ(bar->buttonsContainer->frame().maxX(), width - 16);
    // Two buttons of 44 points with a gap of 6 make 94. A missing third button must not leave its
    // place behind.
    EXPECT_EQ(bar->buttonsContainer->frame().width(), 2 * 44 + 6);
    EXPECT_LT(bar->searchBar->frame().maxX(), bar->buttonsContainer->frame().minX());
    EXPECT_EQ(list->frame().minY(), MarketsPlayFreeAgentsFilterView::closedHeight);

    ASSERT_TRUE(bar->filteringButton->tap());
    settle();
    ASSERT_TRUE(filtersOpen());
    // The shown sections close up, the hidden ones (championships, range) leave no gap.
    double next = 0;
    // Walks the sections from top to bottom, with next holding the end of the last visible one.
    // The first must begin at 0, and each later one exactly where its predecessor ended.
    for (const auto& section : bar->filtersContainer->subviews()) {
        // A hidden section may keep a frame, but it must not push the others down. The reset row
        // is checked on its own below.
        if (section->isHidden() || section == bar->resetButtonContainer) continue;
        EXPECT_EQ(section->frame().minY(), next) << section->accessibilityIdentifier;
        next = section->frame().maxY();
    }
    EXPECT_EQ(bar->ageFilter->titleLabel->text(), std::optional<std::string>("Età"));
    const double panelEnd = bar->filtersContainer->frame().maxY();
    // The reset row's frame is relative to the panel, so the panel's own top is added before the
    // two ends are compared.
    EXPECT_GE(panelEnd, bar->filtersContainer->frame().minY() + bar->resetButtonContainer->frame().maxY());
    EXPECT_EQ(bar->playersColumnHeader->frame().minY(), panelEnd) << "the headers right under the panel";
    EXPECT_EQ(list->frame().minY(), bar->frame().maxY()) << "the list starts where the bar ends";
    // The empty state keeps its distance of 32 points from the top of the list and so moves down
    // along with it.
    EXPECT_EQ(empty->frame().minY(), list->frame().minY() + 32);

    // The sorting panel ends under its last row; the list follows it up again.
    ASSERT_TRUE(bar->sortingButton->tap());
    settle();
    ASSERT_TRUE(sortingOpen());
    // The panel is as tall as its table plus 8 points of margin, again converted from the panel's
    // coordinates to the bar's.
    EXPECT_EQ(bar->sortingContainer->frame().maxY(),
              bar->sortingContainer->frame().minY() + bar->sortingTableView->frame().maxY() + 8);
    EXPECT_EQ(bar->playersColumnHeader->frame().minY(), bar->sortingContainer->frame().maxY());
    EXPECT_EQ(list->frame().minY(), bar->frame().maxY());

    ASSERT_TRUE(bar->sortingButton->tap());
    settle();
    EXPECT_EQ(list->frame().minY(), MarketsPlayFreeAgentsFilterView::closedHeight)
        << "closed, the list is back under the search row";
    bag = rx::DisposeBag();
    // Takes the bar, the list and the empty state out of the window together, before TearDown lets
    // go of them one by one.
    root->removeFromSuperview();
}

} // namespace
} // namespace drovo::test
