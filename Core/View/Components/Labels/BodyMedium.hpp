#pragma once
// A label in the body-medium style (system 14 regular, scaled as footnote).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT BodyMedium : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit BodyMedium(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit BodyMedium(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
