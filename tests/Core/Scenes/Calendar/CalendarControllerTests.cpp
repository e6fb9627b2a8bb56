// The calendar tab as a person sees it, over a real database file and the
// virtual clock: the empty state, days not stored yet, group blocks, the
// user's match first, a battle royale one row per team and its day screen,
// the scroll to the current day once per competition, taps and the index.
#include <gtest/gtest.h>

#include "CalendarScreenTestSupport.hpp"
#include "Core/Scenes/Calendar/CalendarBattleRoyaleController.hpp"
#include "Core/Scenes/Calendar/CalendarController.hpp"
#include "Core/Scenes/Calendar/CalendarViewModel.hpp"
#include "Core/Scenes/Calendar/Cells/CalendarHeaderView.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailOpening.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTabBarController.hpp"
#include "Core/Shell/ShellResources.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TableViewSectionIndex.hpp"
#include "support/ui/UIDriver.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Tests store competitions and pick the league first, then call showCalendar(). table()
// dereferences `calendar`, so it can only be used after that call.
class CalendarControllerTest : public CalendarScreenTest {
protected:
    void SetUp() override {
        CalendarScreenTest::SetUp();
        // The match detail a tap opens draws with the shell's colours.
        registerShellResources();
    }
    // show() makes the controller the root of the navigation stack and settles one virtual second,
    // so the first load, layout and scroll have run by the time this returns.
    void showCalendar() {
        calendar = std::make_shared<CalendarController>();
        show(calendar);
    }
    // The controller exposes its outlets as weak pointers. A test that keeps the result holds the
    // table for the rest of its body.
    std::shared_ptr<ui::TableView> table() const { return calendar->tableView.lock(); }
    std::shared_ptr<ui::ViewController> top() const { return navigation->topViewController(); }

    // Released only when the fixture object is destroyed, which is after the base TearDown has
    // dropped its window and navigation pointers.
    std::shared_ptr<CalendarController> calendar;
};

// Three stored days, which the tests pair with a day count of 5, leaving days 4 and 5 without a
// record. Each entry is league day, Serie A day, calculated flag and matches, so league day 1
// falls on Serie A day 3.
const std::vector<StoredDay> calendarControllerFiveDays = {
    {1, 3, true, {{"d1", 1, 2, 70, 66}}}, {2, 4, true, {{"d2", 1, 2}}}, {3, 5, false, {{"d3", 1, 2}}}};

TEST_F(CalendarControllerTest, NoStoredCompetitionShowsTheEmptyViewUntilOneIsCurrent) {
    makeCurrent(5, CompetitionType::calendar); // a summary without its stored detail
    selectLeague();
    showCalendar();
    auto empty = calendar->emptyView.lock();
    ASSERT_TRUE(empty && table());
    EXPECT_FALSE(empty->isHidden());
    EXPECT_TRUE(table()->isHidden());
    EXPECT_EQ(labelText(empty->label), "Nessuna competizione disponibile");

    // The new id differs from the current 5, so the table can only appear through the switch made
    // by the next call.
    storeCompetition(6, CompetitionType::calendar, 5, calendarControllerFiveDays);
    makeCurrent(6, CompetitionType::calendar);
    settle();
    EXPECT_TRUE(empty->isHidden());
    EXPECT_FALSE(table()->isHidden());
    // The sections follow the competition's day count of 5, not the three days stored.
    EXPECT_EQ(table()->numberOfSections(), 5);
}

// A detail whose download failed, stored by a later refresh: the calendar
// shows it without the competition being chosen again.
TEST_F(CalendarControllerTest, TheCurrentCompetitionsDetailStoredLaterReplacesTheEmptyViewOnTheCurrentDay) {
    makeCurrent(5, CompetitionType::calendar);
    selectLeague();
    TimerManager::shared().setCurrentDay(10); // the 8th league day
    showCalendar();
    auto empty = calendar->emptyView.lock();
    ASSERT_TRUE(empty && table());
    ASSERT_FALSE(empty->isHidden());

    // League day d falls on Serie A day d + 2, so current day 10 is league day 8, which is section
    // 7. Days 1 to 7 are marked calculated.
    std::vector<StoredDay> days;
    for (std::int64_t d = 1; d <= 12; ++d)
        days.push_back({d, d + 2, d < 8, {{"x" + std::to_string(d), 1, 2}, {"y" + std::to_string(d), 3, 4}}});
    // The id is the one already current and makeCurrent() is not called again, so the calendar has
    // to notice the stored detail by itself.
    storeCompetition(5, CompetitionType::calendar, 12, days);
    settle();
    EXPECT_TRUE(empty->isHidden());
    EXPECT_FALSE(table()->isHidden());
    EXPECT_EQ(table()->numberOfSections(), 12);
    // Opened on the current day, as if the detail had been there from the start.
    auto tv = table();
    // The expected offset puts the first row of section 7 at the top, capped at the furthest the
    // table can scroll.
    const double target = std::min(tv->rectForRow({7, 0}).minY(), tv->maximumContentOffset().y);
    // With a target of 0 the next check would pass on a table that never scrolled.
    ASSERT_GT(target, 0);
    EXPECT_DOUBLE_EQ(tv->contentOffset().y, target);
}

TEST_F(CalendarControllerTest, DaysNotStoredYetAreListedAndIndexed) {
    storeCompetition(1, CompetitionType::calendar, 5, calendarControllerFiveDays);
    makeCurrent(1, CompetitionType::calendar);
    selectLeague();
    showCalendar();
    auto tv = table();
    ASSERT_EQ(tv->numberOfSections(), 5);
    // One index title per section, so the days without a record can be jumped to as well.
    EXPECT_EQ(ui::sectionIndexTitles(*tv), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    for (int section : {3, 4})
        EXPECT_EQ(cellClasses(*tv, section), (std::vector<std::string>{"CalendarNotAvailableCell"})) << section;
    // Section 3 is league day 4, which has no record. Its Serie A day is unknown, so the title
    // leaves out the part in brackets that section 0 shows.
    auto header = std::dynamic_pointer_cast<CalendarHeaderView>(tv->headerView(3));
    ASSERT_TRUE(header);
    EXPECT_EQ(labelText(header->titleLabel), "4ª giornata");
    EXPECT_EQ(labelText(header->phaseLabel), "");
    auto stored = std::dynamic_pointer_cast<CalendarHeaderView>(tv->headerView(0));
    ASSERT_TRUE(stored);
    EXPECT_EQ(labelText(stored->titleLabel), "1ª giornata (3ª Serie A)");

    // The first day's block: untitled header, the match, the footer.
    EXPECT_EQ(cellClasses(*tv, 0),
              (std::vector<std::string>{"CalendarHeaderCell", "CalendarDoubleTeamCell", "CalendarFooterCell"}));
    auto match = std::dynamic_pointer_cast<CalendarDoubleTeamCell>(tv->cellForRow({0, 1}));
    ASSERT_TRUE(match);
    // 66 is the away total stored for match d1, read back through the database and the view model.
    EXPECT_EQ(labelText(match->bottomRightPointsLabel), "66");
    EXPECT_TRUE(match->bottomBorder.lock()->isHidden()) << "the last row of its block";

    // The index is drawn down the table's trailing edge, the rows making room for it.
    auto index = tv->sectionIndexView();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->superview(), tv);
    EXPECT_NEAR(index->frame().maxX(), tv->bounds().width(), 0.5);
    EXPECT_LE(match->frame().maxX(), index->frame().minX() + 0.5);
    std::vector<std::string> drawn;
    // Only the buttons among the index's subviews are titles; other subviews are passed over.
    for (const auto& entry : index->subviews())
        if (auto title = std::dynamic_pointer_cast<ui::Button>(entry)) drawn.push_back(title->currentTitle().value_or(""));
    EXPECT_EQ(drawn, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // Tapping its 4th title shows day 4 at the top.
    ASSERT_TRUE(UIDriver(calendar->view()).tap("CalendarController.tableView.sectionIndex.4"));
    settle();
    // The index aims at the top of the whole section, unlike the opening scroll, which aims at a
    // row. The identifier tapped counts from 1, so its 4 is section 3 here.
    EXPECT_DOUBLE_EQ(tv->contentOffset().y, std::min(tv->rectForSection(3).minY(), tv->maximumContentOffset().y));
    // Positions count from 0, so 5 is one past the last of the five titles and must be refused.
    EXPECT_FALSE(ui::chooseSectionIndexTitle(*tv, 5));
}

TEST_F(CalendarControllerTest, AGroupsDayIsOneTitledBlockPerGroupInGroupOrder) {
    storeTeam(1, "Alfa");
    storeTeam(5, "Epsilon");
    // The matches of group B are stored before those of group A, so blocks in storage order would
    // fail the checks below. The zero points are spelled out only to reach the group argument.
    storeCompetition(
        1, CompetitionType::groups, 1,
        {{1, 1, true, {{"b1", 1, 2, 0, 0, "B"}, {"b2", 3, 4, 0, 0, "B"}, {"a1", 5, 6, 0, 0, "A"}, {"a2", 7, 8, 0, 0, "A"}}}});
    makeCurrent(1, CompetitionType::groups);
    selectLeague();
    showCalendar();
    auto tv = table();
    const std::vector<std::string> block{"CalendarHeaderCell", "CalendarDoubleTeamCell", "CalendarDoubleTeamCell",
                                         "CalendarFooterCell"};
    std::vector<std::string> both = block;
    both.insert(both.end(), block.begin(), block.end());
    EXPECT_EQ(cellClasses(*tv, 0), both);
    auto headerA = std::dynamic_pointer_cast<CalendarHeaderCell>(tv->cellForRow({0, 0}));
    // A block is four rows: header, two matches, footer. The second block therefore starts at row
    // 4.
    auto headerB = std::dynamic_pointer_cast<CalendarHeaderCell>(tv->cellForRow({0, 4}));
    ASSERT_TRUE(headerA && headerB);
    EXPECT_EQ(labelText(headerA->headerTitle), "Girone A");
    EXPECT_EQ(labelText(headerB->headerTitle), "Girone B");
    EXPECT_EQ(headerA->innerView.lock()->backgroundColor(), ui::Color(211 / 255.0, 217 / 255.0, 230 / 255.0));
    // Rows 1 and 2 are group A's matches, 5 and 6 group B's. The separator is hidden on the last
    // match of each block, not just on the last of the day.
    for (auto [row, hidden] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {5, false}, {6, true}}) {
        auto cell = std::dynamic_pointer_cast<CalendarDoubleTeamCell>(tv->cellForRow({0, row}));
        ASSERT_TRUE(cell) << row;
        EXPECT_EQ(cell->bottomBorder.lock()->isHidden(), hidden) << row;
    }
    // Epsilon is team 5, the home side of a1, which was stored third. Blocks in storage order
    // would give Alfa, the home side of b1.
    EXPECT_EQ(teamNames(*tv, 0).front(), "Epsilon");
}

// Only the user's match moves; m1 and m2 keep their stored order behind it.
TEST_F(CalendarControllerTest, ADirectClashPutsTheUsersMatchFirst) {
    storeTeam(1, "Alfa");
    storeTeam(3, "Gamma");
    storeTeam(5, "Epsilon");
    storeCompetition(1, CompetitionType::directClash, 1, {{1, 1, true, {{"m1", 1, 2}, {"m2", 3, 4}, {"m3", 5, 6}}}});
    makeCurrent(1, CompetitionType::directClash);
    // Team 6 is the away side of m3, so the lookup must consider both sides of a match. The row
    // still shows the home team, Epsilon, on the left.
    selectLeague(6);
    showCalendar();
    EXPECT_EQ(teamNames(*table(), 0), (std::vector<std::string>{"Epsilon", "Alfa", "Gamma"}));
    EXPECT_EQ(cellClasses(*table(), 0).back(), "CalendarFooterCell");
}

// Three teams make three pairings, and each team plays in two of them. The day must list teams
// rather than matches, and a team's two matches are reached by tapping its row.
TEST_F(CalendarControllerTest, ABattleRoyaleShowsEachTeamOnceAndOpensItsDay) {
    storeTeam(1, "Alfa");
    storeTeam(2, "Beta");
    storeTeam(3, "Gamma");
    storeCompetition(1, CompetitionType::battleRoyale, 1,
                     {{1, 1, true, {{"r12", 1, 2, 60}, {"r13", 1, 3, 50}, {"r23", 2, 3, 70}}}});
    makeCurrent(1, CompetitionType::battleRoyale);
    selectLeague();
    showCalendar();
    auto tv = table();
    EXPECT_EQ(cellClasses(*tv, 0),
              (std::vector<std::string>{"CalendarHeaderCell", "CalendarSingleTeamCell", "CalendarSingleTeamCell",
                                        "CalendarSingleTeamCell", "CalendarFooterCell"}));
    auto names = teamNames(*tv, 0);
    // Sorting leaves the order of the rows out of this check: it asks only that each team appears
    // once.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Alfa", "Beta", "Gamma"}));
    // Each row's record ("0 V - 0 N - 0 P") is read whole: its column is as
    // wide as the text, wider than the result box above it.
    tv->layoutIfNeeded();
    // The header and footer rows fail the cast and are skipped, which leaves the three team rows.
    for (int row = 0; row < tv->numberOfRows(0); ++row)
        if (auto cell = std::dynamic_pointer_cast<CalendarSingleTeamCell>(tv->cellForRow({0, row}))) {
            cell->layoutIfNeeded();
            auto record = cell->bottomResultLabel.lock();
            ASSERT_TRUE(record);
            EXPECT_EQ(labelText(cell->bottomResultLabel), "0 V - 0 N - 0 P");
            // A frame narrower than the text's intrinsic width would cut it short; half a point is
            // allowed for rounding.
            EXPECT_GE(record->frame().width() + 0.5, record->intrinsicContentSize().width) << "row " << row;
            // The two labels may sit in different containers, so the name's trailing edge and the
            // record's leading edge are both converted to the cell's coordinates before they are
            // compared.
            EXPECT_LE(cell->teamLabel.lock()->convert({cell->teamLabel.lock()->bounds().width(), 0}, cell.get()).x,
                      record->convert({0, 0}, cell.get()).x)
                << "the name keeps clear of the record";
        }

    // Team 1's row opens its day: the hidden header, its two matches, the footer.
    int alfa = -1;
    // The row is looked up by name because its position is not fixed by this test. If no row
    // matches, alfa stays -1 and the assertion below stops the test before the tap.
    for (int row = 0; row < tv->numberOfRows(0); ++row)
        if (auto cell = std::dynamic_pointer_cast<CalendarSingleTeamCell>(tv->cellForRow({0, row})))
            if (labelText(cell->teamLabel) == "Alfa") alfa = row;
    ASSERT_GE(alfa, 0);
    ASSERT_TRUE(tv->tapRow({0, alfa}));
    settle();
    auto day = std::dynamic_pointer_cast<CalendarBattleRoyaleController>(top());
    ASSERT_TRUE(day);
    auto dayTable = day->tableView;
    EXPECT_EQ(cellClasses(*dayTable, 0), (std::vector<std::string>{"CalendarHeaderCell", "CalendarDoubleTeamCell",
                                                                   "CalendarDoubleTeamCell", "CalendarFooterCell"}));
    // Alfa is at home in r12 with 60 points and in r13 with 50, so r12 against Beta takes row 1
    // and r13 takes row 2, the row tapped next.
    auto first = std::dynamic_pointer_cast<CalendarDoubleTeamCell>(dayTable->cellForRow({0, 1}));
    ASSERT_TRUE(first);
    EXPECT_EQ(labelText(first->rightTeamName), "Beta") << "higher home points first";

    // A match of the day opens its detail.
    ASSERT_TRUE(dayTable->tapRow({0, 2}));
    settle();
    auto detail = std::dynamic_pointer_cast<MatchDetailTabBarController>(top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->matchIdentifier.matchPK, "r13");
    // From the day screen the detail is opened for one match, so the identifier carries the match
    // key and no team.
    EXPECT_FALSE(detail->matchIdentifier.battleRoyaleTeamId);
    EXPECT_FALSE(detail->isLive);
    // The open scene holds its coordinator, which holds the stack.
    navigation->popToRootViewController(false);
    settle();
}

// Four teams make six pairings but only four team rows. One row per match would give eight rows
// with the header and footer, not six.
TEST_F(CalendarControllerTest, AFourTeamBattleRoyaleDayEndsWithItsFooter) {
    storeCompetition(1, CompetitionType::battleRoyale, 1,
                     {{1, 1, true, {{"a", 1, 2}, {"b", 1, 3}, {"c", 1, 4}, {"d", 2, 3}, {"e", 2, 4}, {"f", 3, 4}}}});
    makeCurrent(1, CompetitionType::battleRoyale);
    selectLeague();
    showCalendar();
    auto classes = cellClasses(*table(), 0);
    ASSERT_EQ(classes.size(), 6u) << "header, four teams, footer";
    EXPECT_EQ(classes.back(), "CalendarFooterCell");
    // Row 0 is the header and rows 1 to 4 are the teams, so row 4 is the last one above the footer
    // and has no separator.
    auto last = std::dynamic_pointer_cast<CalendarSingleTeamCell>(table()->cellForRow({0, 4}));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->bottomBorder.lock()->isHidden());
}

TEST_F(CalendarControllerTest, TapsOpenTheMatchDetailOfPlayedMatchesOnly) {
    // An away id of -1 marks a rest, so team 3 has no opponent and its row has no detail to open.
    // The day count of 2 with one stored day adds the unavailable section 1.
    storeCompetition(1, CompetitionType::calendar, 2, {{1, 1, true, {{"m1", 1, 2}, {"rest", 3, -1}}}});
    makeCurrent(1, CompetitionType::calendar);
    selectLeague();
    showCalendar();
    auto tv = table();
    // header, m1, rest, footer, then the day not stored yet.
    for (ui::IndexPath p : {ui::IndexPath{0, 0}, ui::IndexPath{0, 2}, ui::IndexPath{0, 3}, ui::IndexPath{1, 0}}) {
        // The result of the tap is ignored on purpose: what counts is that the calendar stays on
        // top, whether or not the row accepts the tap.
        tv->tapRow(p);
        settle();
        EXPECT_EQ(top(), calendar) << p.description();
    }
    ASSERT_TRUE(tv->tapRow({0, 1}));
    settle();
    auto detail = std::dynamic_pointer_cast<MatchDetailTabBarController>(top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->matchIdentifier.matchPK, "m1");
    // The open scene holds its coordinator, which holds the stack.
    navigation->popToRootViewController(false);
    settle();
}

TEST_F(CalendarControllerTest, ItScrollsToTheCurrentDayOncePerCompetition) {
    std::vector<StoredDay> days;
    for (std::int64_t d = 1; d <= 12; ++d)
        days.push_back({d, d + 2, d < 8, {{"x" + std::to_string(d), 1, 2}, {"y" + std::to_string(d), 3, 4}}});
    storeCompetition(1, CompetitionType::calendar, 12, days);
    // Both competitions have the same day layout, so a single target offset holds for either of
    // them.
    storeCompetition(2, CompetitionType::calendar, 12, days);
    makeCurrent(1, CompetitionType::calendar);
    selectLeague();
    TimerManager::shared().setCurrentDay(10); // the 8th league day
    showCalendar();
    auto tv = table();
    const double target = std::min(tv->rectForRow({7, 0}).minY(), tv->maximumContentOffset().y);
    ASSERT_GT(target, 0);
    EXPECT_DOUBLE_EQ(tv->contentOffset().y, target);

    // A later change of the stored detail, or another appearance, does not scroll.
    tv->setContentOffset({0, 0}, false);
    // Renaming writes to the stored detail without touching its days. The offset was moved to 0
    // first, so an unwanted second scroll would show as a return to the target.
    auto realm = RealmManager::shared().realm();
    RealmManager::updateFields(
        *realm, [&] { realm->object<RLM_CompetizioniDettaglio>(odb::PropertyValue(std::int64_t{1}))->nome = "Renamed"; });
    // Called directly to act as a second appearance, as when the person comes back to the tab.
    calendar->viewDidAppear(false);
    settle();
    EXPECT_DOUBLE_EQ(tv->contentOffset().y, 0);

    // Switching competition scrolls again, and so does switching back.
    makeCurrent(2, CompetitionType::calendar);
    settle();
    EXPECT_DOUBLE_EQ(tv->contentOffset().y, target);
    // Moved back to the top so that the return to competition 1 has to scroll; otherwise the
    // offset would already equal the target.
    tv->setContentOffset({0, 0}, false);
    makeCurrent(1, CompetitionType::calendar);
    settle();
    EXPECT_DOUBLE_EQ(tv->contentOffset().y, target);
}

// A competition none of whose days is on the current matchday does not
// scroll, and shows its first day, not the offset the other one was left at.
TEST_F(CalendarControllerTest, ACompetitionWithoutTheCurrentDayOpensAtItsFirstDay) {
    // `days` covers Serie A days 3 to 14 and includes the current day 10. `later` covers 21 to 32,
    // so the second competition has no day to scroll to.
    std::vector<StoredDay> days, later;
    for (std::int64_t d = 1; d <= 12; ++d) {
        days.push_back({d, d + 2, d < 8, {{"x" + std::to_string(d), 1, 2}, {"y" + std::to_string(d), 3, 4}}});
        later.push_back({d, d + 20, false, {{"z" + std::to_string(d), 1, 2}, {"w" + std::to_string(d), 3, 4}}});
    }
    storeCompetition(1, CompetitionType::calendar, 12, days);
    storeCompetition(2, CompetitionType::calendar, 12, later);
    makeCurrent(1, CompetitionType::calendar);
    selectLeague();
    TimerManager::shared().setCurrentDay(10);
    showCalendar();
    auto tv = table();
    // The first competition must be left scrolled down, or the check after the switch could pass
    // without any reset.
    ASSERT_GT(tv->contentOffset().y, 0);

    makeCurrent(2, CompetitionType::calendar);
    settle();
    // The resting top of a table is minus its adjusted top inset, which is 0 only when there is no
    // inset.
    EXPECT_DOUBLE_EQ(tv->contentOffset().y, -tv->adjustedContentInset().top);
    // Its own later refreshes keep where the person scrolled to.
    tv->setContentOffset({0, 120}, false);
    auto realm = RealmManager::shared().realm();
    RealmManager::updateFields(
        *realm, [&] { realm->object<RLM_CompetizioniDettaglio>(odb::PropertyValue(std::int64_t{2}))->nome = "Renamed"; });
    settle();
    // 120 is the offset set just before the rename, so a refresh that jumped back to the first day
    // would be seen here.
    EXPECT_DOUBLE_EQ(tv->contentOffset().y, 120);
}

// The view model is driven without a controller, so its outputs can be counted directly.
TEST_F(CalendarControllerTest, NoLeagueSelectedEmitsNothing) {
    storeCompetition(1, CompetitionType::calendar, 5, calendarControllerFiveDays);
    makeCurrent(1, CompetitionType::calendar); // the login's league is not loaded into the context
    // Checks the precondition: a competition is current, but selectLeague() was not called, so the
    // context still has league 0.
    ASSERT_EQ(LeagueInfo::shared().leagueIdentifier(), 0);
    CalendarViewModel model;
    int data = 0, scrolls = 0;
    // Declared after the counters and the model, so it is destroyed before them; the subscriptions
    // capture the counters by reference.
    rx::DisposeBag bag;
    bag.insert(model.data().subscribe([&](const std::vector<CalendarSection>&) { ++data; }));
    bag.insert(model.scrollToIndexPath().drive([&](const ui::IndexPath&) { ++scrolls; }));
    // Sends the signal of an appearing screen by hand, since no controller is there to do it.
    model.viewAppeared().accept(rx::Void{});
    settle();
    EXPECT_EQ(data, 0);
    EXPECT_EQ(scrolls, 0);
    // With no league the empty view stays off and has no message, unlike a league whose current
    // competition has no stored detail.
    EXPECT_EQ(model.emptyViewVisible().value(), (std::pair<bool, std::optional<std::string>>{false, std::nullopt}));
}

TEST_F(CalendarControllerTest, ADeletedCompetitionRecordIsLoggedAndTheCalendarStays) {
    storeCompetition(1, CompetitionType::calendar, 5, calendarControllerFiveDays);
    makeCurrent(1, CompetitionType::calendar);
    selectLeague();
    showCalendar();
    ASSERT_EQ(table()->numberOfSections(), 5);
    auto realm = RealmManager::shared().realm();
    // Only the detail record is removed. The competition stays current in the context, so the view
    // model is still watching the record that disappears.
    ASSERT_TRUE(
        realm->write([&] { realm->remove(realm->object<RLM_CompetizioniDettaglio>(odb::PropertyValue(std::int64_t{1}))); }));
    settle();
    // The last content stays on screen instead of giving way to an empty table.
    EXPECT_EQ(table()->numberOfSections(), 5);
    bool logged = false;
    // One line naming the view model is enough; its wording and the number of lines are left open.
    for (const auto& line : crash->lines()) logged = logged || line.find("CalendarViewModel") != std::string::npos;
    EXPECT_TRUE(logged);
}

} // namespace
