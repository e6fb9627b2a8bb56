/*
 * Fills the registries that the shell's screens draw on by name: images, fallback texts, scenes
 * and layout builders. Most of the work is handed to the register functions of the single features
 * and controllers; what stays here are the shell's own images and Italian texts. Nothing is built
 * at this point, since the layouts are builders that run when a screen is loaded. So this has to
 * run before the first screen asks for a name.
 */
#include "Core/Shell/ShellResources.hpp"

#include <map>
#include <string>

#include "Core/Scenes/Bet/Bet.hpp"
#include "Core/Scenes/Calendar/Calendar.hpp"
#include "Core/Scenes/Dashboard/Dashboard.hpp"
#include "Core/Scenes/LiveSerieA/LiveSerieA.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineups.hpp"
#include "Core/Scenes/SetLineup/SetLineup.hpp"
#include "Core/Scenes/Simulator/Simulator.hpp"
#include "Core/Scenes/Teams/Teams.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/Shell/SideMenu/SideMenuController.hpp"
#include "Core/Shell/SideMenu/SideMenuItemType.hpp"
#include "Core/View/Components/Forms/TermsView.hpp"
#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuCell.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Core/ViewControllers/Maintenance/MaintenanceController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerShellResources() {
    registerMarketsKitResources();
    ui::Image::registerNamed("search.icon", {18, 18}, 3);
    // The main tab bar: its bar buttons and the five tabs.
    for (const char* name : {"tab_bar_hamburger_icon", "chat.icon", "infoIcon", "tab_bar_home", "tab_bar_teams",
                             "tab_bar_calendar", "tab_bar_ranking", "tab_bar_videos"})
        ui::Image::registerNamed(name, {24, 24}, 3);
    // Texts of the shell, where the application's table has none.
    auto& texts = fnd::LocalizationTable::main();
    // A text goes in just where the table has no entry for its key, so a translation the
    // application already supplies wins over these fallbacks. On a second call the keys are found
    // and left as they are. The side menu's refusal toasts use "team_creation_error" and
    // "team_load_error".
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"team_creation_error", "Completa la creazione della tua squadra e accetta la nota legale per continuare."},
             {"team_load_error", "Non è stato possibile caricare la tua squadra. Riprovo, attendi qualche istante."},
             {"warning.popup_title", "Attenzione"},
             {"dashboard.shirt_not_completed.warning",
              "La tua lega richiede la maglia con lo sponsor: completala per continuare."},
             {"general.proceed", "Procedi"},
             {"competition_not_available", "Competizione non disponibile"},
             {"competition_not_loaded", "Competizione non caricata: tocca per riprovare"},
         })
        if (!texts.find(key)) texts.setText(key, text);
    MainTabBarController::registerScene();
    LoadingCell::registerLayout();
    BottomMenuCell::registerLayout();
    LegacyBottomMenuController::registerLayout();
    MaintenanceController::registerLayout();
    // Brings the layouts of the menu's two cells and its section header along, so they aren't
    // listed here.
    SideMenuController::registerLayout();
    registerCalendarResources();
    registerTeamsResources();
    registerBetResources();
    registerDashboardResources();
    registerLiveSerieAResources();
    registerSetLineupSwitchResources();
    registerPlayersResources();
    registerProbableLineupsResources();
    registerSimulatorResources();
    // Walks the enum by number from 0 up to and including `infermeria`, so the values must be
    // contiguous and `infermeria` the last one: an entry added after it would get no icon
    // registered. The image name is "menu_icon_" followed by the type's raw text.
    for (int index = 0; index <= static_cast<int>(SideMenuItemType::infermeria); ++index) {
        const auto type = static_cast<SideMenuItemType>(index);
        if (sideMenuItemHasIcon(type)) ui::Image::registerNamed("menu_icon_" + toRaw(type), {24, 24}, 3);
    }
    for (const char* name :
         {"side_menu_chevron", "side_menu_bell", "side_menu_league_selected", "side_menu_checkbox_on", "side_menu_checkbox_off"})
        ui::Image::registerNamed(name, {24, 24}, 3);
    // The terms link of the kit opens the in-app web page, which the kit cannot see.
    TermsView::setDefaultPageFactory([](const fnd::URL& url) -> std::shared_ptr<ui::ViewController> {
        // The model is told to load before its controller exists; each opened link gets a model
        // and a page of its own.
        auto model = std::make_shared<WebViewViewModel>(std::nullopt, std::nullopt);
        model->load(url);
        return std::make_shared<WebViewController>(std::move(model));
    });
}

} // namespace drovo
