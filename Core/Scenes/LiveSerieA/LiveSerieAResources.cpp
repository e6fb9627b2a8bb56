/*
 * Registers what the live Serie A screens look up by name: view layouts, event icons, colours and
 * texts. Icons, colours and texts are added only where the name isn't taken yet, so entries
 * registered earlier win and a second run leaves them as they are.
 */
#include "Core/Scenes/LiveSerieA/LiveSerieAResources.hpp"

#include <map>
#include <string>

#include "Core/Scenes/LiveSerieA/Detail/Lineups/LiveSerieADetailLineupsController.hpp"
#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailController.hpp"
#include "Core/Scenes/LiveSerieA/Detail/ScoreSheet/LiveSerieADetailScoreSheetController.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieAController.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieATimeBar.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

// Must run before the first of these screens is built, because their views are created from the
// layouts registered here.
void registerLiveSerieAResources() {
    LiveSerieATimeBar::registerLayout();
    LiveIndicatorView::registerLayout();
    // Also registers the list's row and section header, which is why they have no line of their
    // own.
    LiveSerieAController::registerLayout();
    LiveSerieADetailController::registerLayout();
    LiveSerieADetailScoreSheetController::registerLayout();
    LiveSerieADetailLineupsController::registerLayout();
    MatchDetailPlayerImagesCollectionCell::registerLayout();
    // The event icons (with the older assist icon too), where the asset table lacks them.
    for (auto type : allLiveSerieAPlayerEventTypes())
        for (bool oldAssist : {true, false})
            if (const auto name = MatchDetailPlayerImagesCollectionCell::iconName(type, oldAssist);
                !name.empty() && !ui::Image::named(name))
                ui::Image::registerNamed(name, {16, 16}, 3);
    // Light and dark variants as components from 0 to 1. The divisor is written 255.0 to force
    // floating-point division: 0x75 is 117 and gives about 0.459, where an integer 255 would give
    // 0.
    const struct {
        const char* name;
        ui::RGBA light, dark;
    } colours[] = {
        {"outline", {0x75 / 255.0, 0x77 / 255.0, 0x80 / 255.0, 1}, {0x8F / 255.0, 0x90 / 255.0, 0x99 / 255.0, 1}},
        {"surface2", {0xEC / 255.0, 0xEF / 255.0, 0xF4 / 255.0, 1}, {0x26 / 255.0, 0x2A / 255.0, 0x31 / 255.0, 1}},
        {"surface3", {0xE4 / 255.0, 0xE8 / 255.0, 0xEE / 255.0, 1}, {0x30 / 255.0, 0x35 / 255.0, 0x3D / 255.0, 1}},
        {"surface4", {0xDE / 255.0, 0xE3 / 255.0, 0xEA / 255.0, 1}, {0x3A / 255.0, 0x3F / 255.0, 0x47 / 255.0, 1}},
        {"primaryContainer", {0xD8 / 255.0, 0xE2 / 255.0, 0xFF / 255.0, 1}, {0x00 / 255.0, 0x42 / 255.0, 0x9E / 255.0, 1}}};
    // A colour already known by that name keeps its values, in both variants.
    for (const auto& colour : colours)
        if (!ui::Color::lookup(colour.name)) ui::Color::registerNamed(colour.name, colour.light, colour.dark);
    // These texts are fallbacks: a key already in the main table keeps its text. Code that shows a
    // text must use its key exactly as spelled here, for example the section titles that the list
    // controller looks up.
    auto& texts = fnd::LocalizationTable::main();
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"live_serieA_title", "Serie A Live"},
             {"matches_ended", "Partite terminate"},
             {"matches_to_be_played", "Partite da giocare"},
             {"matches_suspended", "Partite sospese"},
             {"matches_postponed", "Partite rinviate"},
             {"live_serieA.match_state.suspended.description", "Sospesa"},
             {"live_serieA.match_state.postponed.description", "Rinviata"},
             {"live_serieA.no_data", "Nessun dato disponibile"},
             {"penalty_missed_desctiption", "Rigore sbagliato"},
             {"var_disallowed", "Annullato dal VAR"},
             {"scoresheet", "Tabellino"},
             {"formations", "Formazioni"},
         })
        if (!texts.find(key)) texts.setText(key, text);
}

} // namespace drovo
