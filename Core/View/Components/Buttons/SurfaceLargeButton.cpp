/*
 * Decodes a button from a layout, then applies the surfaceLarge style.
 */
#include "Core/View/Components/Buttons/SurfaceLargeButton.hpp"

namespace drovo {

SurfaceLargeButton::SurfaceLargeButton(ui::FromNib nib, ui::Rect frame) : Button(nib, frame) {
    setStyle(ButtonStyle::surfaceLarge());
}

} // namespace drovo
