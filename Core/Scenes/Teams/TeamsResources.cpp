/*
 * Prepares what the teams screens look up by name: cell and view layouts, a few small pictures and
 * the Italian texts. Layouts are registered unconditionally, while pictures and texts only fill
 * gaps, so whatever the application has set up beforehand stays as it is. It therefore belongs
 * after the application's own setup and before the first of these screens is built. The function
 * keeps no state of its own; its results live in the registries it writes to.
 */
#include "Core/Scenes/Teams/TeamsResources.hpp"

#include <map>
#include <string>

#include "Core/Scenes/Shared/Players/TeamRosterCell.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/Scenes/Teams/Credits/CreditsController.hpp"
#include "Core/Scenes/Teams/Editor/ShirtLogoEditorViews.hpp"
#include "Core/Scenes/Teams/List/TeamListCell.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerTeamsResources() {
    // Each view class describes its own layout, so a new cell or view of this feature needs its
    // call added here. The roster cell and the logo badge come from the shared scenes, not from
    // the teams folder.
    TeamListCell::registerLayout();
    TeamRosterCell::registerLayout();
    ShirtLogoView::registerLayout();
    ShirtLogoImageView::registerLayout();
    ShirtLogoEditorCell::registerLayout();
    ShirtLogoEditorColorCell::registerLayout();
    TeamCreditsCell::registerLayout();
    TeamCreditsPlaceholderCell::registerLayout();
    // A name that already resolves to a picture is left alone. Otherwise it is registered at 32 by
    // 32 with scale 3, so that looking it up later finds an entry.
    for (const char* name : {"lineup-set", "roster-incomplete", "NoCampioncino"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {32, 32}, 3);
    // The main table is shared, and keys such as "cancel" or "general.ok" are not particular to
    // teams. Setting them without the check below would replace wording used on other screens.
    auto& texts = fnd::LocalizationTable::main();
    // The temporary map lives until the loop ends, so the references to key and text stay valid.
    // It holds one text per key: a key listed twice would keep just one of its texts, with no
    // error. The "%d" in the match day title is a slot for a number, as in "3ª giornata", and must
    // survive a rewording. The limits of 3 to 50 characters in the name warnings are wording only;
    // nothing here enforces them, so they have to be kept in step with the check itself.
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
             {"edit_shirt_header", "Modifica maglia"},
             {"edit_shirt.tab_template", "Modelli"},
             {"edit_shirt.tab_sponsor", "Sponsor"},
             {"edit_shirt.tab_badge", "Patch"},
             {"edit_shirt.tab_colors", "Colori"},
             {"edit_shirt.sponsor_alert", "Lo sponsor scelto resterà sulla maglia per tutta la stagione"},
             {"edit_shirt.sponsors_error", "Impossibile caricare gli sponsor, nuovo tentativo in corso"},
             {"edit_shirt_confirm_with_sponsor", "Vuoi salvare la maglia con lo sponsor scelto?"},
             {"edit_shirt_confirm_without_sponsor", "Vuoi salvare la maglia?"},
             {"edit_shirt_reload_shirt", "Vuoi tornare alla maglia salvata?"},
             {"edit_shirt.save_popup.message", "Maglia salvata! Vuoi riceverla a casa?"},
             {"edit_shirt.save_popup.button_title_A", "Acquista la maglia"},
             {"edit_shirt.save_popup.button_title_B", "Scopri la maglia"},
             {"edit_shirt.no_shirt_saved.popup_description", "Salva prima la maglia con uno sponsor per acquistarla"},
             {"warning.popup_title", "Attenzione"},
             {"logo_editor_header", "Modifica logo"},
             {"logo_editor.tab_shape", "Forma"},
             {"logo_editor.tab_pattern", "Motivo"},
             {"logo_editor.tab_symbol", "Simbolo"},
             {"logo_editor.tab_colors", "Colori"},
             {"logo_editor_confirm_team", "Vuoi salvare il logo?"},
             {"logo_editor_reset", "Vuoi tornare al logo di partenza?"},
             {"edit_logo_done", "Logo salvato"},
             {"email_not_valid", "Indirizzo e-mail non valido"},
             {"edit_team.success_operation", "Operazione completata"},
             {"edit_team.second_coach_remove_confirm", "Vuoi rimuovere il vice allenatore?"},
             {"credits.header_title", "Crediti"},
             {"credits.add_to_all", "Aggiungi a tutti"},
             {"credits.apply", "Applica"},
             {"credits.reset", "Azzera"},
             {"credits.save", "Salva"},
             {"credits.search_placeholder", "Cerca una squadra o un allenatore"},
             {"credits.column_initial", "Iniziali"},
             {"credits.column_current", "Attuali"},
             {"credits.column_admin", "Admin"},
             {"credits.empty_error", "Nessun importo da inviare"},
             {"credits.update_error", "Aggiornamento dei crediti non riuscito"},
             {"credits.updated_message", "Crediti aggiornati"},
             {"credits.too_many_teams.warning", "Troppe squadre per aggiungere a tutte lo stesso importo"},
             {"general.warning", "Attenzione"},
             {"general.ok", "OK"},
         })
        if (!texts.find(key)) texts.setText(key, text);
}

} // namespace drovo
