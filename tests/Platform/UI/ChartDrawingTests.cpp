// Charts drawn as a person sees them: bars where the data puts them, a line's
// points, a pie's slices in their colours, the values a set asks to show,
// and the no-data text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

namespace {

using Charts = drovo::test::DispatchTestMode;

ui::Bitmap chartPicture(ui::ChartView& chart) {
    ui::GraphicsContext g(chart.bounds().size, 1, true);
    ui::drawViewTree(g, chart);
    return g.makeBitmap();
}

bool isColour(const ui::RGBA& pixel, double r, double g, double b) {
    return std::abs(pixel.red - r) < 0.08 && std::abs(pixel.green - g) < 0.08 && std::abs(pixel.blue - b) < 0.08;
}

TEST_F(Charts, BarsStandWhereTheDataPutsThemInTheirSetsColours) {
    auto chart = std::make_shared<ui::ChartView>(ui::ChartKind::bar, ui::Rect{0, 0, 320, 200});
    ui::ChartDataSet goals({{1, 10}, {2, 20}, {3, 5}}, "Gol");
    goals.colors = {ui::Color::hex(0xFF0000)};
    ui::ChartData data({goals});
    data.barWidth = 0.5;
    chart->setData(data);
    const auto picture = chartPicture(*chart);
    auto at = [&](double x, double y) {
        const auto p = chart->pointFor(x, y);
        return picture.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(isColour(at(2, 10), 1, 0, 0)) << "the second bar, half way up";
    EXPECT_TRUE(isColour(at(2, 19), 1, 0, 0)) << "near its top";
    EXPECT_TRUE(isColour(at(1, 9), 1, 0, 0));
    EXPECT_FALSE(isColour(at(3, 10), 1, 0, 0)) << "above the third, which reaches 5";
    EXPECT_FALSE(isColour(at(1.5, 2), 1, 0, 0)) << "between two bars";
    EXPECT_TRUE(chart->plotRect().contains(chart->pointFor(3, 20)));

    // At another size the bars follow.
    chart->setFrame({0, 0, 600, 400});
    const auto larger = chartPicture(*chart);
    const auto p = chart->pointFor(3, 4);
    EXPECT_TRUE(isColour(larger.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), 1, 0, 0));
}

// The columns holding pixels of a colour within a box of the picture (none:
// an empty range, first past last).
struct Columns {
    int first = 1, last = 0;
    int width() const { return last >= first ? last - first + 1 : 0; }
};
Columns columnsOf(const ui::Bitmap& picture, ui::Rect box, double r, double g, double b) {
    Columns found{static_cast<int>(box.maxX()) + 1, static_cast<int>(box.minX()) - 1};
    for (int y = std::max(0, static_cast<int>(box.minY())); y < std::min(picture.height, static_cast<int>(box.maxY())); ++y)
        for (int x = std::max(0, static_cast<int>(box.minX())); x < std::min(picture.width, static_cast<int>(box.maxX())); ++x)
            if (isColour(picture.pixel(x, y), r, g, b)) {
                found.first = std::min(found.first, x);
                found.last = std::max(found.last, x);
            }
    return found;
}

TEST_F(Charts, ValuesStandOverTheirBarsAndPointsWhenTheSetAsksForThem) {
    struct Case {
        const char* name;
        ui::ChartKind kind;
        double y;
        bool values;
        std::function<std::string(double)> formatter;
        int leastWidth, mostWidth;
    };
    const std::vector<Case> cases{
        {"a bar's value over it", ui::ChartKind::bar, 12, true, {}, 4, 26},
        {"none when the set says so", ui::ChartKind::bar, 12, false, {}, 0, 0},
        {"a negative bar's under it", ui::ChartKind::bar, -12, true, {}, 4, 32},
        {"written by the set's formatter", ui::ChartKind::bar, 12, true, [](double) { return std::string("12.000 cr"); }, 30, 90},
        {"a point's value over it", ui::ChartKind::line, 12, true, {}, 4, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = std::make_shared<ui::ChartView>(c.kind, ui::Rect{0, 0, 320, 240});
        chart->legendEnabled = false;
        ui::ChartDataSet goals({{1, 4}, {2, c.y}, {3, 6}}, "Gol");
        goals.colors = {ui::Color::hex(0x00AA00)};
        goals.drawCirclesEnabled = false;
        goals.drawValuesEnabled = c.values;
        goals.valueColors = {ui::Color::hex(0xFF00FF)};
        goals.valueFont = ui::Font::system(14);
        goals.valueFormatter = c.formatter;
        // Room above and below the plotted values for the numbers.
        chart->leftAxis.axisMinimum = -20;
        chart->leftAxis.axisMaximum = 20;
        ui::ChartData data({goals});
        data.barWidth = 0.5;
        chart->setData(data);
        const auto picture = chartPicture(*chart);
        const auto end = chart->pointFor(2, c.y), zero = chart->pointFor(2, 0);
        const bool below = c.y < 0;
        // The 24 points past the bar's end (or the point), an entry's width
        // around its x.
        const double span = (chart->pointFor(3, 0).x - zero.x) / 2;
        const ui::Rect beyond{zero.x - span, below ? end.y : end.y - 24, 2 * span, 24};
        const auto value = columnsOf(picture, beyond, 1, 0, 1);
        EXPECT_GE(value.width(), c.leastWidth);
        EXPECT_LE(value.width(), c.mostWidth);
        if (value.width() > 0) {
            EXPECT_NEAR((value.first + value.last) / 2.0, zero.x, 4) << "centred on its x";
        }
        // Nothing of it on the other side of zero.
        const ui::Rect across{zero.x - span, below ? zero.y - 24 : zero.y, 2 * span, 24};
        EXPECT_EQ(columnsOf(picture, across, 1, 0, 1).width(), 0);
    }
}

TEST_F(Charts, APieShowsEachSliceInItsColourAndAnEmptyChartItsText) {
    auto pie = std::make_shared<ui::ChartView>(ui::ChartKind::pie, ui::Rect{0, 0, 200, 200});
    pie->legendEnabled = false;
    pie->drawHoleEnabled = false;
    ui::ChartDataSet shares({{0, 1}, {1, 3}}, "");
    shares.colors = {ui::Color::hex(0x00FF00), ui::Color::hex(0x0000FF)};
    pie->setData(ui::ChartData({shares}));
    const auto picture = chartPicture(*pie);
    // A quarter, clockwise from the top: the upper right; the rest blue.
    EXPECT_TRUE(isColour(picture.pixel(140, 60), 0, 1, 0));
    EXPECT_TRUE(isColour(picture.pixel(60, 140), 0, 0, 1));
    EXPECT_TRUE(isColour(picture.pixel(60, 60), 0, 0, 1));

    auto empty = std::make_shared<ui::ChartView>(ui::ChartKind::line, ui::Rect{0, 0, 200, 100});
    const auto blank = chartPicture(*empty);
    bool drawn = false;
    for (int x = 0; x < 200 && !drawn; ++x)
        if (!isColour(blank.pixel(x, 50), 1, 1, 1)) drawn = true;
    EXPECT_TRUE(drawn) << "the no-data text across the middle";
}

TEST_F(Charts, AChartWiderThanItsVisibleSpanDrawsOnlyTheSpanItWasMovedTo) {
    // Nineteen matchdays, at most ten in view, moved to the last one.
    auto line = std::make_shared<ui::ChartView>(ui::ChartKind::line, ui::Rect{0, 0, 300, 200});
    line->legendEnabled = false;
    std::vector<ui::ChartDataEntry> entries;
    for (int day = 1; day <= 19; ++day) entries.push_back({static_cast<double>(day), day < 10 ? 10.0 : 20.0});
    ui::ChartDataSet quotes(entries, "");
    quotes.colors = {ui::Color::hex(0x0000FF)};
    quotes.lineWidth = 3;
    quotes.drawValuesEnabled = false;
    quotes.drawCirclesEnabled = false;
    line->setData(ui::ChartData({quotes}));
    line->visibleXRangeMaximum = 10;
    line->moveViewToX(19);
    const auto span = line->visibleXRange();
    ASSERT_TRUE(span);
    EXPECT_DOUBLE_EQ(span->min, 9);
    EXPECT_DOUBLE_EQ(span->max, 19);
    const auto plot = line->plotRect();
    EXPECT_NEAR(line->pointFor(9, 20).x, plot.minX(), 1e-9) << "the span's start at the plot's left";
    EXPECT_NEAR(line->pointFor(19, 20).x, plot.maxX(), 1e-9) << "the last matchday at its right";
    EXPECT_LT(line->pointFor(5, 10).x, plot.minX()) << "the early matchdays scrolled away";
    // What lies left of the span is not drawn over the axis's labels.
    const auto picture = chartPicture(*line);
    bool blueLeftOfPlot = false;
    for (int x = 0; x < static_cast<int>(plot.minX()) - 2; ++x)
        for (int y = 0; y < 200; ++y)
            if (isColour(picture.pixel(x, y), 0, 0, 1)) blueLeftOfPlot = true;
    EXPECT_FALSE(blueLeftOfPlot);
    const auto middle = line->pointFor(14.5, 20);
    EXPECT_TRUE(isColour(picture.pixel(static_cast<int>(middle.x), static_cast<int>(middle.y)), 0, 0, 1))
        << "on the line in view";

    // Moved before the data's start, the span starts at the first matchday.
    line->moveViewToX(-4);
    EXPECT_DOUBLE_EQ(line->visibleXRange()->min, 1);
    // A span wider than the data shows all of it.
    line->visibleXRangeMaximum = 40;
    EXPECT_DOUBLE_EQ(line->visibleXRange()->max, 19);
}

// A finger dragged sideways over a chart that shows ten of its nineteen
// matchdays brings the earlier ones into view, and no further than the first;
// an up-and-down drag over it scrolls the list it stands in instead, and a
// chart told not to drag stays where it is.
TEST_F(Charts, ADragSidewaysMovesTheSpanInViewAndAnUpwardOneScrollsTheList) {
    auto window = std::make_shared<ui::Window>();
    window->setFrame({0, 0, 390, 844});
    window->makeKeyAndVisible();
    auto list = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 390, 844});
    list->setContentSize({390, 2000});
    window->addSubview(list);
    auto chart = std::make_shared<ui::ChartView>(ui::ChartKind::line, ui::Rect{16, 300, 358, 200});
    list->addSubview(chart);
    std::vector<ui::ChartDataEntry> entries;
    for (int day = 1; day <= 19; ++day) entries.push_back({static_cast<double>(day), 10.0 + day});
    chart->setData(ui::ChartData({ui::ChartDataSet(entries, "")}));
    chart->visibleXRangeMaximum = 10;
    chart->moveViewToX(19);
    ui::TouchInput finger(window);
    const double step = chart->plotRect().width() / 10; // one matchday's width
    const auto firstShown = [&] { return chart->visibleXRange()->min; };
    ASSERT_DOUBLE_EQ(firstShown(), 9);

    finger.stroke({200, 400}, {200 + 4 * step, 400}, {});
    EXPECT_NEAR(firstShown(), 5, 1e-6) << "four matchdays' width to the right shows four earlier ones";
    EXPECT_DOUBLE_EQ(list->contentOffset().y, 0);
    finger.stroke({100, 400}, {380, 400}, {});
    EXPECT_DOUBLE_EQ(firstShown(), 1) << "no further than the first matchday";
    finger.stroke({300, 400}, {300 - 2 * step, 400}, {});
    EXPECT_NEAR(firstShown(), 3, 1e-6) << "back to the left";

    finger.stroke({200, 450}, {200, 350}, {});
    EXPECT_GT(list->contentOffset().y, 0) << "the list scrolls under an upward drag";
    EXPECT_NEAR(firstShown(), 3, 1e-6);

    chart->dragEnabled = false;
    const ui::Point at = chart->convertToWindow({150, 100});
    finger.stroke(at, {at.x + 3 * step, at.y}, {});
    EXPECT_NEAR(firstShown(), 3, 1e-6);
}

TEST_F(Charts, ALineJoinsItsPointsAndARadarDrawsItsShape) {
    auto line = std::make_shared<ui::ChartView>(ui::ChartKind::line, ui::Rect{0, 0, 300, 200});
    ui::ChartDataSet grades({{1, 6}, {2, 7}, {3, 6.5}}, "Voto");
    grades.colors = {ui::Color::hex(0x0000FF)};
    grades.lineWidth = 3;
    line->setData(ui::ChartData({grades}));
    const auto picture = chartPicture(*line);
    const auto middle = line->pointFor(1.5, 6.5);
    EXPECT_TRUE(isColour(picture.pixel(static_cast<int>(middle.x), static_cast<int>(middle.y)), 0, 0, 1)) << "on the line";
    // Each point a ring of its colour around a hole of the hole's colour.
    grades.drawValuesEnabled = false;
    grades.circleRadius = 6;
    grades.circleHoleRadius = 3;
    grades.circleHoleColor = ui::Color::hex(0xFFFF00);
    line->setData(ui::ChartData({grades}));
    // Without values written over them, the points keep less room at the top.
    const auto point = line->pointFor(2, 7);
    const auto rings = chartPicture(*line);
    EXPECT_TRUE(isColour(rings.pixel(static_cast<int>(point.x), static_cast<int>(point.y)), 1, 1, 0)) << "the hole";
    EXPECT_TRUE(isColour(rings.pixel(static_cast<int>(point.x), static_cast<int>(point.y) - 5), 0, 0, 1)) << "the ring";
    grades.drawCircleHoleEnabled = false;
    line->setData(ui::ChartData({grades}));
    EXPECT_TRUE(isColour(chartPicture(*line).pixel(static_cast<int>(point.x), static_cast<int>(point.y)), 0, 0, 1)) << "no hole";

    auto radar = std::make_shared<ui::ChartView>(ui::ChartKind::radar, ui::Rect{0, 0, 200, 200});
    radar->legendEnabled = false;
    ui::ChartDataSet skills({{0, 10}, {1, 10}, {2, 10}, {3, 10}}, "");
    skills.colors = {ui::Color::hex(0xFF0000)};
    skills.drawFilledEnabled = true;
    skills.fillAlpha = 1;
    radar->setData(ui::ChartData({skills}));
    const auto web = chartPicture(*radar);
    EXPECT_TRUE(isColour(web.pixel(100, 100 - 30), 1, 0, 0)) << "inside the filled shape";
    EXPECT_TRUE(isColour(web.pixel(5, 5), 1, 1, 1)) << "outside it";
}

} // namespace
