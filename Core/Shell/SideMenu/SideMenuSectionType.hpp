#pragma once
// The groups of the side menu's entries, by their wire values. Settings and
// support have no header; the others a title from "side_menu." + the value.
#include <optional>
#include <string>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

enum class SideMenuSectionType {
    setup,      // "setup"
    play,       // "play"
    management, // "management"
    leagueInfo, // "league_info"
    archive,    // "archive"
    settings,   // "settings"
    support,    // "support"
};

CORE_EXPORT std::string toRaw(SideMenuSectionType type);
CORE_EXPORT std::optional<SideMenuSectionType> sideMenuSectionTypeFromRaw(std::string_view raw);
// Whether the side menu draws a titled header above the section.
CORE_EXPORT bool sideMenuSectionHasHeader(SideMenuSectionType type);
// The localised title ("side_menu." + the raw value).
CORE_EXPORT std::string sideMenuSectionTitle(SideMenuSectionType type);

} // namespace drovo
