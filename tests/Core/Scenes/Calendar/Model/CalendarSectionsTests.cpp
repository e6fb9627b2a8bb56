// The calendar's day sections over a real database file: days not stored
// yet, group blocks, the user's match first, one row per team in a battle
// royale, and the footer closing every block.
#include <gtest/gtest.h>

#include "../CalendarTestSupport.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSections.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using Kind = CalendarCellType::Kind;

class CalendarSectionsTest : public CalendarTest {
protected:
    // Reads the competition's detail from storage, so the sections come from what was really
    // saved. A missing detail fails the test and gives an empty list, which is why some tests use
    // at(0): it throws where [] would read past the end.
    static std::vector<CalendarSection> sectionsOf(std::int64_t id) {
        auto realm = RealmManager::shared().realm();
        auto detail = realm->object<RLM_CompetizioniDettaglio>(odb::PropertyValue(id));
        EXPECT_TRUE(detail);
        return detail ? makeCalendarSections(*detail) : std::vector<CalendarSection>{};
    }
    static std::vector<Kind> kinds(const CalendarSection& section) {
        std::vector<Kind> out;
        for (const auto& row : section.items) out.push_back(row.kind);
        return out;
    }
    // The shown left team of each team row, in order.
    static std::vector<std::int64_t> teams(const CalendarSection& section) {
        // Headers and footers carry no team model and are skipped. In a battle royale row
        // homeTeamId is the team shown, not the home side of the match.
        std::vector<std::int64_t> out;
        for (const auto& row : section.items)
            if (row.teamViewModel) out.push_back(row.teamViewModel->homeTeamId);
        return out;
    }
};

TEST_F(CalendarSectionsTest, DaysNotStoredYetAreNotAvailable) {
    // The competition has five days but only three are stored. Sections 3 and 4 stand for days 4
    // and 5 and have to be made from the count alone, so their championship matchday is -1 and
    // their right title empty.
    storeCompetition(1, CompetitionType::calendar, 5,
                     {{1, 3, true, {{"a", 1, 2}}}, {2, 4, true, {{"b", 1, 2}}}, {3, 5, false, {{"c", 1, 2}}}});
    auto sections = sectionsOf(1);
    ASSERT_EQ(sections.size(), 5u);
    EXPECT_EQ(sections[2].model.seriesDay, 5);
    for (std::size_t i : {3u, 4u}) {
        EXPECT_EQ(sections[i].model.leagueDay, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(sections[i].model.seriesDay, -1);
        EXPECT_EQ(sections[i].model.rightTitle, "");
        EXPECT_EQ(kinds(sections[i]), (std::vector<Kind>{Kind::notAvailable}));
    }
    // The final false stores the competition with no calendar at all, and each of its two days
    // still gets a section.
    storeCompetition(2, CompetitionType::calendar, 2, {}, false);
    EXPECT_EQ(kinds(sectionsOf(2)[1]), (std::vector<Kind>{Kind::notAvailable})) << "no calendar at all";
    // The number of sections follows the competition's number of days, not the stored ones: with 0
    // days the single stored day gives none.
    storeCompetition(3, CompetitionType::calendar, 0, {{1, 3, true, {{"z", 1, 2}}}});
    EXPECT_TRUE(sectionsOf(3).empty());
}

TEST_F(CalendarSectionsTest, GroupDayOpensAndClosesABlockPerGroup) {
    // Group B is stored before group A, yet A must come out first. Inside a group the matches keep
    // their stored order. Two groups of two matches give eight rows: a header, two matches and a
    // footer, twice.
    storeCompetition(
        1, CompetitionType::groups, 1,
        {{1, 1, true, {{"b1", 1, 2, 0, 0, "B"}, {"b2", 3, 4, 0, 0, "B"}, {"a1", 5, 6, 0, 0, "A"}, {"a2", 7, 8, 0, 0, "A"}}}});
    makeCurrent(1, CompetitionType::groups);
    auto section = sectionsOf(1).at(0);
    EXPECT_EQ(kinds(section), (std::vector<Kind>{Kind::header, Kind::doubleTeam, Kind::doubleTeam, Kind::footer, Kind::header,
                                                 Kind::doubleTeam, Kind::doubleTeam, Kind::footer}));
    EXPECT_EQ(section.items[0].headerViewModel->title, "calendar.group");
    EXPECT_EQ(section.items[1].teamViewModel->id, "a1");
    EXPECT_FALSE(section.items[1].teamViewModel->bottomBorderHidden);
    // The last match of each block, rows 2 and 6 here, drops its bottom border because the footer
    // comes right below it.
    EXPECT_TRUE(section.items[2].teamViewModel->bottomBorderHidden);
    EXPECT_EQ(section.items[5].teamViewModel->id, "b1");
    EXPECT_TRUE(section.items[6].teamViewModel->bottomBorderHidden);
}

TEST_F(CalendarSectionsTest, DirectClashPutsTheUsersMatchFirst) {
    // The user's team 5 is the away side of the third match, so the search has to look at both
    // sides. Only m3 moves; m1, m2 and m4 keep their order behind it.
    storeCompetition(1, CompetitionType::directClash, 1,
                     {{1, 1, true, {{"m1", 1, 2}, {"m2", 3, 4}, {"m3", 9, 5}, {"m4", 6, 7}}}});
    LeagueInfo::shared().setTeamIdentifier(5);
    // Setting the team may leave work queued, so it is drained before the sections are built from
    // the new identifier.
    dispatch::TestMode::runUntilIdle();
    auto section = sectionsOf(1).at(0);
    std::vector<std::string> ids;
    for (const auto& row : section.items)
        if (row.teamViewModel) ids.push_back(row.teamViewModel->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"m3", "m1", "m2", "m4"}));
    EXPECT_EQ(kinds(section).front(), Kind::header);
    EXPECT_TRUE(section.items.front().headerViewModel->titleHidden);
    EXPECT_EQ(kinds(section).back(), Kind::footer);
    EXPECT_EQ(section.items.size(), 6u) << "one block";
}

TEST_F(CalendarSectionsTest, BattleRoyaleShowsEachTeamOnceAndEndsWithItsFooter) {
    // Each team meets every other, so a team is in several matches but must give one row. On day 1
    // three matches give three teams. On day 2 team 4 is never the home side and still has to
    // appear.
    storeCompetition(
        1, CompetitionType::battleRoyale, 2,
        {{1, 1, true, {{"12", 1, 2, 70}, {"13", 1, 3, 70}, {"23", 2, 3, 60}}},
         {2,
          2,
          true,
          {{"x12", 1, 2, 50}, {"x13", 1, 3, 50}, {"x14", 1, 4, 50}, {"x23", 2, 3, 80}, {"x24", 2, 4, 80}, {"x34", 3, 4, 65}}}});
    makeCurrent(1, CompetitionType::battleRoyale);
    auto sections = sectionsOf(1);
    EXPECT_EQ(teams(sections[0]), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(kinds(sections[0]),
              (std::vector<Kind>{Kind::header, Kind::singleTeam, Kind::singleTeam, Kind::singleTeam, Kind::footer}));
    // Four teams: six matches stored, four rows, and the block still closes.
    EXPECT_EQ(teams(sections[1]), (std::vector<std::int64_t>{2, 3, 4, 1}));
    EXPECT_EQ(kinds(sections[1]).size(), 6u);
    EXPECT_EQ(kinds(sections[1]).back(), Kind::footer);
    // The header is row 0 and the four teams are rows 1 to 4, so row 4 is the last one before the
    // footer.
    EXPECT_TRUE(sections[1].items[4].teamViewModel->bottomBorderHidden);
}

TEST_F(CalendarSectionsTest, OneTableDaysSortByHomePointsKeepingTies) {
    // The lowest score is stored first and the highest last, so stored order cannot pass for
    // sorted. The two teams on 70 must stay as stored, tieA before tieB, which calls for a stable
    // sort.
    storeCompetition(1, CompetitionType::formulaOne, 1,
                     {{1, 1, true, {{"low", 1, 0, 50}, {"tieA", 2, 0, 70}, {"tieB", 3, 0, 70}, {"top", 4, 0, 90}}}});
    auto section = sectionsOf(1).at(0);
    std::vector<std::string> ids;
    for (const auto& row : section.items)
        if (row.teamViewModel) ids.push_back(row.teamViewModel->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"top", "tieA", "tieB", "low"}));
}

} // namespace
