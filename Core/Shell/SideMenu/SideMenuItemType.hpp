#pragma once
// The entries the side menu can offer, by their wire identifiers. The tab bar
// opens the feature an entry names; the menu only hands the type over.
#include <optional>
#include <string>
#include <string_view>

#include "CoreExport.hpp"

namespace drovo {

enum class SideMenuItemType {
    leagueProfile,   // "league_profile"
    partecipants,    // "partecipants"
    rulesOptions,    // "rules_options"
    competitions,    // "competitions"
    divisions,       // "divisions"
    markets,         // "markets"
    documents,       // "documents"
    comunications,   // "comunications"
    adminLog,        // "admin_log"
    stats,           // "stats"
    honorList,       // "honor_list"
    calculus,        // "calculus"
    roster,          // "roster"
    formations,      // "formations"
    credits,         // "credits"
    penalties,       // "penalties"
    settings,        // "settings"
    support,         // "support"
    travimont,       // "travimont_app"
    drovo,           // "drovo_app"
    news,            // "news_app"
    joinLeague,      // "joinLeague"
    logout,          // "logout"
    playersList,     // "players_list"
    releasedPlayers, // "released_players"
    whatsapp,        // "whatsapp_support"
    vostrelin,       // "vostrelin"
    movements,       // "movements"
    infermeria,      // "infermeria"
};

CORE_EXPORT std::string toRaw(SideMenuItemType type);
// None for a text that is no entry's identifier (exact match).
CORE_EXPORT std::optional<SideMenuItemType> sideMenuItemTypeFromRaw(std::string_view raw);
// Whether the entry shows an icon ("menu_icon_" + identifier): all but
// settings, support and whatsapp.
CORE_EXPORT bool sideMenuItemHasIcon(SideMenuItemType type);

} // namespace drovo
