#include "Core/Scenes/Teams/TeamsResources.hpp"

#include <map>
#include <string>

#include "Core/Scenes/Teams/Badge/ShirtLogoBadge.hpp"
#include "Core/Scenes/Teams/Detail/Calendar/TeamCalendarController.hpp"
#include "Core/Scenes/Teams/Detail/Roster/TeamRosterCell.hpp"
#include "Core/Scenes/Teams/List/TeamListCell.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerTeamsResources() {
    TeamListCell::registerLayout();
    TeamRosterCell::registerLayout();
    TeamCalendarHeaderView::registerLayout();
    ShirtLogoView::registerLayout();
    ShirtLogoImageView::registerLayout();
    for (const char* name : {"lineup-set", "roster-incomplete", "NoCampioncino"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {32, 32}, 3);
    auto& texts = fnd::LocalizationTable::main();
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"roster", "Rosa"},
             {"calendar_results", "Calendario e risultati"},
             {"team_details", "Dettaglio squadra"},
             {"empty_roster", "La rosa di questa squadra è vuota"},
             {"hidden_rosters", "Le rose delle altre squadre sono nascoste"},
             {"dashboard.info_noCompetitionsAvailable", "Nessuna competizione disponibile"},
             {"team_not_participant", "La squadra non partecipa a questa competizione"},
             {"calendar.header_left_title_day", "%dª giornata"},
             {"create_team.title_first_manager", "Crea la tua squadra"},
             {"create_team.title_second_manager", "Entra nella squadra"},
             {"create_team.subtitle_first_manager", "Scegli il nome della squadra e il tuo nome da allenatore"},
             {"create_team.subtitle_second_manager", "Sei il vice allenatore: scegli il tuo nome da allenatore"},
             {"create_team.field_first_manager", "Nome della squadra"},
             {"create_team.field_second_manager", "La tua squadra"},
             {"create_team.error_title", "Attenzione"},
             {"team_name_warning", "Il nome della squadra deve avere da 3 a 50 lettere, cifre, spazi o trattini"},
             {"user_name_warning", "Il nome dell'allenatore deve avere da 3 a 50 lettere, cifre, spazi o trattini"},
             {"cancel", "Annulla"},
         })
        if (!texts.find(key)) texts.setText(key, text);
}

} // namespace drovo
