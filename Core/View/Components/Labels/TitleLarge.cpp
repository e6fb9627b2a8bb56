/*
 * Title-large goes to the base in code, or over the standard style once decoding is done.
 */
#include "Core/View/Components/Labels/TitleLarge.hpp"

namespace drovo {

TitleLarge::TitleLarge(ui::Rect frame) : Label(TextStyle::titleLarge(), frame) {}

TitleLarge::TitleLarge(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::titleLarge()); }

} // namespace drovo
