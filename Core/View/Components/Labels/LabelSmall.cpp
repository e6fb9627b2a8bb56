/*
 * Either constructor gives label-small; with a layout file it takes the standard style's place
 * afterwards.
 */
#include "Core/View/Components/Labels/LabelSmall.hpp"

namespace drovo {

LabelSmall::LabelSmall(ui::Rect frame) : Label(TextStyle::labelSmall(), frame) {}

LabelSmall::LabelSmall(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::labelSmall()); }

} // namespace drovo
