#pragma once
// A series of a chart: its entries, colours and the drawing settings the
// line, bar, pie and radar kinds read. Colours repeat when there are fewer
// colours than entries (slice i of a pie takes colour i).
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/ChartDataEntry.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Font.hpp"

namespace ui {

enum class ChartLineMode { linear, stepped, cubicBezier, horizontalBezier };
enum class ChartAxisDependency { left, right };

// A linear gradient under a line: the colours from the line down, at an
// angle in degrees (90: top to bottom).
struct ChartGradientFill {
    std::vector<Color> colors;
    double angle = 90;
    bool operator==(const ChartGradientFill&) const = default;
};

struct ChartDataSet {
    ChartDataSet() = default;
    ChartDataSet(std::vector<ChartDataEntry> entries, std::string label) : label(std::move(label)), entries(std::move(entries)) {}

    std::string label;
    std::vector<ChartDataEntry> entries;
    std::vector<Color> colors{Color::hex(0x8CEAFF)};
    std::vector<Color> valueColors{Color::black()};
    std::optional<Font> valueFont;
    bool drawValuesEnabled = true;
    // How a value is written on the chart (default: the number as is).
    std::function<std::string(double)> valueFormatter;
    bool highlightEnabled = true;
    ChartAxisDependency axisDependency = ChartAxisDependency::left;
    bool visible = true;
    // Line and radar.
    double lineWidth = 1;
    ChartLineMode mode = ChartLineMode::linear;
    bool drawCirclesEnabled = true;
    double circleRadius = 8;
    std::vector<Color> circleColors;
    bool drawFilledEnabled = false;
    std::optional<Color> fillColor;
    double fillAlpha = 0.33;
    // Replaces the plain fill colour when set.
    std::optional<ChartGradientFill> fillGradient;
    // Circles drawn as rings around a hole of this colour and radius.
    bool drawCircleHoleEnabled = true;
    Color circleHoleColor = Color::white();
    double circleHoleRadius = 4;
    // Pie.
    double sliceSpace = 0, selectionShift = 18;

    Color color(std::size_t index) const { return colors.empty() ? Color::black() : colors[index % colors.size()]; }
    std::optional<double> yMin() const {
        if (entries.empty()) return std::nullopt;
        return std::min_element(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
    }
    std::optional<double> yMax() const {
        if (entries.empty()) return std::nullopt;
        return std::max_element(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
    }
};

} // namespace ui
