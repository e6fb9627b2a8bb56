#include "Core/Scenes/Calendar/CalendarResources.hpp"

#include <map>
#include <string>

#include "Core/Scenes/Calendar/Cells/CalendarCells.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo {

void registerCalendarResources() {
    registerCalendarCellLayouts();
    auto& texts = fnd::LocalizationTable::main();
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"calendar.header_left_title", "%dª giornata (%dª Serie A)"},
             {"calendar.header_left_title_day", "%dª giornata"},
             {"calendar.group", "Girone %@"},
             {"calendar.group_phase", "Fase a gironi"},
             {"calendar.I_phase", "Centoventottesimi"},
             {"calendar.L_phase", "Sessantaquattresimi"},
             {"calendar.M_phase", "Trentaduesimi"},
             {"calendar.N_phase", "Sedicesimi"},
             {"calendar.O_phase", "Ottavi"},
             {"calendar.Q_phase", "Quarti"},
             {"calendar.S_phase", "Semifinale"},
             {"calendar.T_phase", "Finale"},
             {"calendar.highlander.advancing", "Passa il turno"},
             {"calendar.highlander.eliminated", "Eliminato"},
             {"competition.battle_royale.record", "%d V - %d N - %d P"},
             {"dashboard.info_noCompetitionsAvailable", "Nessuna competizione disponibile"},
         })
        if (!texts.find(key)) texts.setText(key, text);
}

} // namespace drovo
