/*
 * Gives the flow's screens what they look up by name: layouts, icons and texts. Icons and texts
 * are looked up first and added only where nothing is found, so entries that are already there
 * win. Repeated calls have to be possible, because both the coordinator and the day list's
 * controller call this in their constructors.
 */
#include "Core/Scenes/Calculation/CalculationResources.hpp"

#include <map>
#include <string>

#include "Core/Scenes/Calculation/Bonus/CalculationBonusCell.hpp"
#include "Core/Scenes/Calculation/CalculationController.hpp"
#include "Core/Scenes/Calculation/DefaultGrade/CalculationDefaultGradeCell.hpp"
#include "Core/Scenes/Calculation/Detail/CalculationDetailController.hpp"
#include "Core/Scenes/Calculation/Penalties/PenaltiesExtraPointsController.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerCalculationResources() {
    // Unlike the icons and texts below, the layouts are registered on each call with no check for
    // an earlier one.
    CalculationCell::registerLayout();
    CalculationHeader::registerLayout();
    CalculationBonusCell::registerLayout();
    CalculationDefaultGradeCell::registerLayout();
    CalculationDetailSectionHeader::registerLayout();
    PenaltiesExtraPointsHeaderCell::registerLayout();
    PenaltiesExtraPointsInfoCell::registerLayout();
    // A name that already resolves keeps its image. The size of 24 by 24 is the one the day row
    // and the competition tab give their icons.
    for (const char* name :
         {"calculation_icon_enable", "calculation_icon_disable", "calculation_edit_bonus", "close_background_icon",
          "calculation_chevron", "penalties_info_icon", "calculation_add_icon", "calculation_calculated_icon"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {24, 24}, 3);
    // This is the application's shared table, so a key without the flow's prefix, such as
    // general.retry, is set for other screens too.
    auto& texts = fnd::LocalizationTable::main();
    // Texts with %d take a day number: 12 in calculation_main.serieA_day_label reads 12ª giornata
    // di Serie A. calculation_main.day_label has no placeholder, so the number has to be put in
    // front of it. The map holds a key once, so a key listed twice would keep only one of its
    // texts.
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"calculation_main.title", "Calcolo giornate"},
             {"calculation_main.not_calculated_days", "Giornate da calcolare"},
             {"calculation_main.calculated_days", "Giornate calcolate"},
             {"calculation_main.day_label", "ª giornata"},
             {"calculation_main.serieA_day_label", "%dª giornata di Serie A"},
             {"calculation_main.competition_not_started.warning", "La competizione non è ancora iniziata"},
             {"calculation_main.no_competitions.warning", "Nessuna competizione disponibile"},
             {"calculation_main.load_failed", "Non è stato possibile caricare le giornate. Controlla la connessione e riprova."},
             {"general.retry", "Riprova"},
             {"calculation_detail.title", "%dª giornata"},
             {"calculation_detail.cancel_warning", "Vuoi annullare il calcolo della %dª giornata?"},
             {"calculation_detail.button_title.calculate", "Calcola"},
             {"calculation_detail.button_title.cancel", "Annulla calcolo"},
             {"calculation_detail.bonus_section.title", "Bonus e malus"},
             {"calculation_detail.bonus_section.subtitle", "Punti extra per squadra"},
             {"calculation_detail.defaultGrade_section.title", "6 d'ufficio"},
             {"calculation_detail.defaultGrade_section.subtitle", "Partite rinviate"},
             {"calculation_warning.calculated", "Giornata calcolata"},
             {"calculation_warning.waiting", "Attendi qualche secondo prima di ricalcolare"},
             {"calculation_bonus.no_teams.warning", "Nessuna squadra per questa giornata"},
             {"calculation_bonus.header", "Tocca una squadra per assegnarle un bonus o un malus"},
             {"calculation_bonus.cancel", "Annulla"},
             {"calculation_bonus.assign", "Assegna"},
             {"calculation_default_grade.header", "Scegli le partite rinviate"},
             {"calculation_add_bonus.apply", "Applica"},
             {"penalties_adding_succes", "Penalizzazione aggiunta"},
             {"penalties_extra_points.header_title", "Penalizzazioni e punti extra"},
             {"penalties_extra_points.search_placeholder", "Cerca una squadra o un allenatore"},
             {"penalties_extra_points.reason_placeholder", "Motivo"},
             {"penalties_extra_points.edit_reason", "Modifica il motivo"},
             {"competition_not_available", "Competizione non disponibile"},
         })
        if (!texts.find(key)) texts.setText(key, text);
}

} // namespace drovo
