/*
 * Applies one fixed look during construction, the same for code and layout files, with a single
 * colour value shared by title and border.
 */
#include "Core/View/Components/Buttons/AzureBorderButton.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"

namespace drovo {

AzureBorderButton::AzureBorderButton(ui::Rect frame) : ui::Button(frame) { setUpAzureBorderLook(); }
AzureBorderButton::AzureBorderButton(ui::FromNib nib, ui::Rect frame) : ui::Button(nib, frame) { setUpAzureBorderLook(); }

void AzureBorderButton::setUpAzureBorderLook() {
    auto azure = ui::Color(0 / 255.0, 170 / 255.0, 229 / 255.0);
    layer().cornerRadius = 6;
    // The shadow falls outside the layer's bounds, so a masking layer would cut it off.
    layer().masksToBounds = false;
    setBackgroundColor(ui::Color::white());
    setTitleColor(azure, ui::controlStateNormal);
    layer().borderColor = azure;
    layer().borderWidth = 1;
    applyShadow(*this, ui::Color::black(), 1.5, 0.4, {0, 0});
}

} // namespace drovo
