/*
 * Takes a button's menu from opening to pick. A tap may open it, the display hooks create and drop
 * the drawn panel, and a pick closes the menu before running its handler.
 */
#include "Platform/UI/MenuButton.hpp"

#include "Platform/UI/ContextMenu.hpp"

namespace ui {

bool MenuButton::chooseMenuAction(const std::string& title) {
    if (!isContextMenuVisible() || !menu) return false;
    for (const auto& entry : menu->children) {
        if (entry.title != title) continue;
        // The handler may replace the menu: run a copy.
        auto handler = entry.handler;
        // Keeps the button alive through the dismissal and the handler, as either may drop its
        // last other owner.
        auto self = shared_from_this();
        dismissContextMenu();
        if (handler) handler();
        return true;
    }
    return false;
}

bool MenuButton::chooseMenuAction(std::size_t index) {
    if (!isContextMenuVisible() || !menu || index >= menu->children.size()) return false;
    return chooseMenuAction(menu->children[index].title);
}

void MenuButton::contextMenuWillDisplay() {
    if (!menu || menu->children.empty()) return;
    // The button owns the presentation, so a strong reference in this callback could keep both
    // alive for good.
    std::weak_ptr<MenuButton> weak = std::static_pointer_cast<MenuButton>(shared_from_this());
    presentation_ = ContextMenuPresentation::present(
        shared_from_this(), *menu,
        [weak] {
            if (auto self = weak.lock()) self->dismissContextMenu();
        },
        true);
}

void MenuButton::contextMenuWillEnd() {
    // Dropped first: its end calls back here.
    if (auto shown = std::move(presentation_)) shown->dismiss();
}

bool MenuButton::tap() {
    // With the flag set, an empty menu makes the tap answer false and the button's own actions do
    // not run.
    if (showsMenuAsPrimaryAction && menu) return !menu->children.empty() && showContextMenu();
    return Button::tap();
}

} // namespace ui
