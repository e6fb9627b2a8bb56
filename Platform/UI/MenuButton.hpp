#pragma once
// A button with a menu: a long press shows it, and with the primary-action
// flag a tap does too (in place of the tap's own actions). A menu without
// entries is no menu: nothing opens. Picking an entry by its title or its
// position ends the menu and runs the entry.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Menu.hpp"

namespace ui {

class ContextMenuPresentation;

class UI_EXPORT MenuButton : public Button {
public:
    using Button::Button;

    std::optional<Menu> menu;
    bool showsMenuAsPrimaryAction = false;
    MenuElementOrder preferredMenuElementOrder = MenuElementOrder::automatic;

    // Ends the open menu and runs its entry of that title; false (and the
    // menu stays open) when no entry has it or no menu is open.
    bool chooseMenuAction(const std::string& title);
    // The same by position in the menu; false for a position past its end.
    bool chooseMenuAction(std::size_t index);
    bool tap() override;

protected:
    // The open menu is drawn over the window beside the button: a person sees
    // its entries and picks one with a finger; a touch outside it ends it.
    void contextMenuWillDisplay() override;
    void contextMenuWillEnd() override;

private:
    std::shared_ptr<ContextMenuPresentation> presentation_;
};

// Whether a view is the drawn panel of an open menu (the dump lists the menu
// beneath its button instead).
UI_EXPORT bool isMenuPanel(const View& view);

} // namespace ui
