/*
 * Both constructors lead to display-large; the layout-file one first gets the base's standard
 * style, then swaps it.
 */
#include "Core/View/Components/Labels/DisplayLargeLabel.hpp"

namespace drovo {

DisplayLargeLabel::DisplayLargeLabel(ui::Rect frame) : Label(TextStyle::displayLarge(), frame) {}

DisplayLargeLabel::DisplayLargeLabel(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) {
    applyTextStyle(TextStyle::displayLarge());
}

} // namespace drovo
