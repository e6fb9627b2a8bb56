/*
 * Decodes a plain button from a layout, then applies the primary-large style with shadow.
 */
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"

namespace drovo {

PrimaryLargeWithShadowButton::PrimaryLargeWithShadowButton(ui::FromNib nib, ui::Rect frame) : Button(nib, frame) {
    setStyle(ButtonStyle::primaryLargeWithShadow());
}

} // namespace drovo
