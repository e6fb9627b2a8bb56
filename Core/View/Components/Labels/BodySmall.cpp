/*
 * Body-small is handed to the base in code, or applied after decoding a layout file.
 */
#include "Core/View/Components/Labels/BodySmall.hpp"

namespace drovo {

BodySmall::BodySmall(ui::Rect frame) : Label(TextStyle::bodySmall(), frame) {}

BodySmall::BodySmall(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::bodySmall()); }

} // namespace drovo
