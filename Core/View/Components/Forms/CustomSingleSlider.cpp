/*
 * Overrides only the track's height; the origin stays the base slider's, so a new height moves the
 * bottom edge alone.
 */
#include "Core/View/Components/Forms/CustomSingleSlider.hpp"

namespace drovo {

void CustomSingleSlider::setLineHeight(double height) {
    lineHeight_ = height;
    setNeedsLayout();
}

ui::Rect CustomSingleSlider::trackRect(ui::Rect forBounds) const {
    ui::Rect track = ui::Slider::trackRect(forBounds);
    track.size.height = lineHeight_;
    return track;
}

} // namespace drovo
