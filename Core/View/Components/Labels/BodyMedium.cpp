/*
 * Either way of making the label gives body-medium; from a layout file it replaces the standard
 * style.
 */
#include "Core/View/Components/Labels/BodyMedium.hpp"

namespace drovo {

BodyMedium::BodyMedium(ui::Rect frame) : Label(TextStyle::bodyMedium(), frame) {}

BodyMedium::BodyMedium(ui::FromNib nib, ui::Rect frame) : Label(nib, frame) { applyTextStyle(TextStyle::bodyMedium()); }

} // namespace drovo
