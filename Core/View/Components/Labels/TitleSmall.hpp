#pragma once
// A label in the title-small style (system 14 medium, scaled as subheadline).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT TitleSmall : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit TitleSmall(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit TitleSmall(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
