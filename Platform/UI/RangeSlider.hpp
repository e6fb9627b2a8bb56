#pragma once
// A slider with two handles: a selected minimum and maximum between the
// minimum and maximum values, with optional stepping. A person's drag of a
// handle sends value changed and tells the delegate of both values; lifting
// the finger sends editing did end and tells the delegate the touches ended.
// Its labels show the selected values rounded to whole numbers.
#include <memory>
#include <optional>

#include "Platform/UI/Control.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/TouchTracking.hpp"

namespace ui {

class RangeSlider;

class UI_EXPORT RangeSliderDelegate {
public:
    virtual ~RangeSliderDelegate() = default;
    virtual void didChange(RangeSlider&, double minValue, double maxValue) { (void)minValue, (void)maxValue; }
    virtual void didEndTouches(RangeSlider&) {}
};

enum class RangeSliderHandle { lower, upper };

class UI_EXPORT RangeSlider : public Control, public TouchTracking {
public:
    using Control::Control;

    double minValue() const { return min_; }
    double maxValue() const { return max_; }
    // A range with max < min is refused (false); the selection is kept inside it.
    bool setRange(double minValue, double maxValue);
    double selectedMinValue() const { return lower_; }
    double selectedMaxValue() const { return upper_; }
    // Programmatic: no events; values are clamped and ordered.
    void setSelectedValues(double lower, double upper);

    bool enableStep = false;
    double step = 0;
    std::weak_ptr<RangeSliderDelegate> delegate;

    // Looks, as data.
    ImagePtr handleImage;
    std::optional<Color> handleColor, tintColorBetweenHandles, handleBorderColor;
    double handleDiameter = 16, selectedHandleDiameterMultiplier = 1.7, lineHeight = 1, handleBorderWidth = 0;
    std::optional<Font> minLabelFont, maxLabelFont;
    std::optional<Color> minLabelColor, maxLabelColor;
    bool hideLabels = false;

    // -- A person (tests) --
    // Drags a handle to a value: it stops at the other handle and the bounds.
    bool drag(RangeSliderHandle handle, double to);
    bool endTouches();
    std::optional<RangeSliderHandle> draggedHandle() const { return dragged_; }

    // Where the handles are drawn in the given bounds: their diameter, the
    // line's height from the top (under the labels), the x of a value's
    // handle and the value at an x.
    double handleSize(Rect forBounds) const { return std::min(handleDiameter, forBounds.height()); }
    double lineY(Rect forBounds) const;
    double handleCentreX(Rect forBounds, double atValue) const;
    double valueAtX(Rect forBounds, double x) const;

    // A finger on a handle (the nearer one) drags it as drag() does; the lift
    // ends the touches.
    bool beginTracking(Point point) override;
    void continueTracking(Point point) override;
    void endTracking(Point point) override;

    std::vector<std::string> visibleTexts() const override;

private:
    double stepped(double v) const;
    double min_ = 0, max_ = 100, lower_ = 0, upper_ = 100;
    std::optional<RangeSliderHandle> dragged_;
    double grab_ = 0; // the finger's distance from the handle's centre
};

} // namespace ui
