#pragma once
// A slider with a thin track: the base slider's track rectangle with its
// height replaced by lineHeight.
#include "CoreExport.hpp"
#include "Platform/UI/Slider.hpp"

namespace drovo {

class CORE_EXPORT CustomSingleSlider : public ui::Slider {
public:
    using ui::Slider::Slider;

    double lineHeight() const { return lineHeight_; }
    // Asks for a new layout.
    void setLineHeight(double height);
    ui::Rect trackRect(ui::Rect forBounds) const override;

private:
    double lineHeight_ = 8;
};

} // namespace drovo
