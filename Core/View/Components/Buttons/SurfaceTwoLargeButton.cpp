/*
 * Decodes a button from a layout, then applies the surfaceTwoLarge style.
 */
#include "Core/View/Components/Buttons/SurfaceTwoLargeButton.hpp"

namespace drovo {

SurfaceTwoLargeButton::SurfaceTwoLargeButton(ui::FromNib nib, ui::Rect frame) : Button(nib, frame) {
    setStyle(ButtonStyle::surfaceTwoLarge());
}

} // namespace drovo
