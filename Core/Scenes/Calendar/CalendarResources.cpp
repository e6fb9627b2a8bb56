/*
 * Registers what the calendar's screens look up by name or key: their layouts, icons and texts,
 * and the factory with which the main tabs' base controller makes the competition switcher. The
 * factory lets that base class open the switcher without depending on it, and each call makes a
 * new controller. Icons and texts are added only where none is found, so whatever was registered
 * earlier under the same name wins.
 */
#include "Core/Scenes/Calendar/CalendarResources.hpp"

#include <map>
#include <string>

#include "Core/Scenes/Calendar/Cells/CalendarCells.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionSwitchController.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsController.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsListController.hpp"
#include "Core/Scenes/Calendar/Ranking/LastDayRankingLoadingView.hpp"
#include "Core/Scenes/Calendar/Team/TeamCalendarController.hpp"
#include "Core/ViewControllers/MainBaseController.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerCalendarResources() {
    // These calls stand outside the checks for existing entries that guard the icons and texts
    // below. A new calendar view with a layout of its own needs its call in this group.
    registerCalendarCellLayouts();
    CompetitionSwitchController::registerLayout();
    CompetitionsListController::registerLayout();
    CompetitionsController::registerLayout();
    LastDayRankingLoadingView::registerLayout();
    TeamCalendarHeaderView::registerLayout();
    // A name that already resolves to an image is left alone, and the names that do not are all
    // registered with the same size and scale.
    for (const char* name :
         {"edit.icon", "calendar.icon", "shirt.icon", "chain.icon", "close.yellow.icon", "trash.bin.red.icon", "reset.icon"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
    // The tab roots' header opens the switcher.
    MainBaseController::setCompetitionSwitchFactory(
        []() -> std::shared_ptr<ui::ViewController> { return std::make_shared<CompetitionSwitchController>(); });
    // Held by reference, so the texts go into the shared main table and not into a copy.
    auto& texts = fnd::LocalizationTable::main();
    // The placeholders are part of each text's contract: `%d` takes an integer and `%@` an object
    // such as a string, in the order of the arguments. With 5 and 7, "calendar.header_left_title"
    // reads "5ª giornata (7ª Serie A)"; with 3, 1 and 2, the battle royale record reads "3 V - 1 N
    // - 2 P". A changed text must keep their number, types and order. The map holds one text per
    // key, so a key listed twice would lose one of its texts without an error.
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
             {"team_not_participant", "La squadra non partecipa a questa competizione"},
             {"competitions_calendar", "Calendario"},
             {"competitionDeleted", "Archivio"},
             {"competitions_title", "Competizioni"},
             {"competitionOnGoing", "In corso"},
             {"competitionScheduled", "Programmate"},
             {"competitionFinished", "Terminate"},
             {"edit", "Modifica"},
             {"set_calendar_pairing", "Imposta gli accoppiamenti"},
             {"add_delete_teams", "Aggiungi o elimina squadre"},
             {"associate_day", "Associa giornate"},
             {"cancel_all_calculus", "Annulla tutti i calcoli"},
             {"archive_competition", "Archivia competizione"},
             {"restoreCompetition", "Ripristina competizione"},
             {"cancel_all_calculus_confirm", "Annullare tutti i calcoli di %@?"},
             {"delete_competition", "Archiviare %@?"},
             {"restore_competition_confirm", "Ripristinare %@?"},
             {"cancel_all_calcululs_success", "Calcoli annullati"},
         })
        if (!texts.find(key)) texts.setText(key, text);
}

} // namespace drovo
