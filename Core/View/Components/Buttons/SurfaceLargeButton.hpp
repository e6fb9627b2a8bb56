#pragma once
// A button of the surfaceLarge style ("surface" with a drop shadow, dimmed to 50% when disabled); placed by layout files only.
#include "Core/View/Components/Buttons/Button.hpp"

namespace drovo {

class CORE_EXPORT SurfaceLargeButton : public Button {
public:
    // Decoded, then its style stored, title colours registered and applied.
    explicit SurfaceLargeButton(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
