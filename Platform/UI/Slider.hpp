#pragma once
// A slider between a minimum and a maximum; a person's slide sends value changed.
#include <algorithm>

#include "Platform/UI/Control.hpp"
#include "Platform/UI/Image.hpp"

namespace ui {

class UI_EXPORT Slider : public Control {
public:
    using Control::Control;
    double minimumValue = 0, maximumValue = 1;
    double value() const { return value_; }
    void setValue(double v, bool animated = false) { (void)animated; value_ = std::clamp(v, minimumValue, maximumValue); }
    bool isContinuous = true;
    std::optional<Color> minimumTrackTintColor, maximumTrackTintColor, thumbTintColor;
    ImagePtr thumbImage;
    // Where the track lies in the given bounds: the width less 2 points each
    // side, 4 points high, centred vertically. Subclasses reshape it.
    virtual Rect trackRect(Rect forBounds) const {
        return {forBounds.minX() + 2, forBounds.midY() - 2, forBounds.width() - 4, 4};
    }
    bool slide(double to) {
        if (!isTouchable()) return false;
        setValue(to);
        sendActions(valueChanged);
        return true;
    }

private:
    double value_ = 0;
};

} // namespace ui
