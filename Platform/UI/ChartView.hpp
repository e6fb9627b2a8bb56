#pragma once
// A chart view holds a chart's data and its settings as the kinds the
// application uses have them: line, bar, pie and radar. It is drawn at any
// size: lines and bars in a plot with their axes, grid and labels, a pie's
// slices around its hole, a radar's web with each set's shape, in the sets'
// colours, and the legend under them; without data, the no-data text. The
// view keeps what a person would read (no-data text, description, entries,
// axis labels) and selects values when tapped. The entry animation completes
// on the dispatcher clock.
#include <functional>
#include <memory>
#include <optional>

#include "Platform/UI/ChartAxis.hpp"
#include "Platform/UI/ChartData.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

class ChartView;
class GestureRecognizer;
class PanGestureRecognizer;

enum class ChartKind { line, bar, pie, radar };

// One row of the legend: a label beside its colour.
struct ChartLegendEntry {
    std::string label;
    Color color;
    bool operator==(const ChartLegendEntry&) const = default;
};

struct ChartHighlight {
    std::size_t dataSetIndex = 0, entryIndex = 0;
    bool operator==(const ChartHighlight&) const = default;
};

class UI_EXPORT ChartViewDelegate {
public:
    virtual ~ChartViewDelegate() = default;
    virtual void chartValueSelected(ChartView&, const ChartDataEntry&, const ChartHighlight&) {}
    virtual void chartValueNothingSelected(ChartView&) {}
};

class UI_EXPORT ChartView : public View {
public:
    explicit ChartView(ChartKind kind, Rect frame = {});
    ~ChartView() override;

    ChartKind kind() const { return kind_; }
    const std::optional<ChartData>& data() const { return data_; }
    // Also ends any selection.
    void setData(std::optional<ChartData> data);
    // After the data's sets were changed in place.
    void notifyDataSetChanged() { ++changes_; }
    int dataChanges() const { return changes_; }
    ChartData* mutableData() { return data_ ? &*data_ : nullptr; }

    ChartAxis xAxis, leftAxis, rightAxis;
    bool legendEnabled = true;
    std::optional<Font> legendFont;
    std::optional<Color> legendTextColor;
    // Once set, the legend shows these entries whatever the data; else each
    // set's label and first colour, in order (sets without a label left out).
    std::optional<std::vector<ChartLegendEntry>> fixedLegendEntries;
    std::vector<ChartLegendEntry> legendEntries() const;
    std::string chartDescription;
    std::string noDataText = "No chart data available.";
    std::optional<Font> noDataFont;
    std::optional<Color> noDataTextColor;
    bool dragEnabled = true, scaleXEnabled = true, scaleYEnabled = true, pinchZoomEnabled = false, doubleTapToZoomEnabled = true;
    bool highlightPerTapEnabled = true;
    std::optional<double> visibleXRangeMaximum;
    // Scrolls the visible range so that it starts at x (kept as asked; the
    // drawing stops at the data's ends).
    void moveViewToX(double x) { viewXOrigin_ = x; }
    std::optional<double> viewXOrigin() const { return viewXOrigin_; }
    // A finger dragged sideways over a chart showing part of its x range
    // (dragEnabled, touches on) moves that part with it, kept within the data.
    void didMoveToSuperview() override;
    // Pie.
    bool drawHoleEnabled = true, drawEntryLabelsEnabled = true, usePercentValuesEnabled = false, rotationEnabled = true;
    double holeRadiusPercent = 0.5, transparentCircleRadiusPercent = 0.55;
    std::optional<Color> holeColor;
    std::optional<std::string> centerText;
    std::weak_ptr<ChartViewDelegate> delegate;

    // The bounds an axis shows for the data now (none without data).
    std::optional<ChartData::Range> xRange() const;
    // The part of xRange() in view: at most visibleXRangeMaximum wide, from
    // the origin moveViewToX() asked for, kept within the data's ends.
    std::optional<ChartData::Range> visibleXRange() const;
    std::optional<ChartData::Range> yRange(ChartAxisDependency axis = ChartAxisDependency::left) const;

    // A person's tap on an entry; false when highlighting is off or nothing is there.
    bool tapEntry(std::size_t dataSetIndex, std::size_t entryIndex);
    void tapEmptySpace();
    const std::optional<ChartHighlight>& highlighted() const { return highlighted_; }

    // The entries appear over `seconds`; the completion runs when it ends.
    void animate(double seconds, std::function<void()> completion = {});
    bool isAnimating() const { return animating_; }

    std::vector<std::string> visibleTexts() const override;

    // Where lines and bars are drawn in the view: the plot inside the axes'
    // labels and above the legend, and the point of a value in it (left axis).
    Rect plotRect() const;
    Point pointFor(double x, double y) const;
    // The left axis's values from the plot's bottom to its top as drawn: a
    // line of one value stands in the middle of a unit either side of it.
    std::optional<ChartData::Range> drawnYRange() const;
    // Room a line's points keep inside the plot, below and above, for their
    // circles and the values written over them: no point's mark or value
    // lies on the axes or past the chart's top.
    double lineRoomBelow() const;
    double lineRoomAbove() const;

private:
    ChartKind kind_;
    std::optional<ChartData> data_;
    std::optional<ChartHighlight> highlighted_;
    std::optional<double> viewXOrigin_;
    std::shared_ptr<GestureRecognizer> drag_;
    double dragStart_ = 0;
    void dragged(PanGestureRecognizer& pan);
    int changes_ = 0;
    bool animating_ = false;
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

} // namespace ui
