#pragma once
// A label in the display-medium style (system 45 regular, scaled as large title).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT DisplayMediumLabel : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit DisplayMediumLabel(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit DisplayMediumLabel(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
