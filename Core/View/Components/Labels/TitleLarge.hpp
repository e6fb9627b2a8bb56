#pragma once
// A label in the title-large style (system 22 regular, scaled as title 2).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT TitleLarge : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit TitleLarge(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit TitleLarge(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
