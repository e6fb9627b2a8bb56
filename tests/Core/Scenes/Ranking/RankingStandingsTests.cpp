// The standings builders over a real database file: stored rows as the
// server keeps them, rows recomputed over a range of calculated matchdays
// (groups, rests, knock-out matches, bonus and penalty, ties, colours), the
// section layouts by format and the number texts.
#include <gtest/gtest.h>

#include "RankingTestSupport.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using RankingStandingsTest = RankingTest;

// The expected colours are taken from the view model's own getters, so the tests check which role
// a sum gets (highest, lowest, neutral) and keep holding if a shade changes.
const ui::Color rankingStandingsGreen = RankingCellViewModel::highestColor();
const ui::Color rankingStandingsRed = RankingCellViewModel::lowestColor();
const ui::Color rankingStandingsGrey = RankingCellViewModel::neutralColor();

// Recomputes days 1 to 2 from the matches alone; the rows give only the teams, their groups and
// their order. Team 1 gets 70, team 2 gets 60 + 50 = 110 and team 3 gets 72.5. Rows come back in
// stored order with the rank as a text in each row, so the first position column reads 2, 3, 1 and
// not 1, 2, 3.
TEST_F(RankingStandingsTest, AGroupsCompetitionIsOneSectionPerGroupRankedFromOneInEach) {
    storeTeam(1, "Alfa");
    // Stored rows out of group order; team 3 rests on day 1, a quarter-final ("q") counts nothing.
    storeRanking(
        1, CompetitionType::groups,
        {{4, 1, 0, 0, "B"}, {1, 1, 0, 0, "A"}, {5, 2, 0, 0, "B"}, {2, 2, 0, 0, "A"}, {3, 3, 0, 0, "A"}},
        {{1,
          true,
          {rankingWin(1, 2, 70, 60, 2, "A"), {3, -1, 0, 0, 0, 0, "0-0", "", "A", true}, {4, 5, 66, 66, 1, 1, "1-1", "X", "B"}}},
         {2, true, {rankingWin(3, 2, 72.5, 50, 1, "A"), rankingWin(1, 4, 100, 10, 5, "q")}}});
    auto sections = computedStandingSections(*storedCompetition(1), 1, 2, relay);
    // Stops the test here if the number of sections is wrong, since the lines below index into
    // both.
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].model.group, "A");
    EXPECT_EQ(sections[1].model.group, "B");
    EXPECT_EQ(teams(sections[0]), (std::vector<std::string>{"1", "2", "3"})) << "stored order within the group";
    EXPECT_EQ(teams(sections[1]), (std::vector<std::string>{"4", "5"}));
    auto position = [](const RankingCellViewModel& r) { return r.position; };
    // 1 and 3 have 3 points each: 3 has the higher sum.
    EXPECT_EQ(column(sections[0], position), (std::vector<std::string>{"2", "3", "1"}));
    // Equal on everything: the stored order.
    EXPECT_EQ(column(sections[1], position), (std::vector<std::string>{"1", "2"}));

    // Items are indexed by stored order, not by rank: 0 is team 1, 1 is team 2 and 2 is team 3.
    const auto& alfa = sections[0].items[0];
    EXPECT_EQ(alfa.team, "Alfa");
    EXPECT_EQ(alfa.playedGames, "1") << "the quarter-final is not counted";
    EXPECT_EQ(alfa.points, "3");
    EXPECT_EQ(alfa.totalPoints, "70");
    EXPECT_EQ(alfa.goals, "2");
    EXPECT_EQ(alfa.goalsReceived, "0");
    EXPECT_EQ(alfa.wonGames, "1");
    EXPECT_EQ(sections[0].items[2].playedGames, "1") << "the rest counts nothing";
    // Day 2 alone makes this sum: the rest of day 1 adds neither a game nor points to team 3.
    EXPECT_EQ(sections[0].items[2].totalPoints, "72.5");
    EXPECT_EQ(sections[0].items[1].lostGames, "2");
    EXPECT_EQ(sections[1].items[0].nullGames, "1");
    // Colours within the group: 110 highest, 70 lowest.
    EXPECT_EQ(sections[0].items[1].totalPointsColor, rankingStandingsGreen);
    // This also depends on the quarter-final being left out: with its 100 points team 1 would have
    // 170 and be the highest of the group instead of the lowest.
    EXPECT_EQ(alfa.totalPointsColor, rankingStandingsRed);
    EXPECT_EQ(sections[0].items[2].totalPointsColor, rankingStandingsGrey);
    for (const auto& section : sections) {
        // The builder gives a groups competition the plain group header; the view model turns it
        // into groupExtended while compact mode is off, as its own tests check.
        EXPECT_EQ(section.model.headerType, RankingHeaderType::groupBase);
        EXPECT_EQ(section.model.cellType, RankingCellType::extended);
    }
}

// Three winners have 3 points and three losers have 0, so the ranks inside each trio come from the
// tie rules. Winners: 5 has 71; 1 and 2 both have 70, with goal differences +3 and +1. Losers: all
// have 60; 4 and 6 are at -1 and 3 is at -3.
TEST_F(RankingStandingsTest, TiesGoToTheSumThenTheGoalDifference) {
    // The stored order works against the expected result on purpose of the check: 3 is stored
    // first but must end last, and 2 is stored before 1 but must rank below it. Only 4 before 6 is
    // decided by this order.
    storeRanking(1, CompetitionType::calendar, {{3}, {4}, {2}, {1}, {5}, {6}},
                 {{1, true, {rankingWin(1, 3, 70, 60, 3), rankingWin(2, 4, 70, 60, 1), rankingWin(5, 6, 71, 60, 1)}}});
    auto sections = computedStandingSections(*storedCompetition(1), 1, 1, relay);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].model.group, "-");
    std::map<std::string, std::string> rank;
    // Rows arrive in stored order, so the printed rank is looked up by team and not by index.
    for (const auto& row : sections[0].items) rank[std::to_string(row.teamIdentifier)] = row.position;
    EXPECT_EQ(rank["5"], "1") << "the higher sum";
    EXPECT_EQ(rank["1"], "2") << "the better goal difference";
    EXPECT_EQ(rank["2"], "3");
    EXPECT_EQ(rank["4"], "4") << "equal losers keep the stored order";
    EXPECT_EQ(rank["6"], "5");
    EXPECT_EQ(rank["3"], "6") << "the worse goal difference";
}

// The adjustment of team 1 is 2 - 0.5 = 1.5, and the format decides where it goes. A calendar adds
// it to the standings points as a whole number, 3 + 1 = 4, and leaves the sum at 70 + 60 = 130.
// One-versus-all adds it uncut to the sum, 131.5, and leaves the points at 3.
TEST_F(RankingStandingsTest, BonusMinusPenaltyCountsOnceAsPointsOrAsTheSum) {
    // Both competitions share these two days, so that any difference between their results comes
    // from the format. Two counted days also show that the adjustment is made once: made per
    // match, the one-versus-all sum would be 133.
    const std::vector<RankingDay> days{{1, true, {rankingWin(1, 2, 70, 60)}}, {2, true, {rankingWin(2, 1, 65, 60)}}};
    storeRanking(1, CompetitionType::calendar, {{1, 1, 0, 0, "-", 2, 0.5}, {2}}, days);
    storeRanking(2, CompetitionType::oneVersusAll, {{1, 1, 0, 0, "-", 2, 0.5}, {2}}, days);

    // The result is keyed by team id; at() throws for a team without an entry, which fails the
    // test instead of adding a zero entry.
    auto calendar = accumulateStandings(*storedCompetition(1), 1, 2);
    EXPECT_EQ(calendar.at(1).points, 4) << "3 won + 1.5 cut toward zero, once for the range";
    EXPECT_DOUBLE_EQ(calendar.at(1).matchPoints, 130);
    auto versusAll = accumulateStandings(*storedCompetition(2), 1, 2);
    EXPECT_EQ(versusAll.at(1).points, 3);
    EXPECT_DOUBLE_EQ(versusAll.at(1).matchPoints, 131.5);

    // A team that played no counted match gets no adjustment and no entry.
    auto nothing = accumulateStandings(*storedCompetition(1), 3, 9);
    EXPECT_TRUE(nothing.empty());
    const auto versusAllSections = computedStandingSections(*storedCompetition(2), 1, 2, relay);
    // The row must show the adjusted sum and still name the adjustment in its own text, with an
    // explicit plus sign.
    const auto row = versusAllSections.at(0).items.at(0);
    EXPECT_EQ(row.totalPoints, "131.5");
    EXPECT_EQ(row.bonus, "+1.5");
    EXPECT_TRUE(row.pointsHidden);
}

// Team 7 plays only on day 2, which is not calculated, so it has a row but no counted match. Day 1
// gives teams 1 and 2 the same 66; its winner still takes 3 points, because the standings points
// come from the match and are not derived from the two scores.
TEST_F(RankingStandingsTest, NoCountedMatchShowsZerosAndNoRankAndEqualSumsColourNobody) {
    storeRanking(1, CompetitionType::calendar, {{1}, {2}, {7}},
                 {{1, true, {rankingWin(1, 2, 66, 66)}}, {2, false, {rankingWin(7, 1, 90, 10)}}});
    auto sections = computedStandingSections(*storedCompetition(1), 1, 2, relay);
    ASSERT_EQ(sections.size(), 1u);
    ASSERT_EQ(sections[0].items.size(), 3u);
    const auto& idle = sections[0].items[2];
    EXPECT_EQ(idle.teamIdentifier, 7);
    EXPECT_EQ(idle.position, "-");
    for (const auto& text : {idle.totalPoints, idle.points, idle.playedGames, idle.nullGames, idle.wonGames, idle.lostGames,
                             idle.goals, idle.goalsReceived})
        EXPECT_EQ(text, "0");
    // Team 7 prints 0 but must not take part in the comparison: if it did, 66 would be the highest
    // sum and 0 the lowest, and the rows would be coloured.
    for (const auto& row : sections[0].items) EXPECT_EQ(row.totalPointsColor, rankingStandingsGrey) << row.teamIdentifier;

    // A range of uncalculated days only: every team a row, zeros, no rank.
    const auto uncalculated = computedStandingSections(*storedCompetition(1), 2, 2, relay);
    for (const auto& row : uncalculated.at(0).items) {
        EXPECT_EQ(row.position, "-");
        EXPECT_EQ(row.playedGames, "0");
    }
}

// No match days are stored, so each figure must come from the rows themselves: 20 played games
// could not be counted from an empty calendar. The bonus text is bonus minus penalty: 1.5 - 0
// gives "+1.5", 0 - 2 gives "-2" and 1 - 1 gives an empty text instead of a zero.
TEST_F(RankingStandingsTest, StoredRowsShowTheServersFiguresAndColours) {
    storeTeam(1, "Alfa");
    storeTeam(2, "Beta");
    storeRanking(1, CompetitionType::calendar,
                 {{1, 1, 40, 72.5, "-", 1.5, 0, 20}, {2, 2, 39, 72, "-", 0, 2, 20}, {3, 3, 30, 60.25, "-", 1, 1, 20}}, {});
    // Makes team 2 the user's team, which is why the second row and not the first is highlighted
    // below. It needs the competition to be stored already.
    makeRankingCurrent(1, 2);
    auto sections = storedStandingSections(*storedCompetition(1), relay);
    ASSERT_EQ(sections.size(), 1u);
    const auto& rows = sections[0].items;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].team, "Alfa");
    EXPECT_EQ(rows[2].team, "") << "no stored team";
    EXPECT_EQ(rows[0].position, "1");
    EXPECT_EQ(rows[0].points, "40");
    EXPECT_EQ(rows[0].totalPoints, "72.5");
    EXPECT_EQ(rows[2].totalPoints, "60.25");
    EXPECT_EQ(rows[0].playedGames, "20");
    // Among 72.5, 72 and 60.25 only the two extremes are coloured; the middle sum stays neutral
    // however near it is to the top.
    EXPECT_EQ(rows[0].totalPointsColor, rankingStandingsGreen);
    EXPECT_EQ(rows[1].totalPointsColor, rankingStandingsGrey);
    EXPECT_EQ(rows[2].totalPointsColor, rankingStandingsRed);
    EXPECT_EQ(rows[0].bonus, "+1.5");
    EXPECT_EQ(rows[0].bonusColor, rankingStandingsGreen);
    EXPECT_EQ(rows[1].bonus, "-2");
    EXPECT_EQ(rows[1].bonusColor, rankingStandingsRed);
    EXPECT_EQ(rows[2].bonus, "") << "equal bonus and penalty";
    EXPECT_TRUE(rows[1].isHighlighted);
    EXPECT_FALSE(rows[0].isHighlighted);
    EXPECT_FALSE(rows[0].pointsHidden);
    EXPECT_EQ(rows[0].description, "");

    // One team only: its sum is both highest and lowest, and there are not two values.
    storeRanking(2, CompetitionType::calendar, {{1, 1, 3, 70}, {2, 2, 3, 70}}, {});
    const auto equal = storedStandingSections(*storedCompetition(2), relay);
    for (const auto& row : equal.at(0).items) EXPECT_EQ(row.totalPointsColor, rankingStandingsGrey);
    storeRanking(3, CompetitionType::calendar, {}, {});
    // Without rows there is no section at all, rather than one empty section, so callers must not
    // index the result before checking it.
    EXPECT_TRUE(storedStandingSections(*storedCompetition(3), relay).empty());

    // A team the server gives no place (0: it has played nothing yet) shows no rank.
    storeRanking(4, CompetitionType::calendar, {{1, 1, 3, 70, "-", 0, 0, 1}, {2, 0, 0, 0, "-", 0, 0, 0}}, {});
    const auto unplaced = storedStandingSections(*storedCompetition(4), relay);
    ASSERT_EQ(unplaced.at(0).items.size(), 2u);
    EXPECT_EQ(unplaced[0].items[0].position, "1");
    // A stored place of 0 prints the same dash as a recomputed row without a counted match.
    EXPECT_EQ(unplaced[0].items[1].position, "-");
    EXPECT_EQ(unplaced[0].items[1].playedGames, "0");
}

// Builds a section model straight from one row and a format, without a database, and checks the
// whole table of formats. The group formats alone get a group header, battle royale alone gets its
// own cell, and one-versus-all alone hides the points. An absent type behaves like a calendar.
TEST_F(RankingStandingsTest, SectionLayoutsFollowTheFormat) {
    // One expected layout per format; an empty type stands for a competition whose format is not
    // known.
    struct Case {
        std::optional<CompetitionType> type;
        RankingCellType cell;
        RankingHeaderType header;
        bool extended;
        bool hidesPoints;
    };
    using C = CompetitionType;
    const std::vector<Case> cases{
        {C::none, RankingCellType::extended, RankingHeaderType::base, true, false},
        {C::calendar, RankingCellType::extended, RankingHeaderType::base, true, false},
        {C::oneVersusAll, RankingCellType::base, RankingHeaderType::base, false, true},
        {C::formulaOne, RankingCellType::base, RankingHeaderType::base, false, false},
        {C::groups, RankingCellType::extended, RankingHeaderType::groupBase, true, false},
        {C::roundTripGroups, RankingCellType::extended, RankingHeaderType::groupBase, true, false},
        {C::roundTripGroupsWithDecisiveFinal, RankingCellType::extended, RankingHeaderType::groupBase, true, false},
        {C::directClash, RankingCellType::extended, RankingHeaderType::base, true, false},
        {C::roundTripDirectClashWithDecisiveFinal, RankingCellType::extended, RankingHeaderType::base, true, false},
        {C::battleRoyale, RankingCellType::battleRoyale, RankingHeaderType::base, true, false},
        {C::highlander, RankingCellType::base, RankingHeaderType::base, false, false},
        {std::nullopt, RankingCellType::extended, RankingHeaderType::base, true, false},
    };
    RLM_Competizioni_Squadre row;
    row.gr = "B";
    for (const auto& c : cases) {
        RankingSectionViewModel section(row, c.type, relay);
        // Used only to label failures: -1 marks the case without a type.
        const int raw = c.type ? static_cast<int>(*c.type) : -1;
        EXPECT_EQ(section.group, "B") << raw;
        EXPECT_EQ(section.cellType, c.cell) << raw;
        EXPECT_EQ(section.headerType, c.header) << raw;
        EXPECT_EQ(section.supportExtendedMode, c.extended) << raw;
        EXPECT_EQ(section.shouldHidePoints(), c.hidesPoints) << raw;
        // The relay is shared, not copied.
        relay.accept({RankingSortButtonType::goalScored, SortButton::SortingState::ascending});
        // The value was accepted after the section was built, so a section holding its own copy of
        // the relay's state would still report the old column.
        EXPECT_EQ(section.sortingRelay().value().type, RankingSortButtonType::goalScored) << raw;
        // Puts the default back for the next case; otherwise the column left here would already be
        // goalScored and the check above would pass without any sharing.
        relay.accept(RankingSortModel{});
    }
}

// The texts are also sort keys: sorting reads them back with rankingSortNumber, so they must stay
// plain numbers. That is why 1234.5 has no thousands separator and 65.75 is not shortened to one
// decimal.
TEST(RankingNumberText, WholeNumbersHaveNoDecimalsOthersTheShortestText) {
    const std::vector<std::pair<double, std::string>> cases{{72, "72"}, {72.5, "72.5"},     {65.75, "65.75"}, {0.1, "0.1"},
                                                            {-2, "-2"}, {1234.5, "1234.5"}, {0, "0"},         {66.0, "66"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(rankingNumberText(value), text) << value;
}

} // namespace
