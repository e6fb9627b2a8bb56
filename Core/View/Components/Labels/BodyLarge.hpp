#pragma once
// A label in the body-large style (system 16 regular, scaled as callout).
#include "Core/View/Components/Labels/Label.hpp"

namespace drovo {

class CORE_EXPORT BodyLarge : public Label {
public:
    // In code: the style is stored, its font applied when the label enters a view.
    explicit BodyLarge(ui::Rect frame = {});
    // From a layout file: the standard decoding, then the style at once.
    explicit BodyLarge(ui::FromNib nib, ui::Rect frame = {});
};

} // namespace drovo
