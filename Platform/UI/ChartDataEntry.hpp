#pragma once
// One value of a chart: x and y (a pie slice uses y as its value and may
// carry a label), with any object the application attaches.
#include <any>
#include <optional>
#include <string>

namespace ui {

struct ChartDataEntry {
    double x = 0, y = 0;
    std::optional<std::string> label;
    std::any data;

    ChartDataEntry() = default;
    ChartDataEntry(double x, double y) : x(x), y(y) {}
    // A pie slice.
    static ChartDataEntry slice(double value, std::optional<std::string> label = std::nullopt) {
        ChartDataEntry e(0, value);
        e.label = std::move(label);
        return e;
    }
};

} // namespace ui
