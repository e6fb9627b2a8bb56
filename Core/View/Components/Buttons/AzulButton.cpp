/*
 * Both constructors run one set-up, which fixes the corners, font and per-state title colours; the
 * background is chosen again from isEnabled() at each setEnabled call.
 */
#include "Core/View/Components/Buttons/AzulButton.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"

namespace drovo {

AzulButton::AzulButton(ui::Rect frame) : ui::Button(frame) { setUpAzulLook(); }
AzulButton::AzulButton(ui::FromNib nib, ui::Rect frame) : ui::Button(nib, frame) { setUpAzulLook(); }

void AzulButton::setUpAzulLook() {
    layer().cornerRadius = 8;
    setTitleColor(ui::Color::white(), ui::controlStateNormal);
    setTitleColor(ui::Color(163 / 255.0, 179 / 255.0, 204 / 255.0), ui::controlStateDisabled);
    applyAzulBackground();
    titleLabel()->font = latoFont(LatoFace::semiBold, 16);
}

void AzulButton::setEnabled(bool enabled) {
    // The base call comes first because applyAzulBackground reads isEnabled(); the other order
    // would paint the colour of the old state.
    ui::Button::setEnabled(enabled);
    applyAzulBackground();
}

void AzulButton::applyAzulBackground() {
    setBackgroundColor(isEnabled() ? assetColor("azul") : ui::Color(236 / 255.0, 241 / 255.0, 248 / 255.0));
}

} // namespace drovo
