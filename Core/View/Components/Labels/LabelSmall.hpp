#pragma once
// A label in the label-small style (system 11 medium, scaled as caption 2).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT LabelSmall : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit LabelSmall(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit LabelSmall(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
