/*
 * Both constructors lead to display-small: passed to the base in code, applied over the standard
 * style after decoding.
 */
#include "Core/View/Components/Labels/DisplaySmallLabel.hpp"

namespace drovo {

DisplaySmallLabel::DisplaySmallLabel(ui::Rect frame) : Label(TextStyle::displaySmall(), frame) {}

DisplaySmallLabel::DisplaySmallLabel(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) {
    applyTextStyle(TextStyle::displaySmall());
}

} // namespace drovo
