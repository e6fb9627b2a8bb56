/*
 * A label preset to the small title style; the nib constructor applies it after the base is built.
 */
#include "Core/View/Components/TitleSmall.hpp"

namespace drovo {

TitleSmall::TitleSmall(ui::Rect frame) : Label(TextStyle::titleSmall(), frame) {}

TitleSmall::TitleSmall(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::titleSmall()); }

} // namespace drovo
