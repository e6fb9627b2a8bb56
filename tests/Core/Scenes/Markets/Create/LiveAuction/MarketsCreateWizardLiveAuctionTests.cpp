// The live auction's pickers driven headlessly: the participants cell's
// counter and error (4 to 14 teams), the manager cell, and the two team lists
// over a navigation stack, which hand their choice to the wizard each time
// they go away.
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuction.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateCellsTestSupport.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/TableView.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using Participants = MarketsCreateParticipantsType;
using Manager = MarketsCreateAuctionManagerType;

// The teams are given out of name order on purpose: ids 3, 1, 2 here become 1, 2, 3 once a list
// sorts them by name. So division()[0], Real Sogno, is the last row of a table.
std::vector<MarketsTeam> division() {
    return {{3, "Real Sogno", "Bianchi", "https://img.example/3.png", false},
            {1, "Atletico Mare", "Rossi", "https://img.example/1.png", false},
            {2, "Dinamo Colle", "Verdi", "https://img.example/2.png", false}};
}

// Builds a choice of count different ids, counting up from "100": some(3) holds "100", "101" and
// "102". None of them is in division(), which is enough for the cell, as it is only given the
// choice. Two calls with the same count compare equal, and the route checks rely on that.
Participants some(std::size_t count) {
    std::set<std::string> ids;
    for (std::size_t i = 0; i < count; ++i) ids.insert(std::to_string(100 + i));
    return Participants::participantsAdded(ids);
}

// Adds a recorder of routes to the base fixture: what a cell asks to open lands in opened, in
// order, while what is handed to the wizard is read from sent. The two are kept apart so that a
// test can show that a tap caused one and not the other.
class MarketsCreateLiveAuctionTest : public MarketsCreateCellsTest {
protected:
    void SetUp() override {
        MarketsCreateCellsTest::SetUp();
        // The expected strings in the tests are these values, so a text changed here must change
        // there too. The keys have to be spelled exactly as the cells and lists look them up,
        // markets.maanger.counter_error included.
        fnd::LocalizationTable::main().addTexts({
            {"markets_wizard.live_auction.participant.title", "Partecipanti"},
            {"markets.participant.counter_error", "Da 4 a 14 partecipanti"},
            {"markets_wizard.live_auction.manager.title", "Banditore"},
            {"markets_wizard.live_auction.manager.button_title", "Scegli il banditore"},
            {"markets.maanger.counter_error", "Scegli un banditore"},
            {"markets_wizard.live_auction.auction_manager.title", "Banditore dell'asta"},
        });
        // The callback holds a bare pointer to the fixture and writes into opened, so it must not
        // outlive the test object.
        routeSubscription = routes.asObservable().subscribe([this](const MarketsCreateWizardRoute& r) { opened.push_back(r); });
    }
    void TearDown() override {
        // Ended before the base tear-down, so no route emitted during it can still reach opened.
        routeSubscription.dispose();
        MarketsCreateCellsTest::TearDown();
    }
    // A navigation stack with `screen` pushed over a first screen.
    std::shared_ptr<ui::NavigationController> push(const std::shared_ptr<ui::ViewController>& screen) {
        // An empty first screen lies underneath, so a later pop has somewhere to return to and the
        // pushed list really goes away.
        auto navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window->setRootViewController(navigation);
        navigation->pushViewController(screen, false);
        // Runs the work queued by the push, so the caller gets a settled screen and can read its
        // rows at once.
        dispatch::TestMode::runUntilIdle();
        return navigation;
    }
    // Reads the team names of section 0 from top to bottom. A row whose cell is absent or of
    // another type gives "?", which keeps the row count right and makes the comparison fail with a
    // visible mark.
    static std::vector<std::string> names(ui::TableView& table) {
        std::vector<std::string> out;
        for (int row = 0; row < table.numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<MarketsCreateWizardTeamsListCell>(table.cellForRow({0, row}));
            out.push_back(cell ? cell->teamNameLabel.lock()->text().value_or("") : "?");
        }
        return out;
    }
    // The title the bar draws over the screen on top ("" for none).
    static std::string barTitle(ui::NavigationBar& bar) {
        // The layout pass comes first, so the item views read below match the screen now on top.
        bar.layoutIfNeeded();
        for (const auto& view : bar.itemViews()) {
            auto item = std::dynamic_pointer_cast<ui::NavigationBarItemView>(view);
            // A title that exists but is hidden is passed over, so a bar that has a title without
            // showing it reads as "".
            if (item && item->kind() == ui::NavigationBarItemView::Kind::title && !item->isHidden()) return item->text();
        }
        return "";
    }
    // The check marks in the same row order as names(). A row without the expected cell counts as
    // unchecked, so an all-false result proves little unless names() has been compared first.
    static std::vector<bool> checks(ui::TableView& table) {
        std::vector<bool> out;
        for (int row = 0; row < table.numberOfRows(0); ++row) {
            auto cell = std::dynamic_pointer_cast<MarketsCreateWizardTeamsListCell>(table.cellForRow({0, row}));
            out.push_back(cell && cell->checkBoxButton.lock()->isChecked());
        }
        return out;
    }
    // A person's tap on the row showing `text`, wherever it is in the window.
    void tapOn(const std::string& text) {
        // The screen is laid out again before the next touch, as on a device.
        window->layoutIfNeeded();
        auto shown = driver().findByText(text);
        // A fatal assertion inside a helper leaves only the helper: the test goes on after a
        // missed tap, and its next checks may fail as a result. The first failure, with the dump,
        // is the one to read.
        ASSERT_TRUE(shown) << text << "\n" << driver().dump();
        // The centre is worked out in the view's own coordinates and then converted: a label of
        // 200 by 20 is tapped at its (100, 10). The touch is given as a point in the window and
        // not as a view, so it depends on what lies at that point.
        const auto size = shown->bounds().size;
        ASSERT_TRUE(driver().tapAt(shown->convertToWindow({size.width / 2, size.height / 2})));
    }
    MarketsCreateWizardRouteRelay routes;
    std::vector<MarketsCreateWizardRoute> opened;
    rx::Disposable routeSubscription;
};

} // namespace

TEST_F(MarketsCreateLiveAuctionTest, TheParticipantsCellCountsTheChoiceAndFlagsItOutsideFourToFourteen) {
    auto cell = show(std::make_shared<MarketsCreateWizardParticipantsCell>());
    // One cell goes through all the counts, with a reuse before each as in a scrolling table, so
    // the error left by 3 teams has to be gone at 4. The last argument is false: the flag must
    // come from the count alone, before the page shows errors.
    const auto counted = [&](std::size_t count) {
        cell->prepareForReuse();
        cell->configure(MarketsCreateWizardParticipantsCellViewModel::make(some(count), routes, relay, "A", false));
    };
    // True only when the error label is visible and the border has the error colour. A false
    // result therefore means that at least one of the two is absent, not that both are.
    const auto flagged = [&] {
        return !cell->errorLabel.lock()->isHidden() && cell->containerView.lock()->layer().borderColor == assetColor("error");
    };
    // Read before the first configure, so the title may not depend on a view model.
    EXPECT_EQ(driver().text("MarketsCreateWizardParticipantsCell.participantsTitle"), "Partecipanti");
    // Each limit is tried on both sides: 3 and 15 are flagged, 4 and 14 are not, so an off-by-one
    // at either end fails.
    for (auto [count, wrong] : std::vector<std::pair<std::size_t, bool>>{{3, true}, {4, false}, {14, false}, {15, true}}) {
        counted(count);
        EXPECT_FALSE(cell->participantCounterContainer.lock()->isHidden()) << count;
        EXPECT_EQ(driver().text("MarketsCreateWizardParticipantsCell.counterLabel"), std::to_string(count));
        EXPECT_EQ(flagged(), wrong) << count << " teams";
    }
    EXPECT_EQ(driver().text("MarketsCreateWizardParticipantsCell.errorLabel"), "Da 4 a 14 partecipanti");

    // No choice yet: no counter; the error only once the page shows errors.
    cell->prepareForReuse();
    cell->configure(
        MarketsCreateWizardParticipantsCellViewModel::make(Participants::noParticipants(), routes, relay, "A", false));
    EXPECT_TRUE(cell->participantCounterContainer.lock()->isHidden());
    EXPECT_FALSE(flagged());
    cell->prepareForReuse();
    // The same empty choice as before with only the last argument changed, which shows that this
    // argument alone turns the error on.
    cell->configure(MarketsCreateWizardParticipantsCellViewModel::make(Participants::noParticipants(), routes, relay, "A", true));
    EXPECT_TRUE(flagged());

    // The button opens the list of the cell's division with its current choice.
    cell->prepareForReuse();
    cell->configure(MarketsCreateWizardParticipantsCellViewModel::make(some(5), routes, relay, "B", false));
    // The cell has been configured seven times by now. A tap handler left over from an earlier
    // round would add its own route, and the count below would be more than one.
    ASSERT_TRUE(driver().tap("MarketsCreateWizardParticipantsCell.participantButton"));
    ASSERT_EQ(opened.size(), 1u) << "one tap, one route, after reuse too";
    EXPECT_EQ(opened[0].kind, MarketsCreateWizardRoute::Kind::participantsSelection);
    EXPECT_EQ(opened[0].participants, some(5));
    EXPECT_EQ(opened[0].division, "B");
    // Opening the list is not a choice, so the wizard has received nothing.
    EXPECT_TRUE(sent.empty());

    // A reload may configure a shown cell again with no reuse in between: still one route per tap, the latest choice's.
    cell->configure(MarketsCreateWizardParticipantsCellViewModel::make(some(6), routes, relay, "C", false));
    // If the handler for some(6) were still attached, this tap would send its route as well, and
    // opened would hold more than two entries.
    cell->configure(MarketsCreateWizardParticipantsCellViewModel::make(some(7), routes, relay, "C", false));
    ASSERT_TRUE(driver().tap("MarketsCreateWizardParticipantsCell.participantButton"));
    ASSERT_EQ(opened.size(), 2u) << "configured twice, one tap opens the list once";
    EXPECT_EQ(opened[1].participants, some(7));
}

TEST_F(MarketsCreateLiveAuctionTest, TheParticipantsListSortsByNameTogglesRowsAndCommitsEachTimeItGoesAway) {
    // The first list of teams is the current choice and the second is what is offered. Real Sogno
    // starts out chosen, so the check is expected on the third row.
    auto model = std::make_shared<MarketsCreateWizardParticipantsListViewModel>(relay, std::vector<MarketsTeam>{division()[0]},
                                                                                division());
    auto list = std::make_shared<MarketsCreateWizardParticipantsListController>(model);
    auto navigation = push(list);
    EXPECT_EQ(barTitle(*navigation->navigationBar()), "Partecipanti");
    EXPECT_EQ(list->navigationItem().largeTitleDisplayMode, ui::NavigationItem::LargeTitleDisplayMode::never);
    auto table = list->tableView.lock();
    EXPECT_EQ(table->contentInset.top, 8);
    EXPECT_EQ(table->contentInset.bottom, 8);
    ASSERT_EQ(names(*table), (std::vector<std::string>{"Atletico Mare", "Dinamo Colle", "Real Sogno"}));
    EXPECT_EQ(checks(*table), (std::vector<bool>{false, false, true}));
    UIDriver screen(list->view());
    // Every row has a label under this name; the one read is in the first row, where Rossi coaches
    // Atletico Mare.
    EXPECT_EQ(screen.text("MarketsCreateWizardParticipantsListCell.coachNameLabel"), "Rossi");

    // The choice starts as {3}. This tap adds 1, the next one removes 3, and the tap on Verdi adds
    // 2, which leaves {1, 2}.
    tapOn("Atletico Mare");
    tapOn("Real Sogno");
    EXPECT_EQ(checks(*table), (std::vector<bool>{true, false, false}));
    // A coach's name is tapped this time, which must toggle the row just as the team's name does.
    tapOn("Verdi");
    EXPECT_EQ(checks(*table), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(sent.empty()) << "nothing reaches the wizard while the list shows";

    navigation->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first.kind(), MarketWizardCreateDataAction::Kind::addParticipants);
    // The teams' numeric ids travel as strings in the choice, and since they form a set the order
    // of the taps does not matter.
    EXPECT_EQ(*sent[0].first.payload<Participants>(), Participants::participantsAdded({"1", "2"}));
    EXPECT_EQ(sent[0].second->itemType(), MarketsCreateWizardPageItemType::participants);

    // Emptied and left again: an empty choice, still a choice.
    navigation->pushViewController(list, false);
    dispatch::TestMode::runUntilIdle();
    // The same controller and model are back on the stack with {1, 2} still chosen, so tapping
    // these two rows unchecks them and leaves the set empty.
    tapOn("Atletico Mare");
    tapOn("Dinamo Colle");
    navigation->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(sent.size(), 2u);
    // The expected value is an added set with nothing in it, not noParticipants(), which stands
    // for no choice made yet.
    EXPECT_EQ(*sent[1].first.payload<Participants>(), Participants::participantsAdded({}));
}

TEST_F(MarketsCreateLiveAuctionTest, TheManagerCellShowsTheChosenTeamOrAsksForOne) {
    auto cell = show(std::make_shared<MarketsCreateWizardAuctionManagerCell>());
    // The fields go in by position: relay, routes, the manager's choice, the name to show, the
    // division and whether errors show. The relay comes before the routes here, while the
    // participants' make() takes the routes first.
    cell->configure({relay, routes, Manager::noManager(), std::nullopt, "A", false});
    EXPECT_EQ(driver().text("MarketsCreateWizardAuctionManagerCell.cellTitle"), "Banditore");
    EXPECT_EQ(driver().text("MarketsCreateWizardAuctionManagerCell.selectManagerLabel"), "Scegli il banditore");
    EXPECT_TRUE(cell->errorLabel.lock()->isHidden());

    cell->prepareForReuse();
    cell->configure({relay, routes, Manager::noManager(), std::nullopt, "A", true});
    EXPECT_FALSE(cell->errorLabel.lock()->isHidden());
    EXPECT_EQ(driver().text("MarketsCreateWizardAuctionManagerCell.errorLabel"), "Scegli un banditore");
    EXPECT_EQ(cell->containerView.lock()->layer().borderColor, assetColor("error"));

    cell->prepareForReuse();
    // Errors are still switched on, yet a chosen manager leaves nothing to flag. The previous
    // round painted the border, so the clear colour below also proves that the error look is
    // undone.
    cell->configure({relay, routes, Manager::managerAdded(2), std::string("Dinamo Colle"), "C", true});
    EXPECT_EQ(driver().text("MarketsCreateWizardAuctionManagerCell.selectManagerLabel"), "Dinamo Colle");
    EXPECT_TRUE(cell->errorLabel.lock()->isHidden());
    EXPECT_EQ(cell->containerView.lock()->layer().borderColor, ui::Color::clear());
    ASSERT_TRUE(driver().tap("MarketsCreateWizardAuctionManagerCell.auctionManagerButton"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, MarketsCreateWizardRoute::Kind::managerSelection);
    EXPECT_EQ(opened[0].manager, Manager::managerAdded(2));
    EXPECT_EQ(opened[0].division, "C");

    // Configured again with no reuse in between (a reload): one route per tap, the latest manager's.
    cell->configure({relay, routes, Manager::managerAdded(3), std::string("Borgo"), "C", true});
    // Managers 3 and 4 are set one after the other; the single tap must carry 4 and must not also
    // send 3.
    cell->configure({relay, routes, Manager::managerAdded(4), std::string("Riva"), "C", true});
    ASSERT_TRUE(driver().tap("MarketsCreateWizardAuctionManagerCell.auctionManagerButton"));
    ASSERT_EQ(opened.size(), 2u) << "configured twice, one tap opens the list once";
    EXPECT_EQ(opened[1].manager, Manager::managerAdded(4));
}

TEST_F(MarketsCreateLiveAuctionTest, TheManagerListKeepsOneTeamASecondTapClearsItAndLeavingCommits) {
    auto model = std::make_shared<MarketsCreateWizardAuctionManagerListViewModel>(relay, std::nullopt, division());
    auto list = std::make_shared<MarketsCreateWizardAuctionManagerListController>(model);
    auto navigation = push(list);
    auto table = list->tableView.lock();
    ASSERT_EQ(names(*table), (std::vector<std::string>{"Atletico Mare", "Dinamo Colle", "Real Sogno"}));
    EXPECT_EQ(checks(*table), (std::vector<bool>{false, false, false}));
    tapOn("Atletico Mare");
    EXPECT_EQ(checks(*table), (std::vector<bool>{true, false, false}));
    // Choosing another row moves the check instead of adding one, unlike the participants' list,
    // where rows toggle independently.
    tapOn("Real Sogno");
    EXPECT_EQ(checks(*table), (std::vector<bool>{false, false, true})) << "one manager at a time";
    tapOn("Real Sogno");
    EXPECT_EQ(checks(*table), (std::vector<bool>{false, false, false})) << "a second tap clears";
    EXPECT_TRUE(sent.empty());
    navigation->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first.kind(), MarketWizardCreateDataAction::Kind::addManager);
    // Leaving with nothing chosen still sends an action, and its payload is noManager(), so a
    // manager picked earlier can be cleared in the wizard.
    EXPECT_EQ(*sent[0].first.payload<Manager>(), Manager::noManager());
    EXPECT_EQ(sent[0].second->itemType(), MarketsCreateWizardPageItemType::auctionManager);

    // A chosen manager outside the offered teams shows no check and is kept until changed.
    MarketsTeam elsewhere{9, "Sporting Lago", "Neri", "", false};
    auto kept = std::make_shared<MarketsCreateWizardAuctionManagerListViewModel>(relay, elsewhere, division());
    // Committed directly, with no screen involved, to show that the model holds on to id 9
    // although no offered team has it.
    kept->commitSelection();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*sent[1].first.payload<Manager>(), Manager::managerAdded(9));
    auto second = std::make_shared<MarketsCreateWizardAuctionManagerListController>(kept);
    // The new stack replaces the old one in the window. The first list was already popped and has
    // committed, so the next entry in sent can only come from the second list.
    navigation = push(second);
    table = second->tableView.lock();
    EXPECT_EQ(checks(*table), (std::vector<bool>{false, false, false}));
    // Picking an offered team replaces the outside one: the commit on leaving carries 2 and no
    // longer 9.
    tapOn("Dinamo Colle");
    navigation->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(*sent[2].first.payload<Manager>(), Manager::managerAdded(2));
}

// Over a stack whose bar is hidden and see-through with white controls (a
// tablet's markets and wizard), each list shows a bar a person can see with
// its title and its way back, and going back hides it again for the wizard.
TEST_F(MarketsCreateLiveAuctionTest, OverAHiddenSeeThroughBarTheListsShowTheirBarTitleAndTheWayBack) {
    drawAsTheProgram();
    window->setFrame({0, 0, 834, 1112});
    // Both models write to the same relay, which is why the total is checked once, after the loop.
    const std::vector<std::pair<std::shared_ptr<ui::ViewController>, std::string>> lists{
        {std::make_shared<MarketsCreateWizardParticipantsListController>(
             std::make_shared<MarketsCreateWizardParticipantsListViewModel>(relay, std::vector<MarketsTeam>{}, division())),
         "Partecipanti"},
        {std::make_shared<MarketsCreateWizardAuctionManagerListController>(
             std::make_shared<MarketsCreateWizardAuctionManagerListViewModel>(relay, std::nullopt, division())),
         "Banditore dell'asta"}};
    for (const auto& [list, title] : lists) {
        SCOPED_TRACE(list->className());
        auto wizard = std::make_shared<ui::ViewController>();
        // The title differs from both lists' titles, so a bar still showing the previous screen's
        // title would fail the comparison.
        wizard->setTitle("Asta");
        auto navigation = std::make_shared<ui::NavigationController>(wizard);
        auto& bar = navigation->navigationBar();
        ui::BarAppearance clear;
        clear.background = ui::BarAppearance::Background::transparent;
        bar->standardAppearance = clear;
        // All three looks are made transparent, so whichever one the bar would pick is
        // see-through, and an opaque bar can only be due to the pushed list.
        bar->scrollEdgeAppearance = bar->compactAppearance = clear;
        bar->setTintColor(ui::Color::white());
        navigation->setNavigationBarHidden(true, false);
        window->setRootViewController(navigation);
        dispatch::TestMode::runUntilIdle();

        navigation->pushViewController(list, false);
        dispatch::TestMode::runUntilIdle();
        ASSERT_FALSE(navigation->isNavigationBarHidden());
        EXPECT_EQ(bar->currentAppearance().background, ui::BarAppearance::Background::opaque);
        EXPECT_EQ(barTitle(*bar), title) << "the list says what it lists";
        EXPECT_EQ(lookFaults(), std::vector<std::string>{}) << "the white back control on a bar that draws nothing";
        // currentAppearance() is what the bar draws now, while standardAppearance belongs to the
        // stack. The list must change the first without overwriting the second, or the wizard
        // would get an opaque bar back.
        EXPECT_EQ(bar->standardAppearance.background, ui::BarAppearance::Background::transparent)
            << "the stack's own look is kept";

        // Goes back through the window's own back action instead of popping the stack by hand, and
        // requires that it found something to go back from.
        ASSERT_TRUE(ui::goBack(*window, false));
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(navigation->topViewController(), wizard);
        EXPECT_TRUE(navigation->isNavigationBarHidden());
        window->setRootViewController(nullptr);
    }
    // No row was tapped in either list, so an untouched, empty choice is committed too: one action
    // for each list.
    EXPECT_EQ(sent.size(), 2u) << "each list hands its choice over on the way back";
}

// At a phone's width and a tablet's: the cells' boxes span the wizard's row
// within its margins, the rows' check boxes keep to the trailing margin, a
// long team name wraps in a taller row, and nothing is cut or overlapped.
TEST_F(MarketsCreateLiveAuctionTest, TheCellsAndTheTeamsFollowTheScreensWidthWithEveryTextWhole) {
    drawAsTheProgram();
    auto teams = division();
    // The long name still sorts last, since P comes after A and D, so the team stays in row 2,
    // where it is measured below.
    teams[0].name = "Polisportiva Dilettantistica Real Sogno di Borgo San Giovanni in Persiceto";
    for (const double width : {390.0, 834.0}) {
        SCOPED_TRACE(width);
        window->setFrame({0, 0, width, 900});
        auto participants = show(std::make_shared<MarketsCreateWizardParticipantsCell>(), width);
        // Three teams are too few and the manager is missing, so both cells show their error text
        // and the layout is checked with it in place.
        participants->configure(MarketsCreateWizardParticipantsCellViewModel::make(some(3), routes, relay, "A", true));
        auto manager = show(std::make_shared<MarketsCreateWizardAuctionManagerCell>(), width);
        manager->configure({relay, routes, Manager::noManager(), std::nullopt, "A", true});
        // Both cells are in the window together, so the second is moved down to 200 to keep clear
        // of the first. Its height is the smallest that fits its content at the fixed width.
        manager->setFrame(
            {0, 200, width,
             manager->systemLayoutSizeFitting({width, 0}, ui::LayoutPriority::required, ui::LayoutPriority::fittingSizeLevel)
                 .height});
        for (const auto& box : {participants->containerView.lock(), manager->containerView.lock()}) {
            EXPECT_NEAR(inWindow(*box).minX(), 16, 1);
            // With 16 points on each side, the box is 358 wide at 390 and 802 wide at 834, within
            // one point.
            EXPECT_NEAR(inWindow(*box).width(), width - 32, 1);
            EXPECT_GE(box->frame().height(), 52);
        }
        EXPECT_EQ(lookFaults(), std::vector<std::string>{});
        // Taken out before the list is shown, so that they cannot count in the second look check.
        participants->removeFromSuperview();
        manager->removeFromSuperview();

        auto model = std::make_shared<MarketsCreateWizardParticipantsListViewModel>(relay, std::vector<MarketsTeam>{}, teams);
        auto list = std::make_shared<MarketsCreateWizardParticipantsListController>(model);
        auto navigation = push(list);
        window->layoutIfNeeded();
        auto table = list->tableView.lock();
        ASSERT_EQ(names(*table).back(), teams[0].name);
        auto plain = std::dynamic_pointer_cast<MarketsCreateWizardTeamsListCell>(table->cellForRow({0, 0}));
        auto wrapped = std::dynamic_pointer_cast<MarketsCreateWizardTeamsListCell>(table->cellForRow({0, 2}));
        EXPECT_EQ(plain->frame().height(), 72);
        // Only the narrow width has to wrap the name. On the wide one it may fit on a single line,
        // so nothing is claimed about that row's height.
        if (width < 500) {
            EXPECT_GT(wrapped->frame().height(), 72) << "the long name on more lines";
        }
        // The trailing edge of the check box is expected at 374 for a width of 390 and at 818 for
        // 834, in the tall row as well as the plain one.
        for (const auto& row : {plain, wrapped}) EXPECT_NEAR(inWindow(*row->checkBoxButton.lock()).maxX(), width - 16, 1);
        EXPECT_EQ(lookFaults(), std::vector<std::string>{});
        navigation->popViewController(false);
        dispatch::TestMode::runUntilIdle();
        // Empties the window, so the next width starts without the previous stack behind its
        // cells.
        window->setRootViewController(nullptr);
    }
}
