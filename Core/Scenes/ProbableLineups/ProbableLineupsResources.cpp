/*
 * Fills the shared text, colour and image registries with the entries these screens look up by
 * name. Each name is looked up first and registered only if nothing is found, so entries that were
 * there before the call are kept. For the same reason a repeated call leaves the entries of the
 * first one alone.
 */
#include "Core/Scenes/ProbableLineups/ProbableLineupsResources.hpp"

#include <map>
#include <string>
#include <utility>

#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerProbableLineupsResources() {
    // Bound by reference, so setText below changes the shared table itself and not a copy.
    auto& texts = fnd::LocalizationTable::main();
    // Keys must be unique in this list: of two entries with the same key the map keeps just one,
    // and which one is not specified. The temporary map lives until the loop ends, so key and text
    // stay valid in the body.
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"probable_lineups.title", "Probabili formazioni"},
             {"probable_lineups.date_update", "Ultimo aggiornamento: %@"},
             {"probable_lineups.section.banned", "Squalificati"},
             {"probable_lineups.section.unavailable", "Indisponibili"},
             {"probable_lineups.section.indoubt", "In dubbio"},
             {"probable_lineups.section.warned", "Diffidati"},
             {"probable_lineups.section.no_player", "Nessun giocatore"},
             {"probable_lineups.section.player.banned", "Squalificato"},
             {"probable_lineups.section.player.unavailable", "Indisponibile"},
             {"probable_lineups.search.placeholder_text", "Cerca un giocatore"},
             {"probable_lineups.search.placeholder", "Scrivi il nome di un giocatore"},
             {"probable_lineups.search.characters", "Scrivi almeno 3 caratteri"},
             {"probable_lineups.search.no_results", "Nessun risultato per "},
             {"probable_lineups.bench", "Panchina"},
             {"probable_lineups.comments", "Commenti"},
             {"probable_lineups.last_news", "Ultime notizie"},
             {"probable_lineups.doubts.title", "Ballottaggi"},
             {"probable_lineups.doubts.subtitle", "Chi giocherà?"},
             {"probable_lineups.doubts.no_data", "Nessun ballottaggio"},
             {"medical_list.title", "Infermeria"},
             {"medical_list.emptystatelabel.title", "Nessun giocatore"},
             {"medical_list.unavailablebutton.title", "Indisponibili"},
             {"medical_list.indoubtbutton.title", "In dubbio"},
             {"medical_list.bannedbutton.title", "Squalificati"},
         })
        if (!texts.find(key)) texts.setText(key, text);
    // Both values of a name are written as 0xRRGGBB and go to registerNamed in this order. For
    // "background" the first is white and the second nearly black.
    const std::pair<const char*, std::pair<unsigned, unsigned>> colors[] = {
        {"starterHigh", {0x1E8A44, 0x4CD27A}},  {"starterMedium", {0xB86E00, 0xF7B84E}},
        {"starterLow", {0x6B7588, 0xA5AEBD}},   {"battleshipGreyThree", {0x6B7280, 0x9CA3AF}},
        {"lightPinkTwo", {0xFDE7EB, 0x4A2A30}}, {"veryLightPinkFive", {0xFEF1E3, 0x4A3A2A}},
        {"paleGreySix", {0xEEF3FB, 0x2A3340}},  {"pale", {0xFFF6E0, 0x4A4330}},
        {"iceBlueTwo", {0xEEF2F6, 0x1E2630}},   {"azul", {0x1F6FE5, 0x4F8FF0}},
        {"paleLavender", {0xEDE7FB, 0x342A4A}}, {"purple", {0x7B3FE4, 0x9D6CF0}},
        {"lightUrple", {0xB18CF5, 0xC6A9F8}},   {"pinkyRed", {0xF2405F, 0xF56E86}},
        {"orangishTwo", {0xF7A03C, 0xF9B565}},  {"errorContainer", {0xFFDAD6, 0x93000A}},
        {"error", {0xBA1A1A, 0xFFB4AB}},        {"background", {0xFFFFFF, 0x111318}},
        {"onSurface", {0x191C20, 0xE2E2E9}},    {"surface", {0xF9F9FF, 0x111318}},
        {"surface2", {0xE1E2E8, 0x33353A}},     {"inverseOnSurface", {0xEFF0F7, 0x2E3036}},
    };
    // Splits 0xRRGGBB into channels from 0 to 1, with full opacity. For 0x1E8A44 the red byte is
    // 0x1E, or 30, giving 30 / 255.0 = 0.118; green is 138, giving 0.541, and blue is 68, giving
    // 0.267. The divisor has to be 255.0, since an integer division would turn every channel below
    // 255 into 0.
    auto rgba = [](unsigned rgb) {
        return ui::RGBA{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1};
    };
    for (const auto& [name, variants] : colors)
        if (!ui::Color::lookup(name)) ui::Color::registerNamed(name, rgba(variants.first), rgba(variants.second));
    // An image that is already found under its name is left as it is; the remaining names are all
    // registered with the same arguments.
    for (const char* name :
         {"probable_lineups_bench_icon", "infermeria-header-mobile", "infermeria-header-tablet", "medical-back-arrow",
          "medical-board-top", "medical-board-center", "medical-board-bottom", "img-block-users"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
}

} // namespace drovo
