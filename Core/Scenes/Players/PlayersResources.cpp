/*
 * Fills gaps in the process-wide tables of texts, images and colours. Each entry is looked up by
 * name first and registered only if absent, so what the application already supplies wins and a
 * partly filled table is completed entry by entry.
 */
#include "Core/Scenes/Players/PlayersResources.hpp"

#include <map>
#include <string>
#include <utility>

#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

// Works on shared tables, so it has to run before the screens that look these names up; later
// calls find the entries present and skip them.
void registerPlayersResources() {
    auto& texts = fnd::LocalizationTable::main();
    // Collecting the pairs in a map means a key listed twice would keep only one of its texts. Two
    // keys may share a text, as no_data and no_data_available do.
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"foot_ambidestro", "Ambidestro"},
             {"foot_sinistro", "Sinistro"},
             {"foot_destro", "Destro"},
             {"foot_notAvailable", "N.D."},
             {"satistics_navbar", "Statistiche"},
             {"statistics_season", "Stagione %@"},
             {"received_goals", "Gol subiti"},
             {"scored_goals", "Gol fatti"},
             {"penalties_saved", "Rigori parati"},
             {"penalties_scored", "Rigori segnati"},
             {"classic_rate", "Quotazione Classic"},
             {"velandra_rate", "Quotazione Velandra"},
             {"no_data", "Nessun dato disponibile"},
             {"no_data_available", "Nessun dato disponibile"},
             {"statistics", "Statistiche"},
             {"statistics_topteam", "Top team"},
             {"statistics_comparison", "Confronti"},
             {"select_a_team", "Seleziona una squadra"},
             {"hidden_rosters_warning", "Le rose della lega sono nascoste"},
             {"movement_players", "Giocatori di movimento"},
             {"filter_team", "SQUADRA"},
             {"filter_championship", "CAMPIONATO"},
             {"filter_player_value", "QUOTAZIONE"},
             {"filter_player_role", "RUOLO"},
             {"filter_player_availability", "DISPONIBILITÀ"},
             {"filter_player_age", "ETÀ"},
         })
        if (!texts.find(key)) texts.setText(key, text);
    // An image missing under its name is registered by name and size alone, 24 by 24, so a lookup
    // finds an entry even without artwork.
    for (const char* name :
         {"Ammonito",   "Espulso",      "GolFatto",    "GolSubito",         "RigoreParato", "RigoreSbagliato", "RigoreSegnato",
          "Autogol",    "GolVittoria",  "GolPareggio", "PortiereImbattuto", "AssistInv",    "AssistSoft",      "Assist",
          "AssistGold", "confrontiIco", "topTeamIco",  "presenzeIco",       "puntiIco",     "eventiIco"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
    // Each colour has two variants, registered together under one name in the order given here.
    const std::pair<const char*, std::pair<unsigned, unsigned>> palette[] = {
        {"softBlueTwo", {0x6CA6E8, 0x8BBAF0}}, {"orangishTwo", {0xF7A03C, 0xF9B565}}, {"maizeFour", {0xF5D547, 0xF8E07A}},
        {"warmBlue", {0x4A5BD8, 0x7482E6}},    {"pinkyRed", {0xF2405F, 0xF56E86}},    {"lighterGreen", {0x76E26A, 0x98EA8F}},
    };
    // Splits a 0xRRGGBB value into components from 0 to 1, always opaque: 0x6CA6E8 holds 108, 166
    // and 232, which give about 0.42, 0.65 and 0.91.
    auto rgba = [](unsigned rgb) {
        return ui::RGBA{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1};
    };
    for (const auto& [name, variants] : palette)
        if (!ui::Color::lookup(name)) ui::Color::registerNamed(name, rgba(variants.first), rgba(variants.second));
}

} // namespace drovo
