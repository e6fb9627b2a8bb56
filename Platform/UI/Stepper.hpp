/*
 * Holds a number between two bounds. setValue clamps and sends nothing, while increment and
 * decrement go through step, which sends value changed if the number moved.
 */
#pragma once
// A stepper: plus and minus by the step, clamped or wrapping.
#include <algorithm>

#include "Platform/UI/Control.hpp"

namespace ui {

class UI_EXPORT Stepper : public Control {
public:
    using Control::Control;
    double minimumValue = 0, maximumValue = 100, stepValue = 1;
    bool wraps = false;
    bool autorepeat = true;
    double value() const { return value_; }
    void setValue(double v) { value_ = std::clamp(v, minimumValue, maximumValue); }
    bool increment() { return step(stepValue); }
    bool decrement() { return step(-stepValue); }

private:
    bool step(double delta) {
        if (!isTouchable()) return false;
        double next = value_ + delta;
        // Wrapping lands on the opposite bound whatever the excess: 95 plus 10 gives 0 with the
        // default bounds, not 5.
        if (next > maximumValue) next = wraps ? minimumValue : maximumValue;
        if (next < minimumValue) next = wraps ? maximumValue : minimumValue;
        if (next == value_) return false;
        value_ = next;
        sendActions(valueChanged);
        return true;
    }
    double value_ = 0;
};

} // namespace ui
