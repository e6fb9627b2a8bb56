#pragma once
// A button of the primaryLarge style ("primary" with "onPrimary" titles, "primary" at 50% when disabled); placed by layout files only.
#include "Core/View/Components/Buttons/Button.hpp"

namespace drovo {

class CORE_EXPORT PrimaryLargeButton : public Button {
public:
    // Decoded, then its style stored, title colours registered and applied.
    explicit PrimaryLargeButton(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
