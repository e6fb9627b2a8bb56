/*
 * Title-small is given to the base in code, and applied after decoding from a layout file.
 */
#include "Core/View/Components/Labels/TitleSmall.hpp"

namespace drovo {

TitleSmall::TitleSmall(ui::Rect frame) : Label(TextStyle::titleSmall(), frame) {}

TitleSmall::TitleSmall(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::titleSmall()); }

} // namespace drovo
