#pragma once
// A label in the headline-medium style (system 28 regular, scaled as title 1).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT HeadLineMedium : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit HeadLineMedium(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit HeadLineMedium(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
