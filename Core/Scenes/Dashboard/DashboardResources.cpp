#include "Core/Scenes/Dashboard/DashboardResources.hpp"

#include <map>
#include <string>

#include "Core/Scenes/Dashboard/Footer/DashboardFooterController.hpp"
#include "Core/Scenes/Dashboard/Footer/DashboardFooterModel.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardController.hpp"
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinController.hpp"
#include "Core/Scenes/Dashboard/Share/DashboardShareController.hpp"
#include "Core/Scenes/Dashboard/ShirtPopup/DashboardShirtPopupController.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageAssets.hpp"

namespace drovo {

void registerDashboardResources() {
    DashboardController::registerResources();
    DashboardFooterController::registerLayout();
    DashboardMatchWinController::registerLayout();
    DashboardShirtPopupController::registerLayout();
    DashboardShareController::registerLayout();

    for (int entry = 0; entry <= static_cast<int>(DashboardFooterModel::advices); ++entry) {
        const auto name = dashboardFooterCaseName(static_cast<DashboardFooterModel>(entry)) + "_footer";
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {28, 28}, 3);
    }
    for (const char* name : {"dashboard_ seriea_icon", "WzFiligranaShare"})
        if (!ui::Image::named(name)) ui::Image::registerNamed(name, {48, 48}, 3);
    // The flags strip is a template of three bands, red, green and blue, which
    // the header paints in the team's first, third and second colour.
    if (!ui::ImageAssets::contains("dashboard_flags"))
        ui::ImageAssets::registerDrawn("dashboard_flags", {390, 8}, 1, [](ui::GraphicsContext& c) {
            const ui::Color bands[] = {ui::Color(1, 0, 0), ui::Color(0, 1, 0), ui::Color(0, 0, 1)};
            for (int band = 0; band < 3; ++band) {
                c.setFillColor(bands[band]);
                c.beginPath();
                c.addRect({band * 130.0, 0, 130, 8});
                c.fillPath();
            }
        });

    auto& texts = fnd::LocalizationTable::main();
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"grades_dashboard_footer", "Voti"},
             {"reports_dashboard_footer", "Pagelle"},
             {"assists_dashboard_footer", "Assist"},
             {"rates_dashboard_footer", "Quotazioni"},
             {"statistics_dashboard_footer", "Statistiche"},
             {"probable_dashboard_footer", "Probabili formazioni"},
             {"available_dashboard_footer", "Disponibili"},
             {"medical_dashboard_footer", "Infortunati"},
             {"unavailable_dashboard_footer", "Indisponibili"},
             {"penalty_dashboard_footer", "Rigoristi"},
             {"advices_dashboard_footer", "Consigli"},
             {"dashboard.share_win", "Condividi"},
             {"dashboard.news_title", "News"},
             {"dashboard.news_show_all", "Vedi tutte"},
             {"dashboard.isLive", "Live"},
             {"dashboard.go_live", "Vai al live"},
             {"dashboard.set_lineup", "Schiera la formazione"},
             {"dashboard.waiting_for_live", "In attesa del live"},
             {"dashboard.final_live", "Live terminato"},
             {"dashboard.calculate_day", "Calcola la giornata"},
             {"dashboard.match_needs_to_be_calculated", "La giornata deve essere calcolata"},
             {"dashboard.team_footer_description_precedent_day", "Voti, pagelle e statistiche"},
             {"dashboard.team_footer_description_next_day", "Probabili formazioni, infortunati e consigli"},
             {"dashboard.calendar_caption", "Consulta il calendario della competizione"},
             {"dashboard.calendar_button", "Calendario"},
             {"dashboard.form_title", "Ultimi risultati"},
             {"dashboard.end_game_text", "La competizione è terminata"},
             {"dashboard.end_game_button", "Vai allo shop"},
             {"dashboard.apps_title", "Le nostre app"},
             {"dashboard.apps_description", "Scopri le altre applicazioni per il tuo fantacalcio"},
             {"dashboard.shirt_buy", "Acquista la maglia"},
             {"dashboard.shirt_store", "Vai allo shop"},
             {"dashboard.shirt_no_buy", "No, grazie"},
             {"dashboard.share_shirt", "Condividi"},
             {"dashboard.team_edit_error", "Impossibile modificare la squadra"},
             {"dashboard.info_competitionIsPaused", "La competizione è in pausa"},
             {"dashboard.info_competitionIsPausedNextTurn", "La competizione è in pausa per il prossimo turno"},
             {"dashboard.info_noCompetitionsAvailable", "Nessuna competizione disponibile"},
             {"dashboard.info_competitionNotStarted", "La competizione non è ancora iniziata"},
             {"dashboard.info_genericError", "Si è verificato un errore"},
             {"dashboard.info_notParticipant", "La squadra non partecipa a questa competizione"},
             {"dashboard.info_notParticipantNotStarted", "La squadra non partecipa a questa competizione"},
             {"dashboard.info_eliminated", "La tua squadra è stata eliminata"},
             {"dashboard.info_eliminatedLive", "La tua squadra è stata eliminata"},
             {"dashboard.info_restingTeam", "La tua squadra riposa in questa giornata"},
             {"dashboard.info_restingTeamLive", "La tua squadra riposa in questa giornata"},
             {"dashboard.info_teamNotCompleted", "La tua squadra non è completa"},
             {"dashboard.info_teamNotFounded", "Squadra non trovata"},
             {"dashboard.info_waitingForWinner", "In attesa del vincitore"},
         })
        if (!texts.find(key)) texts.setText(key, text);
}

} // namespace drovo
