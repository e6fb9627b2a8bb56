/*
 * Headline-large is given to the base in code, or put over the standard style after decoding.
 */
#include "Core/View/Components/Labels/HeadLineLarge.hpp"

namespace drovo {

HeadLineLarge::HeadLineLarge(ui::Rect frame) : Label(TextStyle::headlineLarge(), frame) {}

HeadLineLarge::HeadLineLarge(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::headlineLarge()); }

} // namespace drovo
