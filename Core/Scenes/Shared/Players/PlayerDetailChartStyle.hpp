#pragma once
// The line style of the player card's quotation chart (also used by other
// features' line charts) and the colour palette of the probable line-ups'
// doubts chart.
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/ChartDataSet.hpp"

namespace drovo {

// Blue line (72, 185, 255) with white circle holes, its value texts in
// Lato-Medium 10 of the same blue, the area under it filled with a gradient
// from (193, 229, 255) to white at 90 degrees. Styles the set in place.
CORE_EXPORT ui::ChartDataSet& applyLineSeriesStyle(ui::ChartDataSet& set);
// The same style under the name the line data sets use for it.
CORE_EXPORT ui::ChartDataSet& styledForPlayerDetail(ui::ChartDataSet& set);

// "softBlueTwo", "orangishTwo", "maizeFour", "warmBlue", "pinkyRed",
// "lighterGreen", each resolved for the light appearance; a new list each call.
CORE_EXPORT std::vector<ui::Color> doubtsPalette();

} // namespace drovo
