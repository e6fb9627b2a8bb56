#pragma once
// A button of the surfaceTwoLarge style ("surface2" with "onSurface" titles, the same look when disabled); placed by layout files only.
#include "Core/View/Components/Buttons/Button.hpp"

namespace drovo {

class CORE_EXPORT SurfaceTwoLargeButton : public Button {
public:
    // Decoded, then its style stored, title colours registered and applied.
    explicit SurfaceTwoLargeButton(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
