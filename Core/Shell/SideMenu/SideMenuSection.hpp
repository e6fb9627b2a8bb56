#pragma once
// A titled group of side-menu entries, and the groups a user sees for their
// role in the current league. Built once when a side menu is made: a later
// change of role or configuration shows in the next menu.
#include <optional>
#include <string>
#include <vector>

#include "Core/Shell/SideMenu/SideMenuItem.hpp"
#include "Core/Shell/SideMenu/SideMenuItemType.hpp"
#include "Core/Shell/SideMenu/SideMenuSectionType.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT SideMenuSection {
    SideMenuSectionType type = SideMenuSectionType::settings;
    std::vector<SideMenuItem> items;

    SideMenuSection() = default;
    // One entry per type, in order: title "side_menu_" + identifier, icon
    // "menu_icon_" + identifier (none for settings, support, whatsapp, or a
    // missing image), white, no border.
    SideMenuSection(SideMenuSectionType type, const std::vector<SideMenuItemType>& itemTypes);

    // The four sections of the current user's role (LeagueInfo's
    // administrator flags) and the server's "show_vostrelin".
    static std::vector<SideMenuSection> makeSections();
    // The same from given values: the main administrator counts only as an
    // administrator; the live quiz shows for "true" exactly.
    static std::vector<SideMenuSection> makeSections(bool isAdmin, bool isSuperAdmin,
                                                     const std::optional<std::string>& showVostrelin);
};

CORE_EXPORT SideMenuItem makeSideMenuItem(SideMenuItemType type);

} // namespace drovo
