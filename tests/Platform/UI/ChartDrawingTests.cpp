// Charts drawn as a person sees them: bars where the data puts them, a line's
// points, a pie's slices in their colours, and the no-data text.
#include <gtest/gtest.h>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ViewRenderer.hpp"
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

TEST_F(Charts, ALineJoinsItsPointsAndARadarDrawsItsShape) {
    auto line = std::make_shared<ui::ChartView>(ui::ChartKind::line, ui::Rect{0, 0, 300, 200});
    ui::ChartDataSet grades({{1, 6}, {2, 7}, {3, 6.5}}, "Voto");
    grades.colors = {ui::Color::hex(0x0000FF)};
    grades.lineWidth = 3;
    line->setData(ui::ChartData({grades}));
    const auto picture = chartPicture(*line);
    const auto middle = line->pointFor(1.5, 6.5);
    EXPECT_TRUE(isColour(picture.pixel(static_cast<int>(middle.x), static_cast<int>(middle.y)), 0, 0, 1)) << "on the line";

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
