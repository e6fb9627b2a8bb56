/*
 * Applies the shared look to line chart data sets and builds the doubts chart's colours. Both
 * style functions change the caller's set and return that same reference, so calls can be chained.
 */
#include "Core/Scenes/Shared/Players/PlayerDetailChartStyle.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"

namespace drovo {

ui::ChartDataSet& applyLineSeriesStyle(ui::ChartDataSet& set) {
    // Colour channels run from 0 to 1. The divisor is 255.0 because the integer division 72 / 255
    // would give 0.
    const ui::Color blue(72 / 255.0, 185 / 255.0, 1);
    set.colors = {blue};
    set.circleColors = {blue};
    set.drawCircleHoleEnabled = true;
    set.circleRadius = 6;
    set.circleHoleColor = ui::Color::white();
    set.axisDependency = ui::ChartAxisDependency::left;
    set.drawValuesEnabled = true;
    set.valueColors = {blue};
    set.valueFont = latoFont(LatoFace::medium, 10);
    set.lineWidth = 3;
    set.drawFilledEnabled = true;
    set.fillGradient = ui::ChartGradientFill{{ui::Color(193 / 255.0, 229 / 255.0, 1), ui::Color::white()}, 90};
    return set;
}

ui::ChartDataSet& styledForPlayerDetail(ui::ChartDataSet& set) { return applyLineSeriesStyle(set); }

std::vector<ui::Color> doubtsPalette() {
    std::vector<ui::Color> palette;
    // The order here is the palette's order: moving a name changes which colour sits at each
    // index.
    for (const char* name : {"softBlueTwo", "orangishTwo", "maizeFour", "warmBlue", "pinkyRed", "lighterGreen"})
        palette.push_back(assetColor(name));
    return palette;
}

} // namespace drovo
