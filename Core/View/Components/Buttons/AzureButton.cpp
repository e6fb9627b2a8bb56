/*
 * Sets fill, corners and shadow once during construction; fill and shadow share one colour value,
 * so changing it changes both.
 */
#include "Core/View/Components/Buttons/AzureButton.hpp"

#include "Core/View/Components/Helpers/ViewHelpers.hpp"

namespace drovo {

AzureButton::AzureButton(ui::Rect frame) : ui::Button(frame) { setUpAzureLook(); }
AzureButton::AzureButton(ui::FromNib nib, ui::Rect frame) : ui::Button(nib, frame) { setUpAzureLook(); }

void AzureButton::setUpAzureLook() {
    auto azure = ui::Color(0 / 255.0, 170 / 255.0, 229 / 255.0);
    layer().cornerRadius = 8;
    setBackgroundColor(azure);
    applyShadow(*this, azure, 3, 0.7, {0, 0});
}

} // namespace drovo
