#pragma once
// The side menu's opener: it opens what the menu chose (after the menu has
// closed) and closes the menu after a league switch.

namespace drovo {

class RLM_Drovo;
class SideMenuController;
enum class SideMenuItemType;

class SideMenuControllerDelegate {
public:
    virtual ~SideMenuControllerDelegate() = default;
    // The league is current now; the menu is still open.
    virtual void sideMenuController(SideMenuController& controller, const RLM_Drovo& didSwitchLeague) = 0;
    virtual void sideMenuDidSelectItem(SideMenuItemType item) = 0;
};

} // namespace drovo
