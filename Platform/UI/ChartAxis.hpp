#pragma once
// An axis of a chart: fixed or data-driven bounds, granularity, label
// count, position, grid and line looks, and how labels are written.
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"

namespace ui {

enum class ChartXAxisLabelPosition { top, bottom, bothSided, topInside, bottomInside };

struct ChartAxis {
    bool enabled = true;
    bool drawLabelsEnabled = true, drawGridLinesEnabled = true, drawAxisLineEnabled = true;
    std::optional<double> axisMinimum, axisMaximum;
    std::optional<double> granularity;
    int labelCount = 6;
    bool forceLabelsEnabled = false;
    ChartXAxisLabelPosition labelPosition = ChartXAxisLabelPosition::top;
    std::optional<Font> labelFont;
    std::optional<Color> labelTextColor, axisLineColor, gridColor;
    double gridLineWidth = 0.5, axisLineWidth = 0.5;
    bool inverted = false;
    std::function<std::string(double)> valueFormatter;

    // The text of the label at a value.
    std::string label(double value) const {
        if (valueFormatter) return valueFormatter(value);
        std::ostringstream os;
        os << value;
        return os.str();
    }
    // The bounds shown: the fixed ones, else those of the data.
    double minimum(double dataMin) const { return axisMinimum.value_or(dataMin); }
    double maximum(double dataMax) const { return axisMaximum.value_or(dataMax); }
};

} // namespace ui
