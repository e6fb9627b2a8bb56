// The player card's models from stored players and statistics in a real
// database file: the season figures, the chart data and the header.
#include <gtest/gtest.h>

#include "../PlayersTestSupport.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheVelandra.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailBarChartCellViewModel.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailChartsViewModel.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailHeaderViewModel.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailStatsViewModel.hpp"
#include "Core/Scenes/Players/PlayerNumberText.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/ChartData.hpp"

namespace drovo::test {
namespace {

// Lists a test does not name stay empty, so it spells out just the ones its figures depend on.
// Designated initialisers must follow this declaration order, and the lists may differ in length,
// which the ragged-list test relies on.
struct SeasonLists {
    std::vector<std::int64_t> g{}, p{}, q{}, amm{}, esp{}, gols{}, golf{}, rigp{}, rigs{}, rigf{}, ass{};
    std::vector<double> v{}, f{}, b{}, m{};
};

class PlayerDetailModelTest : public PlayersTest {
protected:
    // Reads the player back from the shared realm and hands out a frozen copy, so the models work
    // on what was really stored. An unknown id gives null, and the tests dereference the result
    // unchecked, so storePlayers must have run for that id first.
    static std::shared_ptr<RLM_Calciatori> player(std::int64_t id) {
        auto realm = RealmManager::shared().realm();
        auto stored = realm->object<RLM_Calciatori>(id);
        return stored ? stored->frozenCopy() : nullptr;
    }
    // Writes the classic season record, tied to its player by the same id. Lists left empty are
    // set as empty too. The velandra record is a separate type that this helper does not touch.
    static void storeSeason(std::int64_t id, const SeasonLists& l) {
        auto s = std::make_shared<RLM_CalciatoriStatisticheClassic>();
        s->id = id;
        s->g.set(l.g);
        s->p.set(l.p);
        s->q.set(l.q);
        s->amm.set(l.amm);
        s->esp.set(l.esp);
        s->gols.set(l.gols);
        s->golf.set(l.golf);
        s->rigp.set(l.rigp);
        s->rigs.set(l.rigs);
        s->rigf.set(l.rigf);
        s->ass.set(l.ass);
        s->v.set(l.v);
        s->f.set(l.f);
        s->b.set(l.b);
        s->m.set(l.m);
        RealmManager::shared().saveObject(s);
    }
};

TEST_F(PlayerDetailModelTest, SeasonFiguresOfAForwardAGoalkeeperAndAPlayerWithoutStatistics) {
    storePlayers({{.id = 9, .name = "Rossi", .classicRoles = "A"},
                  {.id = 1, .name = "Neri", .classicRoles = "P"},
                  {.id = 5, .name = "Blu", .classicRoles = "C"}});
    // Expected values by hand: rigf sums to 4 and rigs to 1, giving "4/5"; golf sums to 3 goals;
    // ass sums to 2. In amm just the two entries equal to 1 count, not the sum of 4. In p four
    // codes are non-zero but three games are expected, so a non-zero code alone does not mean
    // played.
    storeSeason(9, {.p = {0, 1, 2, 3, 1},
                    .amm = {1, 0, 1, 2},
                    .esp = {0, 1},
                    .golf = {1, 2},
                    .rigs = {0, 1, 0},
                    .rigf = {3, 0, 1},
                    .ass = {1, 1}});
    // For a goalkeeper the goals come from gols, 2 + 1 = 3, and the penalties from rigp, 1 + 1 =
    // 2. The 9 in golf and the 3 in rigf are decoys that would surface if the forward's lists were
    // read.
    storeSeason(1, {.gols = {2, 1}, .golf = {9}, .rigp = {1, 1}, .rigf = {3}});
    // Fixes the format text so the expected season line is known; a dash takes the placeholder
    // when there is no season to show.
    fnd::LocalizationTable::main().setText("statistics_season", "Stagione %@");

    const auto forward = PlayerDetailStatsViewModel::make(*player(9));
    EXPECT_EQ(forward.penaltyKicks, "4/5");
    EXPECT_EQ(forward.penaltyDescription, localizedString("penalties_scored"));
    EXPECT_EQ(forward.playedGames, "3");
    EXPECT_EQ(forward.yellows, "2");
    EXPECT_EQ(forward.reds, "1");
    EXPECT_EQ(forward.goals, "3");
    EXPECT_EQ(forward.assist, "2");
    EXPECT_EQ(forward.statisticsSeason, "Stagione -");

    const auto keeper = PlayerDetailStatsViewModel::make(*player(1));
    EXPECT_EQ(keeper.goals, "3");
    EXPECT_EQ(keeper.goalsDescription, localizedString("received_goals"));
    EXPECT_EQ(keeper.penaltyKicks, "2");

    const auto none = PlayerDetailStatsViewModel::make(*player(5));
    // Joining the six texts checks in one go that they make up six dashes, not zeros, when no
    // season record exists.
    EXPECT_EQ(none.assist + none.goals + none.yellows + none.reds + none.penaltyKicks + none.playedGames, "------");
    EXPECT_EQ(none.goalsDescription, "Gol");
    EXPECT_EQ(none.penaltyDescription, "");
    EXPECT_EQ(none.averageFantavote, "6");
}

TEST_F(PlayerDetailModelTest, BonusBarsShareOneScaleAndRaggedListsStopAtTheShortest) {
    storePlayers({{.id = 9, .name = "Rossi"}});
    // The lengths differ on purpose: g has three days, p four, q five and f two. The largest bonus
    // or malus is 3, which becomes the scale for the bars.
    storeSeason(9, {.g = {1, 2, 3},
                    .p = {0, 1, 4, 2},
                    .q = {0, 0, 12, 13, 0},
                    .v = {6, 56, 50},
                    .f = {7, 60},
                    .b = {0, 2, 3},
                    .m = {-1, 0, -0.5}});
    PlayerDetailChartsViewModel charts(*player(9), LeagueType::classic);
    ASSERT_EQ(charts.bonusCells.size(), 3u);
    const auto& first = *charts.bonusCells[0];
    const auto& third = *charts.bonusCells[2];
    EXPECT_EQ(third.bonus, "+3");
    // A constraint is the share of the scale left empty: 1 - 3/3 = 0 for the tallest bonus, and 1
    // - 1/3 = 2/3 for the malus of 1.
    EXPECT_DOUBLE_EQ(third.positiveConstraint, 0);
    EXPECT_EQ(first.malus, "-1");
    EXPECT_FALSE(first.bonus);
    EXPECT_DOUBLE_EQ(first.negativeConstraint, 2.0 / 3);
    // The bottom space follows the largest malus of the season, 1 - 1/3, so it is the same in all
    // cells and the bars keep a common baseline.
    for (const auto& cell : charts.bonusCells) EXPECT_DOUBLE_EQ(cell->bottomConstraint, 2.0 / 3);
    EXPECT_TRUE(first.hasGrade);
    EXPECT_FALSE(charts.bonusCells[1]->hasGrade); // a code
    EXPECT_FALSE(third.hasGrade);                 // exactly 50
    EXPECT_EQ(charts.bonusChartDataMaxIndexPath.item, 2);

    // Grades: "f" has two values, so two groups; a code draws an "S.V." bar.
    ASSERT_TRUE(charts.gradesChartData);
    const auto& sets = charts.gradesChartData->dataSets;
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].label + sets[1].label + sets[2].label, "VotoS.V.Fantavoto");
    EXPECT_EQ(sets[0].entries.size(), 2u);
    // The second day has v = 56, a code, so both grade bars are 0 and the middle set carries a 0.5
    // bar instead.
    EXPECT_EQ(sets[0].entries[1].y, 0);
    EXPECT_EQ(sets[1].entries[1].y, 0.5);
    EXPECT_EQ(sets[2].entries[1].y, 0);
    EXPECT_EQ(charts.gradesChartXLabels, (std::vector<std::string>{"1", "2"}));
    EXPECT_DOUBLE_EQ(charts.gradesChartData->barWidth, 0.233);

    // Quotations on days 1-3, then positions 4 and 5 (no day): x = i + 1.
    ASSERT_TRUE(charts.ratesChartData);
    // The last non-zero quotation is 13 at index 3, so x = 3 + 1 = 4. The trailing 0 is still
    // plotted but does not move the current position.
    EXPECT_EQ(charts.ratesCurrentX, 4);
    const auto& line = charts.ratesChartData->dataSets.front();
    EXPECT_EQ(line.entries.size(), 5u);
    ASSERT_TRUE(line.fillGradient);
    EXPECT_EQ(line.colors.front(), ui::Color(72 / 255.0, 185 / 255.0, 1));
    // Points of 6 with a white centre on a line of 3, each with its value over it.
    EXPECT_EQ(line.circleRadius, 6);
    EXPECT_TRUE(line.drawCircleHoleEnabled);
    EXPECT_EQ(line.circleHoleColor, ui::Color::white());
    EXPECT_EQ(line.lineWidth, 3);
    EXPECT_TRUE(line.drawValuesEnabled);

    // Attendance: three days, so three squares of four codes.
    ASSERT_EQ(charts.attendanceCells.size(), 3u);
    // The third day has code 4 in p, which is drawn grey.
    EXPECT_EQ(charts.attendanceCells[2].attendanceColor, ui::Color(204 / 255.0, 204 / 255.0, 204 / 255.0));
    EXPECT_FALSE(charts.isAttendaceChartDataEmpty);
}

TEST_F(PlayerDetailModelTest, WithoutRecordsTheChartsAreEmptyAndVelandraUsesItsOwnQuotations) {
    storePlayers({{.id = 9, .name = "Rossi"}});
    auto velandra = std::make_shared<RLM_CalciatoriStatisticheVelandra>();
    velandra->id = 9;
    velandra->q.set({0, 0, 0});
    RealmManager::shared().saveObject(velandra);
    PlayerDetailChartsViewModel charts(*player(9), LeagueType::velandra);
    EXPECT_TRUE(charts.bonusCells.empty());
    // With no cells there is no index to point at, and -1 marks that.
    EXPECT_EQ(charts.bonusChartDataMaxIndexPath.item, -1);
    EXPECT_FALSE(charts.gradesChartData);
    EXPECT_TRUE(charts.isAttendaceChartDataEmpty);
    ASSERT_TRUE(charts.ratesChartData);
    EXPECT_EQ(charts.ratesChartData->dataSets.front().entries.back().x, 3);
    // Three zero quotations still make a line of three points, but none of them is current, so x
    // stays 0.
    EXPECT_EQ(charts.ratesCurrentX, 0);
    EXPECT_EQ(charts.ratesChartTitleText, localizedString("velandra_rate"));
    // The same player has no classic record, and the velandra quotations are not borrowed to fill
    // the gap.
    PlayerDetailChartsViewModel classic(*player(9), LeagueType::classic);
    EXPECT_FALSE(classic.ratesChartData);
}

TEST_F(PlayerDetailModelTest, BarTextsAndNumberForms) {
    PlayerDetailBarChartCellViewModel half(4, true, 0, 1.25, 0, 1.25);
    // Two significant digits turn the tie 1.25 into 1.2, not 1.3.
    EXPECT_EQ(half.bonus, "+1.2");
    EXPECT_FALSE(half.malus);
    EXPECT_DOUBLE_EQ(half.negativeConstraint, 1);
    EXPECT_DOUBLE_EQ(half.bottomConstraint, 1);
    PlayerDetailBarChartCellViewModel none(5, false, 0, 0, 0, 0);
    // With a scale of 0 the constraints must come out as 1, an empty bar, and not as the result of
    // 0/0.
    EXPECT_DOUBLE_EQ(none.positiveConstraint, 1);
    EXPECT_DOUBLE_EQ(none.bottomConstraint, 1);
    EXPECT_EQ(none.xValue, "5");
    EXPECT_EQ(twoSignificantDigitsText(-0.5), "-0.5");
    // The two digits count from the left, so 123 becomes 120, written without an exponent.
    EXPECT_EQ(twoSignificantDigitsText(123), "120");
    // At most two decimals are kept and trailing zeros are dropped, whereas
    // decimalTextWithFraction below keeps one decimal even for whole numbers.
    EXPECT_EQ(fantasyAverageText(6.005), "6");
    EXPECT_EQ(fantasyAverageText(19.0 / 3), "6.33");
    EXPECT_EQ(fantasyAverageText(6.5), "6.5");
    EXPECT_EQ(fantasyAverageText(0), "0");
    EXPECT_EQ(decimalTextWithFraction(3), "3.0");
    EXPECT_EQ(decimalTextWithFraction(-1), "-1.0");
    EXPECT_EQ(decimalTextWithFraction(6.5), "6.5");
    // Six significant digits, with an exponent once the number reaches a million, as printf's %g
    // does.
    EXPECT_EQ(gNumberText(1234567), "1.23457e+06");
    EXPECT_EQ(gNumberText(6.123456), "6.12346");
}

TEST_F(PlayerDetailModelTest, HeaderRolesFollowTheLeagueAndTheNameIsCapitalised) {
    storePlayers({{.id = 9, .name = "ROSSI MARIO", .classicRoles = "C;A", .velandraRoles = "Dc;B"},
                  {.id = 2, .name = "bianchi", .classicRoles = "", .velandraRoles = ""}});
    const auto classic = PlayerDetailHeaderViewModel::make(*player(9), LeagueType::classic);
    EXPECT_EQ(classic.name, "Rossi Mario");
    // The classic header takes the first role of "C;A", while the velandra one keeps the whole
    // list in stored order; the other league's field stays empty.
    EXPECT_EQ(classic.classicRole, PlayerRole::C);
    EXPECT_TRUE(classic.velandraRoles.empty());
    EXPECT_EQ(classic.quotation, "10");
    EXPECT_EQ(classic.foot, localizedString("foot_notAvailable"));
    const auto velandra = PlayerDetailHeaderViewModel::make(*player(9), LeagueType::velandra);
    EXPECT_FALSE(velandra.classicRole);
    EXPECT_EQ(velandra.velandraRoles, (std::vector<PlayerRole>{PlayerRole::Dc, PlayerRole::B}));
    EXPECT_EQ(velandra.quotation, "20");
    // An empty role text falls back to P in the classic league.
    EXPECT_EQ(PlayerDetailHeaderViewModel::make(*player(2), LeagueType::classic).classicRole, PlayerRole::P);
}

} // namespace
} // namespace drovo::test
