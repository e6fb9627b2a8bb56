#pragma once
// A label in the headline-small style (system 24 regular, scaled as title 2).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT HeadLineSmall : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit HeadLineSmall(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit HeadLineSmall(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
