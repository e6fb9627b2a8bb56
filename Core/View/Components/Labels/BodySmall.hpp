#pragma once
// A label in the body-small style (system 12 regular, scaled as caption 1).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT BodySmall : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit BodySmall(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit BodySmall(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
