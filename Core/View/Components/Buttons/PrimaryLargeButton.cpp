/*
 * Decodes a button from a layout, then applies the primaryLarge style.
 */
#include "Core/View/Components/Buttons/PrimaryLargeButton.hpp"

namespace drovo {

PrimaryLargeButton::PrimaryLargeButton(ui::FromNib nib, ui::Rect frame) : Button(nib, frame) {
    setStyle(ButtonStyle::primaryLarge());
}

} // namespace drovo
