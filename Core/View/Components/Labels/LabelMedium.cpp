/*
 * Label-medium is passed to the base in code, or replaces the standard style after decoding.
 */
#include "Core/View/Components/Labels/LabelMedium.hpp"

namespace drovo {

LabelMedium::LabelMedium(ui::Rect frame) : Label(TextStyle::labelMedium(), frame) {}

LabelMedium::LabelMedium(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::labelMedium()); }

} // namespace drovo
