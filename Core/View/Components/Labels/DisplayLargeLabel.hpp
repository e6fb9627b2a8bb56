#pragma once
// A label in the display-large style (system 57 regular, scaled as large title).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT DisplayLargeLabel : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit DisplayLargeLabel(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit DisplayLargeLabel(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
