// The calendar's row builders over stored matches: which side shows where,
// the markers by matchday and calculation, points, highlander verdicts,
// battle-royale records and group headers.
#include <gtest/gtest.h>

#include "../CalendarTestSupport.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"
#include "Core/Scenes/Calendar/Model/CalendarCellType.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/Competitions/CalendarGroupPhase.hpp"
#include "Core/Scenes/Shared/Competitions/MatchResultTexts.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

class CalendarRowsTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        // Only these three formats are registered. The tests for other texts expect the key
        // itself, such as "calendar.highlander.eliminated", so adding one of those keys here would
        // change their results.
        fnd::LocalizationTable::main().addTexts({{"competition.battle_royale.record", "%d-%d-%d"},
                                                 {"calendar.group", "Girone %@"},
                                                 {"calendar.header_left_title", "%dª giornata (%dª)"}});
    }
    void TearDown() override {
        // The table is shared between fixtures. The sections tests expect the bare key
        // "calendar.group" and would fail if the format added above stayed behind.
        fnd::LocalizationTable::main().removeAll();
        CalendarTest::TearDown();
    }
    // Builds the row from a match found by its key. Without teamId the home side is on the left;
    // with it, the given team is shown there even if it played away. asMatch asks for the
    // head-to-head form, which matters in a battle royale.
    static CalendarTeamCellViewModel row(const std::string& pk, std::optional<std::int64_t> teamId = std::nullopt,
                                         bool asMatch = false) {
        auto match = storedMatch(pk);
        EXPECT_TRUE(match) << pk;
        return CalendarTeamCellViewModel(*match, false, RealmManager::shared().realm(), asMatch, teamId);
    }
};

TEST_F(CalendarRowsTest, ARestingSideShowsTheOtherTeamAndTheRestMarkerOnly) {
    storeTeam(7, "Rossi FC", "Mario", "rossi.png");
    // A home identifier of -1 marks a side that rests. Team 7 is stored as the away side but moves
    // to the left. The day is the current one and not calculated, yet the "vs" marker stays
    // hidden, and so does the result, although 66 points are stored.
    storeCompetition(1, CompetitionType::calendar, 1, {{1, 5, false, {{"m1", -1, 7, 0, 66}}}});
    TimerManager::shared().setCurrentDay(5);
    auto vm = row("m1");
    EXPECT_EQ(vm.leftTeamName, "Rossi FC");
    EXPECT_EQ(vm.leftPlayerName, "Mario");
    ASSERT_TRUE(vm.leftTeamLogoURL.address);
    EXPECT_NE(vm.leftTeamLogoURL.address->find("rossi.png"), std::string::npos);
    EXPECT_FALSE(vm.restHidden);
    EXPECT_TRUE(vm.rightTeamHidden);
    EXPECT_TRUE(vm.resultHidden);
    EXPECT_TRUE(vm.vsHidden);
    EXPECT_TRUE(vm.calculatorHidden);
}

TEST_F(CalendarRowsTest, MarkersFollowTheMatchdayAndTheCalculation) {
    storeTeam(1, "Uno");
    storeTeam(2, "Due");
    storeCompetition(1, CompetitionType::calendar, 3,
                     {{1, 4, false, {{"past", 1, 2}}}, {2, 5, false, {{"now", 1, 2}}}, {3, 5, true, {{"done", 1, 2}}}});
    TimerManager::shared().setCurrentDay(5);
    struct Case {
        const char* pk;
        bool vsHidden, calculatorHidden, resultHidden;
    };
    // With the current matchday at 5, exactly one marker shows in each case: "vs" for day 5 not
    // calculated yet, the result for day 5 calculated, and the calculator for day 4, which is past
    // but not calculated.
    for (const auto& c : {Case{"now", false, true, true}, Case{"done", true, true, false}, Case{"past", true, false, true}}) {
        SCOPED_TRACE(c.pk);
        auto vm = row(c.pk);
        EXPECT_EQ(vm.vsHidden, c.vsHidden);
        EXPECT_EQ(vm.calculatorHidden, c.calculatorHidden);
        EXPECT_EQ(vm.resultHidden, c.resultHidden);
        EXPECT_TRUE(vm.restHidden);
        EXPECT_FALSE(vm.rightTeamHidden);
        EXPECT_EQ(vm.homeTeamId, 1);
        EXPECT_EQ(vm.awayTeamId, 2);
        EXPECT_EQ(vm.rightTeamName, "Due");
    }
    // The row's matchDay is the competition's own day, 2, and not matchday 5 of the championship
    // on which it is played.
    EXPECT_EQ(row("now").matchDay, 2);
    EXPECT_EQ(row("now").id, "now");
}

TEST_F(CalendarRowsTest, PointsAndGhosts) {
    // The identifier -2 stands for a ghost opponent, tried once on each side. The points pair
    // whole and half values: 72 and 66 must print without a fraction, 72.5 and 66.5 with one.
    storeCompetition(1, CompetitionType::calendar, 1, {{1, 1, true, {{"whole", -2, 3, 72, 66.0}, {"half", 3, -2, 72.5, 66.5}}}});
    auto whole = row("whole");
    EXPECT_EQ(whole.bottomRightResultText, "66");
    EXPECT_EQ(whole.bottomResultText, "72");
    EXPECT_EQ(whole.leftTeamName, "Ghost");
    EXPECT_EQ(whole.leftPlayerName, "");
    EXPECT_EQ(whole.leftTeamLogoURL, CalendarTeamCellViewModel::TeamImage::ghost());
    auto half = row("half");
    EXPECT_EQ(half.bottomRightResultText, "66.5");
    EXPECT_EQ(half.bottomResultText, "72.5");
    EXPECT_EQ(half.rightTeamName, "Ghost");
    EXPECT_EQ(half.rightTeamLogoURL, CalendarTeamCellViewModel::TeamImage::ghost());
    EXPECT_EQ(calendarPointsText(0), "0");
    // The fraction isn't rounded to halves, and the sign is kept.
    EXPECT_EQ(calendarPointsText(-3.25), "-3.25");
}

TEST_F(CalendarRowsTest, OneVersusAllHidesTheLowerTextAndWritesPointsWithG) {
    storeCompetition(1, CompetitionType::oneVersusAll, 1, {{1, 1, true, {{"m", 1, 0, 71.5, 0}}}});
    makeCurrent(1, CompetitionType::oneVersusAll);
    auto vm = row("m");
    EXPECT_TRUE(vm.bottomResultHidden);
    EXPECT_EQ(vm.resultText, "71.5");
    // The same stored match gives a single row or a double one depending only on the competition
    // type passed in. The kind is not taken from the match, nor from the competition that is
    // current.
    EXPECT_EQ(CalendarCellType::make(*storedMatch("m"), CompetitionType::oneVersusAll, false, std::nullopt).kind,
              CalendarCellType::Kind::singleTeam);
    EXPECT_EQ(CalendarCellType::make(*storedMatch("m"), CompetitionType::directClash, false, std::nullopt).kind,
              CalendarCellType::Kind::doubleTeam);
}

TEST_F(CalendarRowsTest, HighlanderOutsideTheCutIsEliminatedInRed) {
    storeCompetition(1, CompetitionType::highlander, 1, {{1, 1, true, {{"m", 1, 0, 60, 0}}}});
    makeCurrent(1, CompetitionType::highlander);
    auto vm = row("m");
    // No text is registered for this key, so the key itself appears, which is enough to show which
    // message was chosen.
    EXPECT_EQ(vm.bottomResultText, "calendar.highlander.eliminated");
    const ui::Color red(255 / 255.0, 107 / 255.0, 101 / 255.0);
    EXPECT_EQ(vm.bottomResultColor, red);
    EXPECT_EQ(vm.resultTextColor, red);
    // The container uses the same red as the texts at 20 percent opacity, so the three colours
    // have to change together.
    EXPECT_EQ(vm.resultContainerColor, ui::Color(255 / 255.0, 107 / 255.0, 101 / 255.0, 0.2));
    EXPECT_EQ(vm.resultText, "60");
}

// Both days hold a match between the same teams, but a record is stored only for team 2 on day 1.
// Every other pairing of day and team must fall back to zeros, and must not borrow that record.
TEST_F(CalendarRowsTest, BattleRoyaleRowsShowTheTeamsRecordOfTheDay) {
    storeTeam(1, "Uno");
    storeTeam(2, "Due");
    storeCompetition(1, CompetitionType::battleRoyale, 2,
                     {{1, 1, true, {{"d1", 1, 2, 70, 60}}}, {2, 2, true, {{"d2", 1, 2, 70, 60}}}});
    makeCurrent(1, CompetitionType::battleRoyale);
    auto record = std::make_shared<RLM_Competizioni_BattleRoyale>();
    record->competitionId = 1;
    auto day = std::make_shared<RLM_Competizioni_BattleRoyale_Giornata>();
    day->leagueDay = 1;
    auto entry = std::make_shared<RLM_Competizioni_BattleRoyale_Giornata_Squadra>();
    entry->id = 2;
    // All three counts differ, so the expected "3-1-2" also proves the order wins, draws, losses.
    // The 10 points differ from the match's 70 and 60 for the same reason.
    entry->wins = 3;
    entry->draws = 1;
    entry->losses = 2;
    entry->points = 10;
    day->teams.append(entry);
    record->days.append(day);
    RealmManager::shared().saveObject(record);

    auto shown = row("d1", 2);
    EXPECT_EQ(shown.leftTeamName, "Due");
    EXPECT_EQ(shown.homeTeamId, 2);
    // The row is about one team, so there is no opponent to give and the away identifier is 0.
    // Team 2 was the away side of the match and now takes the left place.
    EXPECT_EQ(shown.awayTeamId, 0);
    EXPECT_EQ(shown.bottomResultText, "3-1-2");
    EXPECT_EQ(shown.resultText, "10") << "the day's points of the shown team";
    EXPECT_EQ(row("d2", 2).bottomResultText, "0-0-0") << "no entry for that day";
    EXPECT_EQ(row("d1", 1).bottomResultText, "0-0-0") << "no entry for that team";
    // In the head-to-head form the lower text is the home side's match points again, and the
    // record plays no part.
    EXPECT_EQ(row("d1", std::nullopt, true).bottomResultText, "70") << "head to head";
}

TEST_F(CalendarRowsTest, GroupHeadersAndPhases) {
    // The last value of each match is its group code. "q" names a knockout phase and gets no group
    // title, while "B" is an ordinary group and does. The day is the competition's first, played
    // on matchday 3.
    storeCompetition(1, CompetitionType::groups, 1, {{1, 3, true, {{"q", 1, 2, 0, 0, "q"}, {"b", 1, 2, 0, 0, "B"}}}});
    makeCurrent(1, CompetitionType::groups);
    CalendarTeamHeaderCellViewModel knockout(CompetitionType::groups, *storedMatch("q"));
    EXPECT_TRUE(knockout.titleHidden);
    EXPECT_EQ(knockout.title, "");
    EXPECT_EQ(knockout.titleBackgroundColor, ui::Color::white());
    CalendarTeamHeaderCellViewModel group(CompetitionType::groups, *storedMatch("b"));
    EXPECT_FALSE(group.titleHidden);
    EXPECT_EQ(group.title, "Girone B");
    EXPECT_EQ(group.titleBackgroundColor, ui::Color(211 / 255.0, 217 / 255.0, 230 / 255.0));
    // A group code alone is not enough: the same match has no title when the competition isn't
    // played in groups.
    EXPECT_TRUE(CalendarTeamHeaderCellViewModel(CompetitionType::calendar, *storedMatch("b")).titleHidden);

    auto realm = RealmManager::shared().realm();
    auto day = realm->object<RLM_Calendario_Incontri>(odb::PropertyValue(std::string("1_1")));
    ASSERT_TRUE(day);
    CalendarSectionViewModel section(*day);
    EXPECT_EQ(section.leftTitle, "1ª giornata (3ª)");
    EXPECT_EQ(section.rightTitle, "calendar.Q_phase") << "the first match's code, upper-cased";
    EXPECT_EQ(section.seriesDay, 3);
    EXPECT_TRUE(isCalendarDayInRange(*day, 1, 1));
    // The range is about the competition's own day, 1. The championship matchday, 3, does lie
    // between 2 and 5 and must not be what is compared. The call above shows that both ends are
    // included.
    EXPECT_FALSE(isCalendarDayInRange(*day, 2, 5));

    EXPECT_EQ(calendarGroupPhaseFromRaw("S"), CalendarGroupPhase::semifinal);
    // Reading a code is case-sensitive, so a caller holding a lower-case code has to upper-case it
    // first, as the section title does. A plain group letter such as "A" is no phase and gives
    // nothing.
    EXPECT_FALSE(calendarGroupPhaseFromRaw("s"));
    EXPECT_FALSE(calendarGroupPhaseFromRaw("A"));
    EXPECT_EQ(calendarGroupPhaseTitle(CalendarGroupPhase::final), "calendar.T_phase");
    EXPECT_EQ(calendarGroupPhaseTitle(CalendarGroupPhase::standard), "calendar.group_phase");
}

TEST_F(CalendarRowsTest, HidingTheBottomBorderKeepsTheRowKind) {
    storeCompetition(1, CompetitionType::oneVersusAll, 1, {{1, 1, true, {{"m", 1, 0, 71, 0}}}});
    auto single = CalendarCellType::make(*storedMatch("m"), CompetitionType::oneVersusAll, false, std::nullopt);
    auto hidden = single.withBottomBorderHidden();
    EXPECT_EQ(hidden.kind, CalendarCellType::Kind::singleTeam);
    ASSERT_TRUE(hidden.teamViewModel);
    EXPECT_TRUE(hidden.teamViewModel->bottomBorderHidden);
    auto expected = *single.teamViewModel;
    expected.bottomBorderHidden = true;
    // Comparing the whole model shows that the flag is the only thing that changes, whatever
    // fields the model has.
    EXPECT_EQ(*hidden.teamViewModel, expected);
    // A footer has no team row whose border could be hidden, so the call is a programming error
    // that stops a debug build. In a build without assertions this macro just runs the statement
    // and expects no death.
    EXPECT_DEBUG_DEATH(CalendarCellType::footer().withBottomBorderHidden(), "");
}

} // namespace
