/*
 * Converts between a slider's value and the x of its thumb's centre, and drags the thumb with
 * that. beginTracking() must accept the touch first, since it stores the grab offset and clears
 * moved_, which the later calls use. endTracking() applies the last point before it reports the
 * end.
 */
#include "Platform/UI/Slider.hpp"

#include <cmath>

namespace ui {

namespace {

// How far beside the thumb a finger still takes it, in points.
constexpr double sliderThumbReach = 10;

} // namespace

double Slider::thumbCentreX(Rect forBounds, double atValue) const {
    const Rect track = trackRect(forBounds);
    const double knob = thumbDiameter(forBounds);
    const double span = maximumValue - minimumValue;
    const double fraction = span > 0 ? std::clamp((atValue - minimumValue) / span, 0.0, 1.0) : 0;
    // The centre stays half a knob inside each end. A track from 0 to 100 with a knob of 20 puts
    // the middle value at 80 * 0.5 + 10 = 50.
    return track.minX() + (track.width() - knob) * fraction + knob / 2;
}

double Slider::valueAtX(Rect forBounds, double x) const {
    const Rect track = trackRect(forBounds);
    const double knob = thumbDiameter(forBounds);
    const double room = track.width() - knob;
    // A track no wider than the knob leaves nothing to divide by.
    if (room <= 0) return minimumValue;
    const double fraction = std::clamp((x - track.minX() - knob / 2) / room, 0.0, 1.0);
    return minimumValue + (maximumValue - minimumValue) * fraction;
}

bool Slider::beginTracking(Point point) {
    if (!isTouchable()) return false;
    const Rect b = bounds();
    const double centre = thumbCentreX(b, value_);
    if (std::abs(point.x - centre) > thumbDiameter(b) / 2 + sliderThumbReach) return false;
    // Keeps the thumb from jumping to the finger: grabbed at 55 with its centre at 50, it is
    // placed 5 to the left of each later point.
    grab_ = point.x - centre;
    moved_ = false;
    auto self = shared_from_this();
    setHighlighted(true);
    sendActions(touchDown);
    return true;
}

void Slider::continueTracking(Point point) {
    const double before = value_;
    setValue(valueAtX(bounds(), point.x - grab_));
    if (value_ == before) return;
    moved_ = true;
    if (isContinuous) sendActions(valueChanged);
}

void Slider::endTracking(Point point) {
    // Keeps the slider alive if an action handler releases it before endTouch() runs.
    auto self = shared_from_this();
    continueTracking(point);
    if (moved_ && !isContinuous) sendActions(valueChanged);
    endTouch(point);
}

} // namespace ui
