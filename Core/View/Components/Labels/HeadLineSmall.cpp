/*
 * Headline-small goes to the base in code, and replaces the standard style after a layout file's
 * decoding.
 */
#include "Core/View/Components/Labels/HeadLineSmall.hpp"

namespace drovo {

HeadLineSmall::HeadLineSmall(ui::Rect frame) : Label(TextStyle::headlineSmall(), frame) {}

HeadLineSmall::HeadLineSmall(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::headlineSmall()); }

} // namespace drovo
