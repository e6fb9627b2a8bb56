/*
 * Derives the colours of the capsule and its title from one flag, isSelected. A tap does not
 * change the flag: it is passed to action, and the owner decides whether to call setSelected.
 */
#include "Core/Scenes/Bet/BetRoundedRadiusButton.hpp"

#include "Core/Scenes/Bet/BetColors.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Platform/UI/Button.hpp"

namespace drovo {

BetRoundedRadiusButton::BetRoundedRadiusButton(ui::Rect frame) : RoundedView(frame) { setupAppearance(); }

BetRoundedRadiusButton::BetRoundedRadiusButton(ui::FromNib nib, ui::Rect frame) : RoundedView(nib, frame) { setupAppearance(); }

void BetRoundedRadiusButton::setupAppearance() {
    layer().borderColor = betColors::border();
    layer().borderWidth = 1;
    applyShadow(*this, ui::Color::black(), 1, 0.4, {0, 0});
}

void BetRoundedRadiusButton::awakeFromNib() {
    RoundedView::awakeFromNib();
    isSelected = false;
    updateAppearance();
    if (auto button = innerButton.lock()) {
        // Taken here and not in a constructor, where weak_from_this would still be empty.
        std::weak_ptr<ui::View> weak = weak_from_this();
        button->addAction(ui::touchUpInside, [weak](ui::Control&) {
            if (auto self = std::static_pointer_cast<BetRoundedRadiusButton>(weak.lock())) self->innerButtonPressed();
        });
    }
}

void BetRoundedRadiusButton::innerButtonPressed() {
    // Calling an empty std::function throws, so a button without an action ignores the tap.
    if (action) action(*this);
}

void BetRoundedRadiusButton::setSelected(bool selected) {
    // Setting the public field alone would leave the old colours in place until updateAppearance
    // runs.
    isSelected = selected;
    updateAppearance();
}

void BetRoundedRadiusButton::updateAppearance() {
    setBackgroundColor(isSelected ? betColors::selectedSign() : ui::Color::white());
    if (auto button = innerButton.lock())
        button->setTitleColor(isSelected ? ui::Color::white() : betColors::selectedSign(), ui::controlStateNormal);
}

} // namespace drovo
