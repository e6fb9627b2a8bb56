#pragma once
// A label in the headline-large style (system 32 regular, scaled as large title).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT HeadLineLarge : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit HeadLineLarge(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit HeadLineLarge(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
