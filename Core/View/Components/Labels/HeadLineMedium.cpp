/*
 * Both constructors end in headline-medium; the layout-file one swaps out the standard style that
 * the base starts with.
 */
#include "Core/View/Components/Labels/HeadLineMedium.hpp"

namespace drovo {

HeadLineMedium::HeadLineMedium(ui::Rect frame) : Label(TextStyle::headlineMedium(), frame) {}

HeadLineMedium::HeadLineMedium(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) {
    applyTextStyle(TextStyle::headlineMedium());
}

} // namespace drovo
