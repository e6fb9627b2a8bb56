#pragma once
// A button of the primaryLargeWithShadow style (primary large with a drop shadow); placed by layout files only.
#include "Core/View/Components/Buttons/Button.hpp"

namespace drovo {

class CORE_EXPORT PrimaryLargeWithShadowButton : public Button {
public:
    // Decoded, then its style stored, title colours registered and applied.
    explicit PrimaryLargeWithShadowButton(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
