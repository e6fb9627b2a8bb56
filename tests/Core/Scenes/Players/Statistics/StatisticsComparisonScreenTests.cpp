// The team comparison over the loopback server: the preselected pair, the
// totals, strips and chart series of the calculated days, a failed answer,
// picks answered out of order, and the statistics menu that opens it.
#include <gtest/gtest.h>

#include "Core/Scenes/Players/Statistics/StatisticsComparisonsController.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsMenuController.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsPlayersController.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsTopTeamController.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "StatisticsTestSupport.hpp"

namespace drovo::test {
namespace {

// No leading slash here, since answer() and requestsTo() both put one in front. The path is
// compared exactly, so its small "s" sets it apart from the "v1_Statistiche" routes further down.
const char* const statisticsComparisonPath = "v1_statistiche/confronto";

// One day of the comparison as raw JSON. The team ids are fixed at 5 (the fixture's user team) and
// 8, so a league stored for these tests needs both. Team B's somma_punti is 60 on each day; only
// A's can be changed. Signs go in unescaped, and doubles are printed with six decimals, so 3
// becomes 3.000000.
std::string comparisonDay(int day, bool calculated, const std::string& signA, double pointsA, const std::string& signB,
                          double pointsB, double sumA = 70) {
    auto team = [](int id, const std::string& sign, double points, double sum) {
        return R"({"id":)" + std::to_string(id) + R"(,"punti":)" + std::to_string(points) + R"(,"somma_punti":)" +
               std::to_string(sum) + R"(,"segno":")" + sign + R"("})";
    };
    return R"({"giornata":)" + std::to_string(day) + R"(,"calcolata":)" + (calculated ? "true" : "false") + R"(,"sq_a":)" +
           team(5, signA, pointsA, sumA) + R"(,"sq_b":)" + team(8, signB, pointsB, 60) + "}";
}

// Seen from team A: a win, a defeat, a draw, and a fourth day not calculated yet, whose sign is
// "-". That last day is there to be left out of the totals, the chart and the strips without
// failing the answer.
const std::string comparisonFourDays = "[" + comparisonDay(1, true, "V", 3, "P", 0) + "," +
                                       comparisonDay(2, true, "P", 0, "V", 3) + "," + comparisonDay(3, true, "N", 1, "N", 1) +
                                       "," + comparisonDay(4, false, "-", 0, "-", 0) + "]";

class StatisticsComparisonScreenTest : public StatisticsTest {
protected:
    // Both figures of a box in one string, left team first, so "1,0" reads as one for the left and
    // none for the right.
    static std::string box(const std::shared_ptr<StatitisticsWinDrawLostBox>& view) {
        return text(view->leftValueLabel) + "," + text(view->rightValueLabel);
    }
    // Copies a series into plain pairs so that one comparison covers its length, order and values.
    // Set 0 belongs to the left team and set 1 to the right; the index is not range checked, so
    // the data must hold that many sets.
    static std::vector<std::pair<double, double>> points(const ui::ChartData& data, std::size_t set) {
        std::vector<std::pair<double, double>> out;
        for (const auto& e : data.dataSets[set].entries) out.emplace_back(e.x, e.y);
        return out;
    }
};

TEST_F(StatisticsComparisonScreenTest, CountsTheCalculatedDaysAndColoursTheLatestFive) {
    storeLeague({{userTeam, "Elefanti"}, {8, "Aquile"}});
    answer(statisticsComparisonPath, envelope(comparisonFourDays));
    auto screen = push(std::make_shared<StatisticsComparisonsController>());
    ASSERT_EQ(requestsTo(statisticsComparisonPath).size(), 1u);
    // Nothing was picked yet: the competition is the one stored in the login, side A is the user's
    // team and side B the only other team of the competition.
    EXPECT_EQ(requestsTo(statisticsComparisonPath).front().query, "id_competizione=7&id_squadra_a=5&id_squadra_b=8");
    EXPECT_EQ(text(screen->leftTeamNameLabel) + "/" + text(screen->rightTeamNameLabel), "Elefanti/Aquile");
    EXPECT_EQ(text(screen->competitionLabel), "Campionato");
    // A's signs V, P, N and B's P, V, N give each side one win, one draw and one defeat. The
    // uncalculated fourth day adds to none of them.
    EXPECT_EQ(box(screen->winBox) + " " + box(screen->drawBox) + " " + box(screen->lostBox), "1,1 1,1 1,1");
    ASSERT_TRUE(screen->matchPointsDataSet);
    using P = std::vector<std::pair<double, double>>;
    // League points add up from day to day, with the day number as x. A goes 3, 3+0=3, 3+1=4 and B
    // goes 0, 0+3=3, 3+1=4. There is no point for day 4.
    EXPECT_EQ(points(*screen->matchPointsDataSet, 0), (P{{1, 3}, {2, 3}, {3, 4}}));
    EXPECT_EQ(points(*screen->matchPointsDataSet, 1), (P{{1, 0}, {2, 3}, {3, 4}}));
    EXPECT_EQ(screen->matchPointsDataSet->dataSets[0].colors.front(), rgb(0, 170, 229));
    // The strip has five slots even with three calculated days, and the latest day comes first:
    // slot 0 is day 3 (N), slot 1 day 2 (P), slot 2 day 1 (V). The two slots left over share one
    // neutral colour.
    const auto& left = screen->leftTeamLastFiveMatchsView->arrangedSubviews();
    ASSERT_EQ(left.size(), 5u);
    EXPECT_EQ(left[0]->backgroundColor(), rgb(188, 210, 238));
    EXPECT_EQ(left[1]->backgroundColor(), rgb(227, 114, 115));
    EXPECT_EQ(left[2]->backgroundColor(), rgb(158, 233, 154));
    EXPECT_EQ(left[3]->backgroundColor(), rgb(236, 237, 241));
    EXPECT_EQ(left[4]->backgroundColor(), rgb(236, 237, 241));
    // Slot 2 is day 1, which B lost, so it has the colour of A's defeat on day 2. With the oldest
    // day first this slot would show the draw instead.
    EXPECT_EQ(screen->rightTeamLastFiveMatchsView->arrangedSubviews()[2]->backgroundColor(), rgb(227, 114, 115));
    EXPECT_EQ(screen->scrollView->alpha(), 1);
    EXPECT_FALSE(screen->pointsChart->isUserInteractionEnabled());
    {
        // The first and last days stand half a day in from the plot's ends, so
        // the first day's label along the top keeps clear of the value axis's
        // top label at the plot's left.
        auto& chart = *screen->pointsChart;
        // Layout has to be done before the plot rectangle and the point positions are read, or
        // they would not belong to the chart's final size.
        chart.layoutIfNeeded();
        const auto days = chart.xRange();
        ASSERT_TRUE(days);
        EXPECT_DOUBLE_EQ(days->min, 0.5);
        EXPECT_DOUBLE_EQ(days->max, 3.5);
        const auto plot = chart.plotRect();
        EXPECT_GE(chart.pointFor(1, 0).x - plot.minX(), 8) << "the first day's label beside the axis's";
        EXPECT_GE(plot.maxX() - chart.pointFor(3, 0).x, 8);
    }
    {
        // The team boxes start right under the bar, with no band above them.
        auto bar = navigation->navigationBar();
        // The bar and the boxes sit in different parent views, so their edges are compared in
        // window coordinates.
        const double barBottom = bar->convertToWindow({0, bar->bounds().height()}).y;
        const double boxTop = screen->leftTeamBox->convertToWindow({0, 0}).y;
        EXPECT_GE(boxTop, barBottom);
        EXPECT_LE(boxTop, barBottom + 24) << "a band between the bar and the team boxes";
        EXPECT_EQ(screen->rightTeamBox->convertToWindow({0, 0}).y, boxTop);
    }

    // The fantasy points per day, on the second segment.
    ASSERT_TRUE(screen->pointsSwitch->select(1));
    ASSERT_TRUE(screen->pointsChart->data());
    // Unlike the league points, these are not added up: each day keeps its own 70 instead of
    // running 70, 140, 210.
    EXPECT_EQ(points(*screen->pointsChart->data(), 0), (P{{1, 70}, {2, 70}, {3, 70}}));
}

TEST_F(StatisticsComparisonScreenTest, AnUnknownSignFailsTheAnswerAndTheContentStaysHidden) {
    storeLeague({{userTeam, "Elefanti"}, {8, "Aquile"}});
    // Signs are case sensitive: "v" is not "V". The rest of the day is well formed, so the sign
    // alone makes the answer fail.
    answer(statisticsComparisonPath, envelope("[" + comparisonDay(1, true, "v", 3, "P", 0) + "]"));
    auto screen = push(std::make_shared<StatisticsComparisonsController>());
    EXPECT_NE(toastText(), "");
    EXPECT_EQ(screen->scrollView->alpha(), 0);
    // The rejected day must not be kept either, not just hidden behind the transparent content.
    EXPECT_TRUE(screen->currentData.empty());
}

TEST_F(StatisticsComparisonScreenTest, TwoPicksAnsweredInReverseOrderShowTheSecondPick) {
    storeLeague({{userTeam, "Elefanti"}, {8, "Aquile"}, {9, "Bisonti"}});
    // The first load gets an empty list, so the figures checked at the end can come only from one
    // of the two picks.
    answer(statisticsComparisonPath, envelope("[]"));
    auto screen = push(std::make_shared<StatisticsComparisonsController>());
    // The first pick (Aquile) is answered late, the second (Bisonti) at once.
    answer(statisticsComparisonPath, envelope("[" + comparisonDay(1, true, "V", 3, "P", 0) + "]"), 1.0);
    screen->rightTeamBoxPressed();
    auto picker = openedPicker();
    ASSERT_TRUE(picker);
    // The picker offers all three teams, the user's own included, but not in the stored order: row
    // 0 is Aquile and row 1 Bisonti.
    ASSERT_EQ(picker->dataModel.size(), 3u);
    picker->tableView.lock()->tapRow({0, 0});
    // Two requests are the first load and the first pick. The pick's request has to be at the
    // server before the route is replaced below, or it could be given the second pick's answer.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= 2; }));
    settle();
    answer(statisticsComparisonPath, envelope("[" + comparisonDay(1, true, "P", 0, "V", 3) + "]"));
    screen->rightTeamBoxPressed();
    picker = openedPicker();
    ASSERT_TRUE(picker);
    picker->tableView.lock()->tapRow({0, 1});
    // Three requests in all: the first load and the two picks.
    ASSERT_TRUE(waitUntilIdle(3));
    // waitUntilIdle() also accepts a count below zero. Asking for exactly zero makes a loading
    // overlay that was hidden more often than shown fail here.
    ASSERT_TRUE(pumpUntil([&] { return overlayCount() == 0; }));
    settle();
    EXPECT_EQ(requestsTo(statisticsComparisonPath).back().query, "id_competizione=7&id_squadra_a=5&id_squadra_b=9");
    EXPECT_EQ(text(screen->rightTeamNameLabel), "Bisonti");
    // The second pick's day is P for A and V for B, hence "0,1" wins and "1,0" defeats. The late
    // answer of the first pick has the signs swapped and would turn both strings round.
    EXPECT_EQ(box(screen->winBox), "0,1");
    EXPECT_EQ(box(screen->lostBox), "1,0");
}

TEST_F(StatisticsComparisonScreenTest, TheMenuListsFiveEntriesEachOpeningItsScreen) {
    storeLeague({{userTeam, "Elefanti"}, {8, "Aquile"}});
    answer(statisticsComparisonPath, envelope("[]"));
    // Each entry's screen loads its data when it opens, so each path needs an answer. The last
    // three entries share the "v1_Statistiche/Statistiche" one.
    answer("v1_Statistiche/TopTeam", envelope(R"({"m":"","tot":0,"team":[]})"));
    answer("v1_Statistiche/Statistiche", envelope("[]"));
    auto menu = std::make_shared<StatisticsMenuController>();
    // Pushed by hand because push() waits for a request, and the first one is expected only when
    // the first entry is opened.
    navigation->pushViewController(menu, false);
    settle();
    EXPECT_EQ(menu->screenName(), "league_stats");
    EXPECT_TRUE(titleShows(*menu, "Lega degli amici"));
    auto& table = *menu->tableView;
    ASSERT_EQ(table.numberOfRows(0), 5);
    std::vector<std::string> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(UIDriver(table.cellForRow({0, i})).text("StatisticsMenuCell.item"));
    EXPECT_EQ(rows, (std::vector<std::string>{"CONFRONTI", "TOPTEAM", "PRESENZE", "PUNTI", "EVENTI"}));
    {
        // The list starts right under the bar and each framed entry keeps inside its row.
        auto bar = navigation->navigationBar();
        const double barBottom = bar->convertToWindow({0, bar->bounds().height()}).y;
        const double firstTop = table.cellForRow({0, 0})->convertToWindow({0, 0}).y;
        EXPECT_GE(firstTop, barBottom);
        EXPECT_LE(firstTop, barBottom + 40) << "a band between the bar and the first entry";
        auto cell = table.cellForRow({0, 0});
        auto frame = UIDriver(cell).find<ui::View>("StatisticsMenuCell.container");
        EXPECT_LE(frame->convertToWindow({frame->bounds().width(), 0}).x, cell->convertToWindow({cell->bounds().width(), 0}).x);
        EXPECT_GT(frame->bounds().width(), cell->bounds().width() / 2);
    }

    using Section = StatisticsPlayersController::Section;
    // One check per row, in row order. The last three rows open the same class and differ only in
    // its section, so the type alone would not tell them apart.
    const std::vector<std::function<bool(ui::ViewController&)>> opens{
        [](ui::ViewController& c) { return !!dynamic_cast<StatisticsComparisonsController*>(&c); },
        [](ui::ViewController& c) { return !!dynamic_cast<StatisticsTopTeamController*>(&c); },
        [](ui::ViewController& c) {
            auto* s = dynamic_cast<StatisticsPlayersController*>(&c);
            return s && s->section == Section::attendance;
        },
        [](ui::ViewController& c) {
            auto* s = dynamic_cast<StatisticsPlayersController*>(&c);
            return s && s->section == Section::points;
        },
        [](ui::ViewController& c) {
            auto* s = dynamic_cast<StatisticsPlayersController*>(&c);
            return s && s->section == Section::events;
        }};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(table.tapRow({0, i}));
        // The server's count runs on through the loop and each screen adds one request, so row 2,
        // for example, waits for the third.
        waitUntilIdle(static_cast<std::size_t>(i + 1));
        ASSERT_TRUE(opens[static_cast<std::size_t>(i)](*navigation->topViewController()));
        // The menu has to be on top again before the next row is tapped.
        navigation->popViewController(false);
        settle();
        EXPECT_EQ(navigation->topViewController(), menu);
    }

    menu->view()->setSafeAreaInsets({0, 0, 34, 0});
    menu->adsBannerViewWithHeightDidChangeTo(50);
    // The bottom inset is the sum of safe area and banner, 34 + 50 = 84, so the last row can
    // scroll clear of both.
    EXPECT_DOUBLE_EQ(table.contentInset.bottom, 84);
}

} // namespace
} // namespace drovo::test
