#pragma once
// A label in the label-medium style (system 12 medium, scaled as caption 1).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT LabelMedium : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit LabelMedium(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit LabelMedium(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
