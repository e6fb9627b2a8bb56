/*
 * Both constructors end in title-medium; the layout-file one swaps it for the base's standard
 * style.
 */
#include "Core/View/Components/Labels/TitleMedium.hpp"

namespace drovo {

TitleMedium::TitleMedium(ui::Rect frame) : Label(TextStyle::titleMedium(), frame) {}

TitleMedium::TitleMedium(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::titleMedium()); }

} // namespace drovo
