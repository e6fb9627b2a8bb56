/*
 * Forwards both menu events to the delegate after the base class has handled them.
 */
#include "Core/View/Components/Buttons/CustomButton.hpp"

namespace drovo {

void CustomButton::contextMenuWillDisplay() {
    ui::MenuButton::contextMenuWillDisplay();
    tellContextDelegate(false);
}

void CustomButton::contextMenuWillEnd() {
    ui::MenuButton::contextMenuWillEnd();
    tellContextDelegate(true);
}

void CustomButton::tellContextDelegate(bool isEnding) {
    auto delegate = contextDelegate.lock();
    if (!delegate) return;
    // The block borrows the local pointer by reference, so it relies on animate running it before
    // returning.
    ui::View::animate(0.5, [&delegate, isEnding] { delegate->contextMenuChanged(isEnding); });
}

} // namespace drovo
