/*
 * Translates menu entries to and from their identifiers through one table, so both directions
 * agree. Both lookups scan it from the top and return the first match.
 */
#include "Core/Shell/SideMenu/SideMenuItemType.hpp"

#include <array>
#include <utility>

namespace drovo {

namespace {
// The size must grow with the list: one pair too many does not compile, while a size too large
// leaves blank pairs that map empty text to the first enumerator. The identifiers also form the
// title keys and icon names in makeSideMenuItem, so changing one changes those lookups too.
constexpr std::array<std::pair<SideMenuItemType, std::string_view>, 29> sideMenuItemTypeTable{{
    {SideMenuItemType::leagueProfile, "league_profile"},
    {SideMenuItemType::partecipants, "partecipants"},
    {SideMenuItemType::rulesOptions, "rules_options"},
    {SideMenuItemType::competitions, "competitions"},
    {SideMenuItemType::divisions, "divisions"},
    {SideMenuItemType::markets, "markets"},
    {SideMenuItemType::documents, "documents"},
    {SideMenuItemType::comunications, "comunications"},
    {SideMenuItemType::adminLog, "admin_log"},
    {SideMenuItemType::stats, "stats"},
    {SideMenuItemType::honorList, "honor_list"},
    {SideMenuItemType::calculus, "calculus"},
    {SideMenuItemType::roster, "roster"},
    {SideMenuItemType::formations, "formations"},
    {SideMenuItemType::credits, "credits"},
    {SideMenuItemType::penalties, "penalties"},
    {SideMenuItemType::settings, "settings"},
    {SideMenuItemType::support, "support"},
    {SideMenuItemType::travimont, "travimont_app"},
    {SideMenuItemType::drovo, "drovo_app"},
    {SideMenuItemType::news, "news_app"},
    {SideMenuItemType::joinLeague, "joinLeague"},
    {SideMenuItemType::logout, "logout"},
    {SideMenuItemType::playersList, "players_list"},
    {SideMenuItemType::releasedPlayers, "released_players"},
    {SideMenuItemType::whatsapp, "whatsapp_support"},
    {SideMenuItemType::vostrelin, "vostrelin"},
    {SideMenuItemType::movements, "movements"},
    {SideMenuItemType::infermeria, "infermeria"},
}};
} // namespace

// Returns a copy that the caller owns; a value with no row in the table gives an empty string.
std::string toRaw(SideMenuItemType type) {
    for (const auto& [value, raw] : sideMenuItemTypeTable)
        if (value == type) return std::string(raw);
    return {};
}

// Case and underscores count: "joinLeague" is found, "join_league" is not.
std::optional<SideMenuItemType> sideMenuItemTypeFromRaw(std::string_view raw) {
    for (const auto& [value, text] : sideMenuItemTypeTable)
        if (text == raw) return value;
    return std::nullopt;
}

// The test names the exceptions, so a newly added type counts as having an icon until it is listed
// here.
bool sideMenuItemHasIcon(SideMenuItemType type) {
    return type != SideMenuItemType::settings && type != SideMenuItemType::support && type != SideMenuItemType::whatsapp;
}

} // namespace drovo
