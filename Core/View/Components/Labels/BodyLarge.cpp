/*
 * Both constructors end in the body-large style; the layout-file one replaces the standard style.
 */
#include "Core/View/Components/Labels/BodyLarge.hpp"

namespace drovo {

BodyLarge::BodyLarge(ui::Rect frame) : Label(TextStyle::bodyLarge(), frame) {}

BodyLarge::BodyLarge(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::bodyLarge()); }

} // namespace drovo
