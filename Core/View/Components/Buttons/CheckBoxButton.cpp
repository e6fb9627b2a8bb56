/*
 * Swaps the normal-state image whenever the checked flag is set.
 */
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"

namespace drovo {

CheckBoxButton::CheckBoxButton(ui::Rect frame) : ui::Button(frame), checkedImage(ui::Image::named("Chiudi")) {}
CheckBoxButton::CheckBoxButton(ui::FromNib nib, ui::Rect frame)
    : ui::Button(nib, frame), checkedImage(ui::Image::named("Chiudi")) {}

void CheckBoxButton::setChecked(bool checked) {
    checked_ = checked;
    // The image is picked at this moment; replacing checkedImage or unCheckedImage later shows
    // only after another setChecked call.
    setImage(checked ? checkedImage : unCheckedImage, ui::controlStateNormal);
}

void CheckBoxButton::awakeFromNib() {
    ui::Button::awakeFromNib();
    if (!shouldShowBorder) return;
    layer().borderColor = borderColor;
    layer().borderWidth = 2;
}

} // namespace drovo
