/*
 * Keeps two selected values ordered and inside a range, and turns touches into changes of them.
 * beginTracking picks a handle, each move is converted by valueAtX and passed to drag, and the
 * lift ends in endTouches, which lets the handle go. setRange and setSelectedValues work silently,
 * while drag and endTouches send actions first and then tell the delegate.
 */
#include "Platform/UI/RangeSlider.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace ui {

bool RangeSlider::setRange(double minValue, double maxValue) {
    // Written as a negation so that a NaN bound is refused too; equal bounds are accepted.
    if (!(minValue <= maxValue)) return false;
    min_ = minValue;
    max_ = maxValue;
    setSelectedValues(lower_, upper_);
    return true;
}

double RangeSlider::stepped(double v) const {
    v = std::clamp(v, min_, max_);
    if (!enableStep || step <= 0) return v;
    // Steps count from the minimum, not from zero. With a range of 10 to 100 and a step of 25, 50
    // becomes 60, and 100 rounds to 110 and is clamped back, so the maximum stays reachable.
    return std::clamp(min_ + std::round((v - min_) / step) * step, min_, max_);
}

void RangeSlider::setSelectedValues(double lower, double upper) {
    lower = stepped(lower);
    upper = stepped(upper);
    if (lower > upper) std::swap(lower, upper);
    lower_ = lower;
    upper_ = upper;
}

bool RangeSlider::drag(RangeSliderHandle handle, double to) {
    if (!isTouchable() || std::isnan(to)) return false;
    // Keeps the slider alive if a handler below releases its last owner.
    auto self = shared_from_this();
    dragged_ = handle;
    double v = stepped(to);
    double before = handle == RangeSliderHandle::lower ? lower_ : upper_;
    if (handle == RangeSliderHandle::lower) lower_ = std::min(v, upper_);
    else upper_ = std::max(v, lower_);
    double after = handle == RangeSliderHandle::lower ? lower_ : upper_;
    // A drag that changes nothing is still accepted, but sends no events.
    if (after == before) return true;
    sendActions(valueChanged);
    if (auto d = delegate.lock()) d->didChange(*this, lower_, upper_);
    return true;
}

bool RangeSlider::endTouches() {
    if (!dragged_) return false;
    auto self = shared_from_this();
    dragged_.reset();
    sendActions(editingDidEnd);
    if (auto d = delegate.lock()) d->didEndTouches(*this);
    return true;
}

double RangeSlider::lineY(Rect forBounds) const {
    const double knob = handleSize(forBounds);
    if (hideLabels) return forBounds.height() / 2;
    const double labels = std::ceil(
        std::max(minLabelFont.value_or(Font::system(12)).pointSize(), maxLabelFont.value_or(Font::system(12)).pointSize()) * 1.3);
    // With 12 point labels and a knob of 16 this asks for 16 + 8 + 2 = 26; bounds 30 high limit it
    // to 22, so the knob is not cut off.
    return std::min(forBounds.height() - knob / 2, labels + knob / 2 + 2);
}

double RangeSlider::handleCentreX(Rect forBounds, double atValue) const {
    const double knob = handleSize(forBounds);
    const double span = max_ - min_;
    const double fraction = span > 0 ? std::clamp((atValue - min_) / span, 0.0, 1.0) : 0;
    // The centre stays half a knob from either end: width 216, knob 16 and a fraction of 0.5 give
    // 108. valueAtX is the inverse.
    return knob / 2 + (forBounds.width() - knob) * fraction;
}

double RangeSlider::valueAtX(Rect forBounds, double x) const {
    const double knob = handleSize(forBounds);
    const double room = forBounds.width() - knob;
    if (room <= 0) return min_;
    return min_ + (max_ - min_) * std::clamp((x - knob / 2) / room, 0.0, 1.0);
}

bool RangeSlider::beginTracking(Point point) {
    if (!isTouchable()) return false;
    const Rect b{0, 0, bounds().width(), bounds().height()};
    const double knob = handleSize(b);
    const double lower = handleCentreX(b, lower_), upper = handleCentreX(b, upper_);
    // A finger this far beside a handle still takes it.
    const double reach = knob / 2 + 12;
    const double toLower = std::abs(point.x - lower), toUpper = std::abs(point.x - upper);
    if (std::min(toLower, toUpper) > reach) return false;
    // Handles on top of each other: the one the finger can move away.
    RangeSliderHandle handle = toLower < toUpper ? RangeSliderHandle::lower : RangeSliderHandle::upper;
    if (lower == upper) handle = point.x < lower || upper_ >= max_ ? RangeSliderHandle::lower : RangeSliderHandle::upper;
    dragged_ = handle;
    // Remembering the offset keeps the handle from jumping to the finger on the first move.
    grab_ = point.x - (handle == RangeSliderHandle::lower ? lower : upper);
    auto self = shared_from_this();
    sendActions(touchDown);
    return true;
}

void RangeSlider::continueTracking(Point point) {
    if (!dragged_) return;
    const Rect b{0, 0, bounds().width(), bounds().height()};
    drag(*dragged_, valueAtX(b, point.x - grab_));
}

void RangeSlider::endTracking(Point point) {
    // The last position is applied first, so its value change comes before editing did end.
    continueTracking(point);
    endTouches();
}

std::vector<std::string> RangeSlider::visibleTexts() const {
    if (hideLabels) return {};
    // Whole numbers, as the labels' formatter writes them by default: a
    // handle dragged between two values reads as the nearer one.
    auto text = [](double v) {
        std::ostringstream os;
        os << std::llround(v);
        return os.str();
    };
    return {text(lower_), text(upper_)};
}

} // namespace ui
