#pragma once
// The data sets of one chart, with their combined ranges, the bar width
// and the grouping of bars of several sets side by side.
#include <cmath>
#include <optional>
#include <vector>

#include "Platform/UI/ChartDataSet.hpp"

namespace ui {

struct ChartData {
    std::vector<ChartDataSet> dataSets;
    // In units of x (bar charts).
    double barWidth = 0.85;

    ChartData() = default;
    explicit ChartData(std::vector<ChartDataSet> sets) : dataSets(std::move(sets)) {}

    std::size_t entryCount() const {
        std::size_t n = 0;
        for (auto& s : dataSets) n += s.entries.size();
        return n;
    }
    bool isEmpty() const { return entryCount() == 0; }
    struct Range {
        double min, max;
    };
    std::optional<Range> xRange() const {
        return range([](const ChartDataEntry& e) { return e.x; });
    }
    std::optional<Range> yRange() const {
        return range([](const ChartDataEntry& e) { return e.y; });
    }

    // The width one group takes: each set's bar and space, then the group space.
    double groupWidth(double groupSpace, double barSpace) const {
        return static_cast<double>(dataSets.size()) * (barWidth + barSpace) + groupSpace;
    }
    // Places the i-th entries of every set side by side in group i, starting
    // at fromX; each entry's x becomes the centre of its bar.
    void groupBars(double fromX, double groupSpace, double barSpace) {
        double width = groupWidth(groupSpace, barSpace);
        std::size_t groups = 0;
        for (auto& s : dataSets) groups = std::max(groups, s.entries.size());
        for (std::size_t g = 0; g < groups; ++g) {
            double x = fromX + static_cast<double>(g) * width + groupSpace / 2;
            for (auto& s : dataSets) {
                x += barSpace / 2;
                if (g < s.entries.size()) s.entries[g].x = x + barWidth / 2;
                x += barWidth + barSpace / 2;
            }
        }
    }
    // Each slice's share of its set, in percent (a pie with usePercentValues).
    std::vector<double> percentages(std::size_t dataSet) const {
        std::vector<double> out;
        if (dataSet >= dataSets.size()) return out;
        double total = 0;
        for (auto& e : dataSets[dataSet].entries) total += std::abs(e.y);
        for (auto& e : dataSets[dataSet].entries) out.push_back(total > 0 ? std::abs(e.y) / total * 100 : 0);
        return out;
    }

private:
    template <class F>
    std::optional<Range> range(F value) const {
        std::optional<Range> r;
        for (auto& s : dataSets)
            for (auto& e : s.entries) {
                double v = value(e);
                if (!r) r = Range{v, v};
                r->min = std::min(r->min, v);
                r->max = std::max(r->max, v);
            }
        return r;
    }
};

} // namespace ui
