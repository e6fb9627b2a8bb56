#pragma once
// A button with a menu: a long press shows it, and with the primary-action
// flag a tap does too (in place of the tap's own actions). Picking an entry
// by its title ends the menu and runs the entry.
#include <optional>
#include <string>

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Menu.hpp"

namespace ui {

class UI_EXPORT MenuButton : public Button {
public:
    using Button::Button;

    std::optional<Menu> menu;
    bool showsMenuAsPrimaryAction = false;
    MenuElementOrder preferredMenuElementOrder = MenuElementOrder::automatic;

    // Ends the open menu and runs its entry of that title; false (and the
    // menu stays open) when no entry has it or no menu is open.
    bool chooseMenuAction(const std::string& title);
    bool tap() override;
};

} // namespace ui
