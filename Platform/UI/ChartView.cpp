/*
 * Holds a chart's data and turns it into ranges, plot geometry and selection. The ranges are
 * computed from the data and the axes on request, so a change to either shows in the next call. A
 * sideways drag moves viewXOrigin_, which visibleXRange clamps into the full range, and pointFor
 * maps values through that span and the plot rectangle. Taps set or clear the highlight and then
 * tell the delegate, while animate runs a timer that a later call supersedes.
 */
#include "Platform/UI/ChartView.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/GestureRecognizer.hpp"

namespace ui {

ChartView::ChartView(ChartKind kind, Rect frame) : View(frame), kind_(kind) {
    if (kind_ == ChartKind::pie || kind_ == ChartKind::radar) xAxis.enabled = false;
}

ChartView::~ChartView() = default;

namespace {

// Takes a drag only when it goes more sideways than up or down, so a list
// the chart stands in keeps its vertical scroll.
class ChartDrag : public PanGestureRecognizer {
public:
    using PanGestureRecognizer::PanGestureRecognizer;

protected:
    // An exact diagonal is refused as well. The last test wants the shown span to be narrower than
    // the full one, since otherwise there is nothing to scroll to.
    bool canBegin() override {
        auto chart = std::dynamic_pointer_cast<ChartView>(view());
        const Point t = translation();
        if (!chart || !chart->dragEnabled || std::abs(t.x) <= std::abs(t.y)) return false;
        const auto shown = chart->visibleXRange(), all = chart->xRange();
        return shown && all && shown->max - shown->min < all->max - all->min;
    }
};

} // namespace

// The recognizer is made here rather than in the constructor, where no shared_ptr owns the view
// yet and weak_from_this() would be empty. Checking drag_ keeps a chart that changes superview
// from gaining a second one.
void ChartView::didMoveToSuperview() {
    View::didMoveToSuperview();
    if (drag_ || weak_from_this().expired()) return;
    // The chart owns the recognizer and the recognizer owns this handler, so a strong pointer
    // captured here would keep the chart alive for good.
    std::weak_ptr<View> weak = weak_from_this();
    drag_ = std::make_shared<ChartDrag>([weak](GestureRecognizer& g) {
        if (auto self = std::static_pointer_cast<ChartView>(weak.lock())) self->dragged(static_cast<PanGestureRecognizer&>(g));
    });
    addGestureRecognizer(drag_);
}

void ChartView::dragged(PanGestureRecognizer& pan) {
    const auto shown = visibleXRange();
    const auto all = xRange();
    if (!shown || !all) return;
    const auto state = pan.state();
    // Taken from the clamped range, so the drag starts from what is on show even if the stored
    // origin lies outside newer data.
    if (state == GestureRecognizer::State::began) dragStart_ = shown->min;
    if (state != GestureRecognizer::State::began && state != GestureRecognizer::State::changed &&
        state != GestureRecognizer::State::ended)
        return;
    const double width = plotRect().width();
    if (width <= 0) return;
    // The content follows the finger: a drag to the right shows earlier x.
    // Let go, the span settles on a whole unit, so no part of one stands
    // empty at either end.
    const double span = shown->max - shown->min;
    // Scales points to units of x. With a span of 5 on a plot 200 wide, a drag of 40 to the right
    // moves the origin back by 1.
    double origin = dragStart_ - pan.translation().x / width * span;
    // Rounds the distance from the range's start, not the origin itself, because a bar chart's
    // range may start at a fraction such as -0.425; an origin of 2.3 then settles at 2.575.
    if (state == GestureRecognizer::State::ended) origin = all->min + std::round(origin - all->min);
    viewXOrigin_ = std::clamp(origin, all->min, all->max - span);
    setNeedsDisplay();
}

// The highlight is dropped because its indexes refer to the old data; the delegate isn't told. The
// scroll origin stays and is clamped when next read.
void ChartView::setData(std::optional<ChartData> data) {
    data_ = std::move(data);
    highlighted_.reset();
    ++changes_;
}

std::optional<ChartData::Range> ChartView::xRange() const {
    if (!data_ || data_->isEmpty()) return std::nullopt;
    auto r = *data_->xRange();
    if (kind_ == ChartKind::bar) {
        // Bars reach half their width past the first and last x.
        r.min -= data_->barWidth / 2;
        r.max += data_->barWidth / 2;
    }
    // Fixed axis bounds replace the widened ones outright, so no half bar is added to them.
    // Without them, bars 0.85 wide at 0 to 4 give -0.425 to 4.425.
    return ChartData::Range{xAxis.minimum(r.min), xAxis.maximum(r.max)};
}

std::optional<ChartData::Range> ChartView::visibleXRange() const {
    const auto all = xRange();
    // With no limit, a limit of zero or less, or data that fits within it, the whole range is
    // shown. Past this line the span is narrower than the range, which the clamp below needs for
    // its bounds to be in order.
    if (!all || !visibleXRangeMaximum || *visibleXRangeMaximum <= 0 || all->max - all->min <= *visibleXRangeMaximum) return all;
    const double span = *visibleXRangeMaximum;
    // With a range of 0 to 10, a limit of 4 and an origin of 8, the start is held at 6.
    const double start = std::clamp(viewXOrigin_.value_or(all->min), all->min, all->max - span);
    return ChartData::Range{start, start + span};
}

// Empty when no set with entries uses this axis. Hidden sets still count, so hiding one leaves the
// scale as it was.
std::optional<ChartData::Range> ChartView::yRange(ChartAxisDependency axis) const {
    if (!data_) return std::nullopt;
    std::optional<ChartData::Range> r;
    for (auto& s : data_->dataSets) {
        if (s.axisDependency != axis || s.entries.empty()) continue;
        double lo = *s.yMin(), hi = *s.yMax();
        if (!r) r = ChartData::Range{lo, hi};
        r->min = std::min(r->min, lo);
        r->max = std::max(r->max, hi);
    }
    if (!r) return std::nullopt;
    if (kind_ == ChartKind::bar) r->min = std::min(r->min, 0.0); // bars grow from zero
    // Fixed bounds come last and so also override the zero baseline of bars.
    const ChartAxis& a = axis == ChartAxisDependency::left ? leftAxis : rightAxis;
    return ChartData::Range{a.minimum(r->min), a.maximum(r->max)};
}

std::vector<ChartLegendEntry> ChartView::legendEntries() const {
    if (fixedLegendEntries) return *fixedLegendEntries;
    std::vector<ChartLegendEntry> out;
    if (!data_) return out;
    for (const auto& set : data_->dataSets)
        if (!set.label.empty()) out.push_back({set.label, set.color(0)});
    return out;
}

bool ChartView::tapEntry(std::size_t dataSetIndex, std::size_t entryIndex) {
    if (!highlightPerTapEnabled || !isUserInteractionEnabled() || !data_ || dataSetIndex >= data_->dataSets.size()) return false;
    const auto& set = data_->dataSets[dataSetIndex];
    if (!set.highlightEnabled || entryIndex >= set.entries.size()) return false;
    // Keeps the chart alive through the delegate call, which may drop the last other owner. The
    // chart must already be held by a shared_ptr.
    auto self = shared_from_this();
    // Set before the delegate is called, so a delegate that asks the chart sees the new selection.
    highlighted_ = ChartHighlight{dataSetIndex, entryIndex};
    if (auto d = delegate.lock()) d->chartValueSelected(*this, set.entries[entryIndex], *highlighted_);
    return true;
}

void ChartView::tapEmptySpace() {
    // Without a highlight the delegate hears nothing, so repeated taps on empty space report once.
    if (!highlighted_ || !isUserInteractionEnabled()) return;
    auto self = shared_from_this();
    highlighted_.reset();
    if (auto d = delegate.lock()) d->chartValueNothingSelected(*this);
}

void ChartView::animate(double seconds, std::function<void()> completion) {
    animating_ = true;
    // Each call takes a fresh number, and a timer whose number is no longer current does nothing.
    // If one call holds 1 and another then takes 2, the first completion never runs and animating_
    // stays set until the second ends.
    int mine = ++*generation_;
    std::weak_ptr<View> weak = weak_from_this();
    std::weak_ptr<int> generation = generation_;
    dispatch::Queue::main()->asyncAfter(seconds > 0 ? seconds : 0, [weak, generation, mine, completion = std::move(completion)] {
        auto g = generation.lock();
        auto self = std::static_pointer_cast<ChartView>(weak.lock());
        if (!g || !self || *g != mine) return;
        // Cleared first, so a completion that starts another animation doesn't have its flag
        // wiped.
        self->animating_ = false;
        if (completion) completion();
    });
}

std::vector<std::string> ChartView::visibleTexts() const {
    if (!data_ || data_->isEmpty()) return {noDataText};
    std::vector<std::string> out;
    if (!chartDescription.empty()) out.push_back(chartDescription);
    if (centerText && kind_ == ChartKind::pie) out.push_back(*centerText);
    return out;
}

Rect ChartView::plotRect() const {
    const Rect b = bounds();
    const double left = leftAxis.enabled && leftAxis.drawLabelsEnabled ? 36 : 8;
    // Bar and line charts reserve no label room on the right even when that axis is enabled.
    const double right =
        rightAxis.enabled && rightAxis.drawLabelsEnabled && kind_ != ChartKind::bar && kind_ != ChartKind::line ? 36 : 8;
    const bool xLabels = xAxis.enabled && xAxis.drawLabelsEnabled;
    // Any position other than bottom, bothSided and the inside ones included, reserves its room
    // above the plot.
    const bool top = xLabels && xAxis.labelPosition != ChartXAxisLabelPosition::bottom;
    const double legend = legendEnabled && !legendEntries().empty() ? 22 : 0;
    const double above = top ? 18 : 8;
    const double below = (xLabels && !top ? 18 : 8) + legend;
    // Bounds of 300 by 200 with left labels, x labels on top and a legend leave 256 by 152. The
    // size stops at zero when the margins exceed the bounds.
    return {b.minX() + left, b.minY() + above, std::max(0.0, b.width() - left - right),
            std::max(0.0, b.height() - above - below)};
}

std::optional<ChartData::Range> ChartView::drawnYRange() const {
    auto ys = yRange(ChartAxisDependency::left);
    // A flat range would put all points at one height with nothing to divide by, so it is opened
    // up. A line at a constant 5 gets 4 to 6 and runs through the middle; other kinds get 5 to 6.
    if (!ys || ys->max > ys->min) return ys;
    if (kind_ == ChartKind::line) return ChartData::Range{ys->min - 1, ys->max + 1};
    return ChartData::Range{ys->min, ys->min + 1};
}

double ChartView::lineRoomBelow() const {
    if (kind_ != ChartKind::line || !data_) return 0;
    double room = 0;
    // Radii are capped at 6, so the default radius of 8 needs 6 + 1 = 7.
    for (const auto& set : data_->dataSets)
        if (set.visible && set.drawCirclesEnabled) room = std::max(room, std::min(set.circleRadius, 6.0) + 1);
    return room;
}

double ChartView::lineRoomAbove() const {
    if (kind_ != ChartKind::line || !data_) return 0;
    double room = 0;
    for (const auto& set : data_->dataSets) {
        if (!set.visible) continue;
        const double circle = set.drawCirclesEnabled ? std::min(set.circleRadius, 6.0) : 0;
        // Room for the value text over the point: a gap of 2 plus 1.3 times the font size, rounded
        // up. At size 9 that is 14, and with a capped circle and its extra 1 the total is 21.
        const double value = set.drawValuesEnabled ? 2 + std::ceil(set.valueFont.value_or(Font::system(9)).pointSize() * 1.3) : 0;
        room = std::max(room, circle + value + (circle > 0 ? 1 : 0));
    }
    return room;
}

// Values outside the shown ranges land outside the plot, as nothing is clamped here.
Point ChartView::pointFor(double x, double y) const {
    const Rect plot = plotRect();
    const auto xs = visibleXRange();
    const auto ys = drawnYRange();
    // A missing or flat range becomes one unit wide, which keeps the divisions below from dividing
    // by zero.
    const double x0 = xs ? xs->min : 0, x1 = xs && xs->max > xs->min ? xs->max : x0 + 1;
    const double y0 = ys ? ys->min : 0, y1 = ys && ys->max > ys->min ? ys->max : y0 + 1;
    const double below = lineRoomBelow(), above = lineRoomAbove();
    const double height = std::max(0.0, plot.height() - below - above);
    // The first and last points' circles keep clear of the left axis and the plot's end too.
    const double width = std::max(0.0, plot.width() - 2 * below);
    // View y grows downwards, so the height is taken off the bottom edge. In a plot 100 high with
    // room of 7 below and 21 above, 72 remain and a value midway sits 43 above the bottom.
    return {plot.minX() + below + (x - x0) / (x1 - x0) * width, plot.maxY() - below - (y - y0) / (y1 - y0) * height};
}

} // namespace ui
