/*
 * Maps section groups to and from their wire values through one table, and derives the header rule
 * and title key from the group.
 */
#include "Core/Shell/SideMenu/SideMenuSectionType.hpp"

#include <array>
#include <utility>

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

namespace {
// The size must match the number of rows, since a larger one would add blank pairs that read as
// setup.
constexpr std::array<std::pair<SideMenuSectionType, std::string_view>, 7> sideMenuSectionTypeTable{{
    {SideMenuSectionType::setup, "setup"},
    {SideMenuSectionType::play, "play"},
    {SideMenuSectionType::management, "management"},
    {SideMenuSectionType::leagueInfo, "league_info"},
    {SideMenuSectionType::archive, "archive"},
    {SideMenuSectionType::settings, "settings"},
    {SideMenuSectionType::support, "support"},
}};
} // namespace

std::string toRaw(SideMenuSectionType type) {
    for (const auto& [value, raw] : sideMenuSectionTypeTable)
        if (value == type) return std::string(raw);
    return {};
}

// Needs an exact match: "league_info" is found, "leagueInfo" gives none.
std::optional<SideMenuSectionType> sideMenuSectionTypeFromRaw(std::string_view raw) {
    for (const auto& [value, text] : sideMenuSectionTypeTable)
        if (text == raw) return value;
    return std::nullopt;
}

bool sideMenuSectionHasHeader(SideMenuSectionType type) {
    return type != SideMenuSectionType::settings && type != SideMenuSectionType::support;
}

// leagueInfo looks up "side_menu.league_info", with a dot where the entries' keys have an
// underscore. Groups without a header get a title too, so ask sideMenuSectionHasHeader before
// showing it.
std::string sideMenuSectionTitle(SideMenuSectionType type) { return localizedString("side_menu." + toRaw(type)); }

} // namespace drovo
