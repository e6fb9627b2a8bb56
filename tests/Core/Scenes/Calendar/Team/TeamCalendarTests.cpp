// The calendar page of a team: one section per league day of the current
// competition, not-available and eliminated days, the empty states, and what
// a tap opens.
#include <gtest/gtest.h>

#include "Core/Scenes/Calendar/CalendarBattleRoyaleController.hpp"
#include "Core/Scenes/Calendar/Model/CalendarCellType.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/Scenes/Calendar/Model/CalendarTeamCellViewModel.hpp"
#include "Core/Scenes/Calendar/Team/TeamCalendarController.hpp"
#include "Core/Scenes/Calendar/Team/TeamCalendarViewModel.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailOpening.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTabBarController.hpp"
#include "Core/Scenes/Teams/TeamsTestSupport.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo::test {
namespace {

using TeamCalendarKind = CalendarCellType::Kind;

// Stores teams, a league and a competition, then checks the calendar that comes out of them,
// either read straight from a view model or shown by a page on the navigation stack. The stored
// data has to be in place before the view model is made, because the model is built from the team
// found by its id at that moment. Taps go through the page's table, and the navigation stack then
// tells what they opened.
class TeamCalendarTest : public TeamsTest {
protected:
    // Returns the last list delivered while subscribing. If nothing is delivered the result is an
    // empty vector, the same as for a delivered empty list, so tests of empty states also look at
    // competitionError.
    static std::vector<CalendarSection> sectionsOf(TeamCalendarViewModel& model) {
        std::vector<CalendarSection> out;
        model.data().subscribe([&](const std::vector<CalendarSection>& s) { out = s; });
        return out;
    }
    // The page needs the model to be built and the model refers back to the page, so the link back
    // is set in a second step, before the page is shown.
    std::shared_ptr<TeamCalendarController> openPage(std::int64_t teamId) {
        auto model = std::make_shared<TeamCalendarViewModel>(RLM_Fantasquadre::find(teamId));
        auto page = std::make_shared<TeamCalendarController>(model);
        model->referenceController = page;
        show(page);
        return page;
    }
    // Days 1..count, team 7 at home against 8 in each.
    static std::vector<StoredDay> days(int count, std::int64_t firstWithout = 0) {
        std::vector<StoredDay> out;
        for (int day = 1; day <= count; ++day) {
            // Zero means team 7 plays every day. Otherwise its matches stop at that day: days(6,
            // 5) gives 7 against 8 on days 1 to 4 and 8 against 9 on days 5 and 6, so the later
            // days exist but without team 7.
            const bool plays = firstWithout == 0 || day < firstWithout;
            out.emplace_back(day, day, true,
                             std::vector<StoredMatch>{plays ? StoredMatch("m" + std::to_string(day), 7, 8)
                                                            : StoredMatch("m" + std::to_string(day), 8, 9)});
        }
        return out;
    }
};

TEST_F(TeamCalendarTest, DaysBeyondTheStoredCalendarAreNotAvailable) {
    save(makeTeam(7, "Aquile"));
    save(makeTeam(8, "Lupi"));
    enterLeague(7, 5, {7, 8});
    // The competition counts 38 days but only 10 are stored, so indices 0 to 9 carry a match and
    // 10 to 37 have to be filled in by the view model.
    storeCompetition(5, CompetitionType::calendar, 38, days(10));
    TeamCalendarViewModel model(RLM_Fantasquadre::find(7));
    auto sections = sectionsOf(model);
    ASSERT_EQ(sections.size(), 38u);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(sections[i].items.size(), 1u);
        EXPECT_EQ(sections[i].items[0].kind, TeamCalendarKind::doubleTeam);
    }
    for (int i = 10; i < 38; ++i) {
        // Sections count from 0 and league days from 1: index 10 is day 11, titled "11ª giornata".
        EXPECT_EQ(sections[i].model.leagueDay, i + 1);
        EXPECT_EQ(sections[i].model.leftTitle, std::to_string(i + 1) + "ª giornata");
        ASSERT_EQ(sections[i].items.size(), 1u);
        EXPECT_EQ(sections[i].items[0].kind, TeamCalendarKind::notAvailable);
    }
    // A calendar stored only in part is still a valid one and raises no error.
    EXPECT_FALSE(model.competitionError().value());
}

TEST_F(TeamCalendarTest, ATeamThatLeftACupGetsOneEliminatedDayThenEmptyOnes) {
    save(makeTeam(7, "Aquile"));
    enterLeague(7, 5, {7, 8, 9});
    // Seven days counted, six stored, team 7 gone from day 5 on. Index 3 (day 4) is its last
    // match, index 4 the elimination, index 5 a stored day left empty, and index 6 a day that is
    // not stored at all.
    storeCompetition(5, CompetitionType::directClash, 7, days(6, 5));
    auto page = openPage(7);
    auto table = page->tableView.lock();
    ASSERT_EQ(table->numberOfSections(), 7);
    EXPECT_EQ(cellClasses(*table, 3), (std::vector<std::string>{"CalendarDoubleTeamCell"}));
    EXPECT_EQ(cellClasses(*table, 4), (std::vector<std::string>{"CalendarEliminatedCell"}));
    EXPECT_TRUE(cellClasses(*table, 5).empty());
    EXPECT_EQ(cellClasses(*table, 6), (std::vector<std::string>{"CalendarNotAvailableCell"}));
    // A section without a title has no header view but still a height of 1.1, against 25 for a
    // titled one.
    EXPECT_EQ(page->heightForHeader(*table, 4), std::optional<double>(1.1));
    EXPECT_FALSE(page->viewForHeader(*table, 4)) << "an untitled day";
    EXPECT_EQ(page->heightForHeader(*table, 0), std::optional<double>(25));
    auto header = std::dynamic_pointer_cast<TeamCalendarHeaderView>(page->viewForHeader(*table, 0));
    ASSERT_TRUE(header);
    EXPECT_FALSE(labelText(header->titleLabel).empty());
    EXPECT_EQ(labelText(page->headerCompetitionLabel), "Competition 5");
}

TEST_F(TeamCalendarTest, EmptyStatesTellWhyNothingIsListed) {
    save(makeTeam(7, "Aquile"));
    save(makeTeam(8, "Lupi"));
    // The list given here names team 8 and leaves out team 7, which matters only once the
    // competition itself is stored.
    enterLeague(7, 5, {8});
    // Built before storeCompetition runs, so the error is the missing competition and not the
    // missing team.
    TeamCalendarViewModel noDetail(RLM_Fantasquadre::find(7));
    EXPECT_TRUE(sectionsOf(noDetail).empty());
    EXPECT_EQ(noDetail.competitionError().value(), std::optional<CompetitionError>(CompetitionError::noCompetition));

    // These days do have matches of team 7, yet the page says the team does not take part: the
    // list of teams decides, not the matches.
    storeCompetition(5, CompetitionType::calendar, 3, days(3));
    auto page = openPage(7);
    EXPECT_TRUE(page->tableView.lock()->isHidden());
    EXPECT_FALSE(page->emptyView.lock()->isHidden());
    EXPECT_EQ(labelText(page->emptyView.lock()->label), "La squadra non partecipa a questa competizione");
}

TEST_F(TeamCalendarTest, ANegativeDayCountListsNothing) {
    save(makeTeam(7, "Aquile"));
    enterLeague(7, 5, {7});
    // Two days are stored, but the number of sections follows the competition's own count, and a
    // count below zero gives none, without an error.
    storeCompetition(5, CompetitionType::calendar, -3, days(2));
    TeamCalendarViewModel model(RLM_Fantasquadre::find(7));
    EXPECT_TRUE(sectionsOf(model).empty());
    EXPECT_FALSE(model.competitionError().value());
}

TEST_F(TeamCalendarTest, AMatchOpensItsDetailButARestingOneNothing) {
    save(makeTeam(7, "Aquile"));
    save(makeTeam(8, "Lupi"));
    enterLeague(7, 5, {7, 8});
    // Day 2 has -1 as its away team, which stands for no opponent.
    std::vector<StoredDay> stored = {StoredDay(1, 1, true, {StoredMatch("m1", 7, 8)}),
                                     StoredDay(2, 2, true, {StoredMatch("m2", 7, -1)})};
    storeCompetition(5, CompetitionType::calendar, 2, stored);
    auto page = openPage(7);
    auto table = page->tableView.lock();
    // The resting match in section 1 is tapped first, while the page is still on top. The table
    // accepts the tap, so it is the handling of the selection that opens nothing.
    ASSERT_TRUE(table->tapRow({1, 0}));
    settle();
    EXPECT_EQ(navigation->topViewController(), page) << "one side rests";
    ASSERT_TRUE(table->tapRow({0, 0}));
    settle();
    auto detail = std::dynamic_pointer_cast<MatchDetailTabBarController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->matchIdentifier.matchPK, "m1");
    EXPECT_FALSE(detail->isLive);
    // The open scene holds its coordinator, which holds the stack.
    navigation->popToRootViewController(false);
    settle();
}

TEST_F(TeamCalendarTest, BattleRoyaleRowsOpenTheirDayAndDayZeroNothing) {
    save(makeTeam(7, "Aquile"));
    // The competition type is given both here and in storeCompetition. With it the row shows a
    // single team, although the stored match names 7 and 8.
    enterLeague(7, 5, {7, 8}, CompetitionType::battleRoyale);
    std::vector<StoredDay> stored = {StoredDay(1, 1, true, {StoredMatch("m1", 7, 8)})};
    storeCompetition(5, CompetitionType::battleRoyale, 1, stored);
    auto page = openPage(7);
    auto table = page->tableView.lock();
    EXPECT_EQ(cellClasses(*table, 0), (std::vector<std::string>{"CalendarSingleTeamCell"}));
    ASSERT_TRUE(table->tapRow({0, 0}));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<CalendarBattleRoyaleController>(navigation->topViewController()));
    // Goes back to the page, so that the last check can tell whether something new was pushed over
    // it.
    navigation->popViewController(false);
    settle();

    // The stored days start at 1, so a row of day 0 is made by hand and sent through the relay for
    // selected items. Its home team is filled in, which leaves the day number as the reason
    // nothing opens.
    CalendarTeamCellViewModel dayZero;
    dayZero.matchDay = 0;
    dayZero.homeTeamId = 7;
    page->viewModel->selectedItem().accept(CalendarCellType::singleTeam(dayZero));
    settle();
    EXPECT_EQ(navigation->topViewController(), page);
}

} // namespace
} // namespace drovo::test
