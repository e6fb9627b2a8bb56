#pragma once
// A slider between a minimum and a maximum; a person's slide sends value changed.
#include <algorithm>

#include "Platform/UI/Control.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/TouchTracking.hpp"

namespace ui {

class UI_EXPORT Slider : public Control, public TouchTracking {
public:
    using Control::Control;
    double minimumValue = 0, maximumValue = 1;
    double value() const { return value_; }
    void setValue(double v, bool animated = false) {
        (void)animated;
        value_ = std::clamp(v, minimumValue, maximumValue);
    }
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

    // Where the thumb is drawn in the given bounds: its diameter, and the x of
    // its centre at a value (the thumb stays inside the track).
    double thumbDiameter(Rect forBounds) const { return std::min(28.0, forBounds.height()); }
    double thumbCentreX(Rect forBounds, double atValue) const;
    // The value whose thumb centre lies at x.
    double valueAtX(Rect forBounds, double x) const;

    // A finger on the thumb drags it: touch down, value changed as it moves
    // (at the lift only, when not continuous), touch up inside or outside.
    bool beginTracking(Point point) override;
    void continueTracking(Point point) override;
    void endTracking(Point point) override;

private:
    double value_ = 0;
    double grab_ = 0; // the finger's distance from the thumb's centre
    bool moved_ = false;
};

} // namespace ui
