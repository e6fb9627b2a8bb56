/*
 * Both constructors end in label-large; the layout-file one applies it over the base's standard
 * style.
 */
#include "Core/View/Components/Labels/LabelLarge.hpp"

namespace drovo {

LabelLarge::LabelLarge(ui::Rect frame) : Label(TextStyle::labelLarge(), frame) {}

LabelLarge::LabelLarge(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::labelLarge()); }

} // namespace drovo
