#include "Platform/UI/RangeSlider.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace ui {

bool RangeSlider::setRange(double minValue, double maxValue) {
    if (!(minValue <= maxValue)) return false;
    min_ = minValue;
    max_ = maxValue;
    setSelectedValues(lower_, upper_);
    return true;
}

double RangeSlider::stepped(double v) const {
    v = std::clamp(v, min_, max_);
    if (!enableStep || step <= 0) return v;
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
    auto self = shared_from_this();
    dragged_ = handle;
    double v = stepped(to);
    double before = handle == RangeSliderHandle::lower ? lower_ : upper_;
    if (handle == RangeSliderHandle::lower) lower_ = std::min(v, upper_);
    else upper_ = std::max(v, lower_);
    double after = handle == RangeSliderHandle::lower ? lower_ : upper_;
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

std::vector<std::string> RangeSlider::visibleTexts() const {
    if (hideLabels) return {};
    auto text = [](double v) {
        std::ostringstream os;
        os << v;
        return os.str();
    };
    return {text(lower_), text(upper_)};
}

} // namespace ui
