/*
 * Display-medium reaches the base directly in code; from a layout file it replaces the standard
 * style set while decoding.
 */
#include "Core/View/Components/Labels/DisplayMediumLabel.hpp"

namespace drovo {

DisplayMediumLabel::DisplayMediumLabel(ui::Rect frame) : Label(TextStyle::displayMedium(), frame) {}

DisplayMediumLabel::DisplayMediumLabel(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) {
    applyTextStyle(TextStyle::displayMedium());
}

} // namespace drovo
