#include "Core/Scenes/LiveSerieA/LiveSerieAResources.hpp"

#include <map>
#include <string>

#include "Core/Scenes/LiveSerieA/Detail/LiveSerieADetailController.hpp"
#include "Core/Scenes/LiveSerieA/LiveIndicatorView.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieAController.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieATimeBar.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

void registerLiveSerieAResources() {
    LiveSerieATimeBar::registerLayout();
    LiveIndicatorView::registerLayout();
    LiveSerieAController::registerLayout();
    LiveSerieADetailController::registerLayout();
    if (!ui::Color::lookup("outline"))
        ui::Color::registerNamed("outline", {0x75 / 255.0, 0x77 / 255.0, 0x80 / 255.0, 1},
                                 ui::RGBA{0x8F / 255.0, 0x90 / 255.0, 0x99 / 255.0, 1});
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
         })
        if (!texts.find(key)) texts.setText(key, text);
}

} // namespace drovo
