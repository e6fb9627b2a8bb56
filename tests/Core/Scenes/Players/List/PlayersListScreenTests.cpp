// The players list as a person uses it: opened from its coordinator on a
// navigation stack, the filter bar on the virtual clock, a row's tap, and the
// released list's export for the guide app.
#include "Core/Scenes/Players/PlayersTestSupport.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

#include "Core/Scenes/Players/Export/RalvedoListModel.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterView.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterViewModel.hpp"
#include "Core/Scenes/Players/List/PlayersListCell.hpp"
#include "Core/Scenes/Players/List/PlayersListController.hpp"
#include "Core/Scenes/Players/List/PlayersListCoordinator.hpp"
#include "Core/Scenes/Players/List/PlayersListDIContainer.hpp"
#include "Core/Scenes/Players/List/PlayersListViewModel.hpp"
#include "Core/Scenes/Players/PlayerDetailController.hpp"
#include "Core/Scenes/Players/PlayerDetailViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/PlayersFilter/DefaultMarketsPlayFreeAgentsFilterButton.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterAgeView.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCell.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeView.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// Fixture for the screen tests. A test stores its league, calls open to push the list through its
// coordinator, and then moves the virtual clock with advance or settle before it reads views. The
// stack, the window and the coordinator are shared state, which leave and TearDown take apart
// again.
class PlayersListScreen : public PlayersTest {
protected:
    // The openable schemes sit on the shared Application and would reach the next test if they
    // stayed set. The screen is closed before the base class tears down what it stands on.
    void TearDown() override {
        ui::Application::shared().setOpenableSchemes({});
        leave();
        PlayersTest::TearDown();
    }

    // The user goes back to the root screen: the list and its coordinator end.
    void leave() {
        // There may be no stack yet, because open calls this before it shows the first one. A
        // sheet or popup is dismissed before the pop, and settle lets pending work finish while
        // the coordinator still exists.
        if (navigation) {
            if (navigation->presentedViewController()) navigation->dismiss(false);
            navigation->popToRootViewController(false);
            settle();
        }
        coordinator.reset();
    }

    // The list of the kind, opened from a root screen of the stack.
    std::shared_ptr<PlayersListController> open(PlayersListType type) {
        // Closes a list opened earlier, so one test can open several in turn. Screens from the
        // earlier call are off the stack afterwards.
        leave();
        show(std::make_shared<ui::ViewController>());
        coordinator = std::make_shared<PlayersListCoordinator>(navigation, std::make_shared<PlayersListDIContainer>());
        coordinator->trigger(type == PlayersListType::all ? PlayersListRoute::all() : PlayersListRoute::released());
        // Runs what is queued without waiting out the range slider's delay, so a test can measure
        // that delay from here. Tests that don't care about it call settle afterwards.
        dispatch::TestMode::runUntilIdle();
        auto screen = std::dynamic_pointer_cast<PlayersListController>(navigation->topViewController());
        EXPECT_TRUE(screen);
        // Null when another screen is on top. The check above is an EXPECT because ASSERT cannot
        // be used in a function that returns a value, so callers that go on to use the screen
        // should assert it.
        return screen;
    }
    // Reads the names from the table's cells and not from the view model, so it shows what a
    // person would see. Queued work runs first, which lets a change made just before the call
    // reach the rows; rows without a PlayersListCell are skipped.
    static std::vector<std::string> shownNames(PlayersListController& screen) {
        std::vector<std::string> names;
        dispatch::TestMode::runUntilIdle();
        auto& table = *screen.tableView;
        for (int row = 0; row < table.numberOfRows(0); ++row)
            if (auto cell = std::dynamic_pointer_cast<PlayersListCell>(table.cellForRow({0, row})))
                names.push_back(cell->nameLabel->text().value_or(""));
        return names;
    }
    // Alfa 12, Beta 7, Gamma 30 free in "A"; Delta 5 held by "Squadra" in "A".
    void storeReleasedLeague(const std::string& leagueName = "Lega Amici") {
        // In the order of names the ids run 12, 7, 30, so neither a list sorted by id nor an
        // export in id order could pass for the right one.
        storePlayers({{.id = 12, .name = "Alfa"},
                      {.id = 7, .name = "Beta"},
                      {.id = 30, .name = "Gamma", .club = "Città"},
                      {.id = 5, .name = "Delta"}});
        storeTeam(1, "Squadra", "A", {5});
        storeLeague();
        // An empty name stores no league entry, but it does not remove one stored earlier in the
        // same test.
        if (!leagueName.empty()) storeLeagueEntry(leagueName);
        // Team 1 plays in "A", which makes "A" the division whose released players the list shows.
        setOwnTeam(1);
    }
    // Gives an empty text when the file cannot be opened, so a missing file shows up as a failed
    // comparison.
    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::filesystem::path temporary(const std::string& name) {
        return fnd::FileManager::defaultManager().temporaryDirectory() / name;
    }

    // Held by the fixture for as long as the list is open, and let go in leave once the stack is
    // back at its root.
    std::shared_ptr<PlayersListCoordinator> coordinator;
};

TEST_F(PlayersListScreen, RowsArriveOnceTheRangeSettlesThenTypingFiltersAtOnce) {
    storeReleasedLeague();
    auto screen = open(PlayersListType::released);
    ASSERT_TRUE(screen);
    // 0.29 s stays just short of the 0.3 s delay, and the further 0.02 s below goes just past it.
    dispatch::TestMode::advance(0.29);
    EXPECT_TRUE(shownNames(*screen).empty()) << "no model before the range slider settles";
    dispatch::TestMode::advance(0.02);
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Alfa", "Beta", "Gamma"}))
        << "the user's division, role order then names, the held player left out";
    EXPECT_EQ(screen->filterView->secondStatisticsColumnHeader->text(), "players_list.xevp_header");

    // Typed in lower case and without the accent, it must still find the club "Città". The clock
    // is not advanced, so search text does not go through the slider's delay.
    screen->filterView->searchBar->type("citt");
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Gamma"})) << "the club matches, accents ignored, at once";
    screen->filterView->searchBar->clear();
    EXPECT_EQ(shownNames(*screen).size(), 3u);
}

TEST_F(PlayersListScreen, ADragReachesTheList300msAfterTheLastMove) {
    storePlayers(
        {{.id = 1, .name = "Uno", .xev = 10}, {.id = 2, .name = "Due", .xev = 500}, {.id = 3, .name = "Tre", .xev = 900}});
    storeLeague();
    auto screen = open(PlayersListType::all);
    settle();
    ASSERT_EQ(shownNames(*screen).size(), 3u);
    auto& slider = *screen->filterView->rangeFilter->slider;
    // The ends of the slider come from the players' lowest and highest values, 10 and 900, and not
    // from fixed limits.
    EXPECT_EQ(slider.minValue(), 10);
    EXPECT_EQ(slider.maxValue(), 900);
    UIDriver(screen).tap("PlayersListFilterView.filteringButton");
    ASSERT_TRUE(slider.drag(ui::RangeSliderHandle::upper, 700));
    dispatch::TestMode::advance(0.2);
    // The second move starts the wait again. The next check comes 0.49 s after the first move but
    // only 0.29 s after this one, so nothing has changed yet; at 0.31 s the range applies.
    ASSERT_TRUE(slider.drag(ui::RangeSliderHandle::upper, 600));
    dispatch::TestMode::advance(0.29);
    EXPECT_EQ(shownNames(*screen).size(), 3u) << "still moving";
    dispatch::TestMode::advance(0.02);
    // An upper end of 600 keeps 10 and 500 and drops 900. The two that remain are in order of
    // name.
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Due", "Uno"}));
    EXPECT_EQ(screen->filterView->rangeFilter->maxLabel->text(), "600");
    EXPECT_FALSE(screen->filterView->filteringButton->indicator->isHidden()) << "a narrowed range is an active filter";

    UIDriver(screen).tap("PlayersListFilterView.resetButton");
    // The test waits here because a reset range may take as long to reach the list as a dragged
    // one.
    settle();
    EXPECT_EQ(shownNames(*screen).size(), 3u) << "reset restores the full range";
    EXPECT_TRUE(screen->filterView->filteringButton->indicator->isHidden());
}

TEST_F(PlayersListScreen, PanelsAreExclusiveAndTheSortingTableFitsTheCriteria) {
    storeReleasedLeague();
    auto released = open(PlayersListType::released);
    settle();
    auto& bar = *released->filterView;
    // Compared with 280 for the all list at the end: the one criterion more there adds 40 to the
    // height.
    EXPECT_EQ(bar.sortingTableViewHeight, 240);
    UIDriver driver(released);
    ASSERT_TRUE(driver.tap("PlayersListFilterView.sortingButton"));
    EXPECT_FALSE(bar.sortingContainer->isHidden());
    EXPECT_TRUE(bar.filtersContainer->isHidden());
    ASSERT_TRUE(driver.tap("PlayersListFilterView.filteringButton"));
    EXPECT_TRUE(bar.sortingContainer->isHidden());
    EXPECT_FALSE(bar.filtersContainer->isHidden());
    EXPECT_FALSE(bar.sortingButton->isSelected());
    // A second tap on the button of the open panel closes it and does not bring the other panel
    // back.
    ASSERT_TRUE(driver.tap("PlayersListFilterView.filteringButton"));
    EXPECT_TRUE(bar.filtersContainer->isHidden() && bar.sortingContainer->isHidden());

    // A drag that ends moving on down the list closes the open panel; one back up leaves it.
    auto& table = *released->tableView;
    ASSERT_TRUE(driver.tap("PlayersListFilterView.sortingButton"));
    // The two drags differ only in the sign of the second point's y: -2 leaves the panel open, 2
    // closes it.
    table.drag({0, 0}, {0, -2});
    EXPECT_FALSE(bar.sortingContainer->isHidden());
    table.drag({0, 0}, {0, 2});
    EXPECT_TRUE(bar.sortingContainer->isHidden());
    EXPECT_FALSE(bar.sortingButton->isSelected());
    EXPECT_TRUE(bar.filtersContainer->isHidden()) << "the closed filter panel stays closed";

    // This takes the released list off the stack, so bar, table and driver, which belong to it,
    // are not used from here on.
    auto all = open(PlayersListType::all);
    settle();
    EXPECT_EQ(all->filterView->sortingTableViewHeight, 280) << "the all list offers the team criterion too";
}

// The filter's role chips as a person reads them: each letter in the middle
// of its box, the box in the middle of its chip, and a tap on one chooses it.
TEST_F(PlayersListScreen, TheRoleLettersStandInTheMiddleOfTheirBoxes) {
    storeReleasedLeague();
    auto released = open(PlayersListType::released);
    settle();
    UIDriver driver(released);
    ASSERT_TRUE(driver.tap("PlayersListFilterView.filteringButton"));
    settle();
    // Frames are measured below, so the layout of the panel just opened has to be finished first.
    released->view()->layoutIfNeeded();
    const auto chips =
        driver.findAll([](const ui::View& v) { return v.className() == MarketsPlayFreeAgentsFilterRoleCell::typeName; });
    // The rest of the test relies on this count, since it takes the second chip by its index.
    ASSERT_EQ(chips.size(), 4u);
    // Gives the centre of a view in the coordinates of another. Letter and box are both converted
    // to the chip, so they can be compared however deeply they are nested.
    const auto centre = [](const ui::View& v, const ui::View& in) {
        return v.convert(ui::Point{v.bounds().midX(), v.bounds().midY()}, &in);
    };
    for (const auto& view : chips) {
        // The search above matched the class name, so the cast needs no check of its own.
        auto chip = std::static_pointer_cast<MarketsPlayFreeAgentsFilterRoleCell>(view);
        const auto text = chip->label->text().value_or("");
        SCOPED_TRACE(text);
        EXPECT_EQ(chip->label->textAlignment, ui::TextAlignment::center);
        const auto letter = centre(*chip->label, *chip), box = centre(*chip->container, *chip);
        EXPECT_NEAR(letter.x, box.x, 0.5);
        EXPECT_NEAR(letter.y, box.y, 0.5);
        EXPECT_NEAR(box.x, chip->bounds().midX(), 0.5);
        EXPECT_NEAR(box.y, chip->bounds().midY(), 0.5);
        // A limit of 1e6 is too wide for any wrapping, so this is the letter's natural width on
        // one line.
        EXPECT_GT(chip->container->frame().width(), chip->label->textSizeFitting(1e6).width) << "the letter fits its box";
    }
    auto defenders = std::static_pointer_cast<ui::CollectionViewCell>(chips[1]);
    auto row = std::dynamic_pointer_cast<ui::CollectionView>(defenders->superview());
    ASSERT_TRUE(row);
    // The tap goes through the collection view, which needs the item's index path, so that path is
    // looked up from the cell.
    const auto item = row->indexPathForCell(*defenders);
    ASSERT_TRUE(item);
    ASSERT_TRUE(row->tapItem(*item));
    settle();
    EXPECT_FALSE(released->filterView->filteringButton->indicator->isHidden()) << "a chosen role is an active filter";
}

TEST_F(PlayersListScreen, ResetDoesNothingWhileNoFilterIsActive) {
    storeReleasedLeague();
    auto screen = open(PlayersListType::released);
    settle();
    auto viewModel = screen->viewModel()->filterViewModel();
    // Sorting is changed before any filter, to show that it neither lights the filter indicator
    // nor makes a reset count as needed.
    viewModel->selectedSorting().accept(PlayersListSortingCriteria::name);
    settle();
    EXPECT_FALSE(screen->filterView->sortingButton->indicator->isHidden());
    EXPECT_TRUE(screen->filterView->filteringButton->indicator->isHidden()) << "sorting is not a filter";
    std::vector<PlayersListFilterRange> sent;
    auto watch = viewModel->selectedRange().asObservable().subscribe([&](PlayersListFilterRange r) { sent.push_back(r); });
    viewModel->resetFilters().accept(rx::Void{});
    // This also shows that subscribing did not deliver the current range, so the one entry counted
    // further down comes from the second reset.
    EXPECT_TRUE(sent.empty()) << "an inactive reset sends nothing";
    // An age of 21 is enough to make a filter active. The reset puts it back to 24 and sends the
    // range once, although the range itself was never narrowed.
    viewModel->selectedAge().accept(21);
    viewModel->resetFilters().accept(rx::Void{});
    EXPECT_EQ(viewModel->selectedAge().value(), 24);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(viewModel->selectedSorting().value(), PlayersListSortingCriteria::name) << "the sorting stays";
    // The subscriber writes to the local vector, while the view model lives until TearDown closes
    // the screen, so the subscription has to end before the vector does.
    watch.dispose();
}

TEST_F(PlayersListScreen, TheTitlesHeadTheListAndARowTappedUnderTheClosedBarOpensThePlayersCard) {
    storeReleasedLeague();
    auto screen = open(PlayersListType::released);
    settle();
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Alfa", "Beta", "Gamma"}));
    auto& bar = *screen->filterView;
    // The top of the list with both panels closed, kept to compare with its place while a panel is
    // open and after it has closed again.
    const auto listTop = screen->tableView->convertToWindow({0, 0}).y;
    // Where a person reads a title: its text, and its place on the screen.
    struct Title {
        std::string text;
        double top, bottom;
    };
    // Measures again on each call, because the titles move with the panel. A hidden title gives
    // "(hidden)" as its text, so it cannot pass the comparison of texts.
    auto titles = [&] {
        std::vector<Title> out;
        for (const auto& label : {bar.playersColumnHeader, bar.firstStatisticsColumnHeader, bar.secondStatisticsColumnHeader}) {
            const auto origin = label->convertToWindow({0, 0});
            out.push_back({label->isEffectivelyVisible() ? label->text().value_or("") : "(hidden)", origin.y,
                           origin.y + label->frame().height()});
        }
        return out;
    };
    std::vector<std::string> texts;
    for (const auto& t : titles()) {
        texts.push_back(t.text);
        EXPECT_GE(t.top, bar.searchBar->convertToWindow({0, 0}).y + bar.searchBar->frame().height())
            << t.text << " under the search row";
        EXPECT_LE(t.bottom, listTop) << t.text << " above the first row";
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Calciatore", "FM", "players_list.xevp_header"}));
    // The middle of a row in window coordinates, or the point (0, 0) when the row has no cell.
    auto rowPoint = [&](int row) {
        auto cell = screen->tableView->cellForRow({0, row});
        return cell ? cell->convertToWindow({cell->frame().width() / 2, cell->frame().height() / 2}) : ui::Point{};
    };
    // Starts from the window and not from the list's own view, because rowPoint gives window
    // coordinates and the tap should meet whatever lies there on the screen.
    UIDriver person(std::static_pointer_cast<ui::View>(window));

    // An open panel moves the list down, never over it: the titles stand under
    // the panel and over the moved first row.
    ASSERT_TRUE(person.tap("PlayersListFilterView.filteringButton"));
    settle();
    ASSERT_FALSE(bar.filtersContainer->isHidden());
    // The titles have to fit between this edge and the moved top of the list.
    const auto panelBottom = bar.filtersContainer->convertToWindow({0, 0}).y + bar.filtersContainer->frame().height();
    const auto movedTop = screen->tableView->convertToWindow({0, 0}).y;
    EXPECT_GT(movedTop, listTop);
    for (const auto& t : titles()) {
        EXPECT_GE(t.top, panelBottom) << t.text;
        EXPECT_LE(t.bottom, movedTop) << t.text << " above the moved first row";
    }
    ASSERT_TRUE(person.tap("PlayersListFilterView.filteringButton"));
    settle();
    for (const auto& t : titles()) EXPECT_LE(t.bottom, listTop) << t.text << " back above the first row";

    // Row 1 is "Beta", so the card must carry id 7. The id differs from the row number, which
    // rules out a mix-up of the two.
    ASSERT_TRUE(person.tapAt(rowPoint(1)));
    settle();
    auto card = std::dynamic_pointer_cast<PlayerDetailController>(navigation->topViewController());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->viewModel()->playerId(), 7);

    // No player 404 is stored. The card opened before must stay on top, with nothing pushed over
    // it.
    coordinator->trigger(PlayersListRoute::playerDetail(404));
    settle();
    EXPECT_EQ(navigation->topViewController(), card) << "an unknown player opens nothing";
}

// At a phone's and at a tablet's width each row's figures stand under the
// bar's column titles and the name keeps the room before them.
TEST_F(PlayersListScreen, EachFigureStandsUnderItsTitleAtBothWidths) {
    storeReleasedLeague();
    // The screen is shared by all tests, so its bounds are kept here and put back at the end
    // together with the window's.
    const auto screenBounds = ui::Screen::main().bounds();
    for (const ui::Size size : {ui::Size{390, 844}, ui::Size{820, 1180}}) {
        SCOPED_TRACE(size.width);
        // Screen and window get their size before the list is opened, so it is built at that width
        // and not resized afterwards.
        ui::Screen::main().setBounds({0, 0, size.width, size.height});
        window->setFrame({0, 0, size.width, size.height});
        auto screen = open(PlayersListType::released);
        settle();
        window->layoutIfNeeded();
        auto& bar = *screen->filterView;
        auto cell = std::dynamic_pointer_cast<PlayersListCell>(screen->tableView->cellForRow({0, 0}));
        ASSERT_TRUE(cell);
        cell->layoutIfNeeded();
        const std::pair<std::shared_ptr<ui::Label>, std::shared_ptr<ui::Label>> columns[] = {
            {bar.firstStatisticsColumnHeader, cell->firstStatisticsLabel},
            {bar.secondStatisticsColumnHeader, cell->secondStatisticsLabel}};
        for (const auto& [title, figure] : columns) {
            // The left edges may differ by one point for rounding, and the figure may be at most
            // one point wider than its title.
            EXPECT_NEAR(title->convertToWindow({0, 0}).x, figure->convertToWindow({0, 0}).x, 1) << title->text().value_or("");
            EXPECT_LE(figure->frame().width(), title->frame().width() + 1);
        }
        // A wide first figure ("4.44") and the second ("100") read as two.
        EXPECT_GE(cell->secondStatisticsLabel->convertToWindow({0, 0}).x -
                      cell->firstStatisticsLabel->convertToWindow({cell->firstStatisticsLabel->frame().width(), 0}).x,
                  8);
        // "4.44" is drawn whole at its size, not shrunk into its column, and
        // its digits end well before "100" begins.
        cell->firstStatisticsLabel->setText(std::string("4.44"));
        cell->secondStatisticsLabel->setText(std::string("100"));
        // The width the text needs by itself, set against the frame left from the layout above. If
        // it is larger, the label would have to shrink or cut the figure.
        const double average = cell->firstStatisticsLabel->intrinsicContentSize().width;
        EXPECT_LE(average, cell->firstStatisticsLabel->frame().width()) << "the average fits without shrinking";
        EXPECT_GE(cell->secondStatisticsLabel->convertToWindow({0, 0}).x -
                      (cell->firstStatisticsLabel->convertToWindow({0, 0}).x + average),
                  12);
        EXPECT_LT(cell->nameLabel->convertToWindow({cell->nameLabel->frame().width(), 0}).x,
                  cell->firstStatisticsLabel->convertToWindow({0, 0}).x);
        // The least width for the name grows with the screen: 155 at 390 points and 370 at 820.
        EXPECT_GT(cell->nameLabel->frame().width(), size.width / 2 - 40);
    }
    ui::Screen::main().setBounds(screenBounds);
    window->setFrame(screenBounds);
}

// Every row's photo sits on a disc, the first rows shown as much as those a
// search fills again: none is drawn square.
TEST_F(PlayersListScreen, EveryRowsPhotoSitsOnARoundDisc) {
    storeReleasedLeague();
    auto screen = open(PlayersListType::released);
    settle();
    auto discs = [&] {
        // Radius and height are both read below, so pending layout has to be done before each
        // reading.
        window->layoutIfNeeded();
        std::vector<std::pair<std::string, double>> out; // name, radius over half the height
        auto& table = *screen->tableView;
        for (int row = 0; row < table.numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<PlayersListCell>(table.cellForRow({0, row}));
            if (!cell) continue;
            const auto& disc = *cell->playerView->playerImageContainer;
            const double half = disc.bounds().height() / 2;
            // A full round gives 1 and a square corner 0. A disc without height also gives 0, so a
            // row that was never laid out fails instead of dividing by zero.
            out.emplace_back(cell->nameLabel->text().value_or(""), half > 0 ? disc.layer().cornerRadius / half : 0);
        }
        return out;
    };
    const auto shown = discs();
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& [name, ratio] : shown) EXPECT_NEAR(ratio, 1, 1e-9) << name;
    // The search fills the rows anew, and a cell used again has to keep its round disc.
    screen->filterView->searchBar->type("citt");
    settle();
    const auto found = discs();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found.front().second, 1, 1e-9) << found.front().first;
}

TEST_F(PlayersListScreen, TheExportWritesTheShownListForTheGuideApp) {
    storeReleasedLeague();
    // With this scheme openable the guide app counts as installed, and the tap exports instead of
    // offering the download.
    ui::Application::shared().setOpenableSchemes({"ralvedo"});
    auto screen = open(PlayersListType::released);
    settle();
    ASSERT_TRUE(screen->ralvedoButton) << "the released list has the export button";
    EXPECT_EQ(screen->navigationItem().rightBarButtonItem(), screen->ralvedoButton);
    // The file must carry exactly this millisecond, so the clock may not move between this reading
    // and the export. Rounding keeps a value such as 1234.9999 from becoming 1234.
    const auto ms = static_cast<long long>(std::llround(fnd::Date::now().timeIntervalSince1970() * 1000));
    ASSERT_TRUE(screen->ralvedoTapRecognizer->tap());
    settle();
    const auto path = temporary("Lega Amici.bvlist");
    ASSERT_TRUE(std::filesystem::exists(path));
    // The ids stand in the order shown, Alfa, Beta, Gamma. Delta's 5 is missing because a team
    // holds him.
    EXPECT_EQ(readFile(path), "{\"name\":\"Lega Amici\",\"date\":" + std::to_string(ms) + ",\"playersId\":[12,7,30]}");
    ASSERT_FALSE(analytics->events().empty());
    EXPECT_EQ(analytics->events().back().name, "event_share_ralvedo_list");
    auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(navigation->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->excludedActivityTypes.size(), 12u);
    EXPECT_EQ(sheet->excludedActivityTypes.back(), "ph.telegra.Telegraph.Share");
    ASSERT_EQ(sheet->activityItems().size(), 1u);
}

TEST_F(PlayersListScreen, AFailedWriteShowsNoSheetAndRemovesNothing) {
    storeReleasedLeague();
    ui::Application::shared().setOpenableSchemes({"ralvedo"});
    // A folder of the file's name is in the way of the write.
    const auto blocked = temporary("Lega Amici.bvlist");
    // The folder inside makes the one in the way non-empty. If the export cleaned up after its
    // failure by deleting the path with its contents, "kept" would be gone and the check below
    // would notice.
    std::filesystem::create_directories(blocked / "kept");
    auto screen = open(PlayersListType::released);
    settle();
    ASSERT_TRUE(screen->ralvedoTapRecognizer->tap());
    settle();
    EXPECT_FALSE(navigation->presentedViewController()) << "no sheet for a file that was not written";
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "kept"));
    // Cleared by the test itself, so the folder does not block a later export of the same name.
    std::filesystem::remove_all(blocked);
}

TEST_F(PlayersListScreen, ExportNamesFollowTheLeagueEntry) {
    for (auto [entry, file] : {std::pair<std::string, std::string>{"A/B", "AB.bvlist"}, {"", "Svincolati.bvlist"}}) {
        storeReleasedLeague(entry);
        // The entry "A/B" from the first round is still stored, and an empty name does not replace
        // it. Without this delete the second round would export under the old name again.
        if (entry.empty()) RealmManager::shared().deleteAll<RLM_Drovo>();
        ui::Application::shared().setOpenableSchemes({"ralvedo"});
        auto screen = open(PlayersListType::released);
        settle();
        ASSERT_TRUE(screen->ralvedoTapRecognizer->tap());
        settle();
        EXPECT_TRUE(std::filesystem::exists(temporary(file))) << file;
    }
    // The limit of 255 includes the ending: ".bvlist" takes 7, which leaves 248 of the 300
    // letters.
    EXPECT_EQ(RalvedoListModel::fileName(std::string(300, 'x')).size(), 255u);
    // Line break, zero character and backslash are dropped. The zero is added as a single
    // character because a string literal converted to std::string would stop at it.
    EXPECT_EQ(RalvedoListModel::fileName(std::string("a\nb") + '\0' + "c\\d"), "abcd.bvlist");
    // Two dots would name the parent folder, so the default name is used instead.
    EXPECT_EQ(RalvedoListModel::fileName(".."), "Svincolati.bvlist");
    std::string accented;
    for (int i = 0; i < 200; ++i) accented += "è";
    const auto cut = RalvedoListModel::fileName(accented);
    EXPECT_LE(cut.size(), 255u);
    // In UTF-8 each "è" takes two bytes, so the 200 of them fill 400. After the 7 bytes of the
    // ending are taken off, an odd rest would mean that the cut went through the middle of a
    // letter.
    EXPECT_EQ((cut.size() - 7) % 2, 0u) << "no character is split";
}

TEST_F(PlayersListScreen, WithoutTheGuideAppThePopupOffersItsDownload) {
    storeReleasedLeague();
    auto screen = open(PlayersListType::released);
    settle();
    ASSERT_TRUE(screen->ralvedoTapRecognizer->tap());
    settle();
    // No scheme was made openable in this test, so the tap must not write the file that the export
    // test finds under this name.
    EXPECT_FALSE(std::filesystem::exists(temporary("Lega Amici.bvlist")));
    auto popup = std::dynamic_pointer_cast<GenericStyleablePopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup) << "the download popup";
    EXPECT_FALSE(std::dynamic_pointer_cast<ui::ActivityViewController>(navigation->presentedViewController()));
}

// Nothing is stored before opening, so the empty state comes from a database without players and
// not from a filter that matches nobody.
TEST_F(PlayersListScreen, TheAllListHasNoExportButtonAndEmptyListsHideTheBar) {
    auto screen = open(PlayersListType::all);
    settle();
    EXPECT_FALSE(screen->ralvedoButton);
    EXPECT_TRUE(screen->filterView->isHidden()) << "no players at all";
    EXPECT_FALSE(screen->emptyView->isHidden());
    EXPECT_EQ(screen->emptyView->label->text(), "players_list.no_players_available");
}

} // namespace
} // namespace drovo::test

namespace drovo::test {
namespace {

TEST_F(PlayersListScreen, PlayersStoredWhileTheListIsOpenAndEmptyShowUp) {
    // The players come with the start-up check; one that failed leaves none until a retry answers.
    auto screen = open(PlayersListType::all);
    settle();
    ASSERT_FALSE(screen->emptyView->isHidden());
    EXPECT_TRUE(shownNames(*screen).empty());

    storePlayers({{.id = 12, .name = "Alfa"}, {.id = 7, .name = "Beta"}});
    // The test neither reopens the list nor asks for a reload, so the open screen has to notice
    // the stored players itself within this wait.
    settle(1);
    EXPECT_EQ(shownNames(*screen), (std::vector<std::string>{"Alfa", "Beta"}));
    EXPECT_TRUE(screen->emptyView->isHidden());
    // The bar was hidden with the empty list and must come back in the same update that hides the
    // empty view.
    EXPECT_FALSE(screen->filterView->isHidden()) << "the filters come with the players";
}

} // namespace
} // namespace drovo::test
