/*
 * Two passes over process-wide state: one registers a scene, named images and default texts, the
 * other installs a toast presenter and hooks. The hooks are only stored here; their bodies run
 * later, when the feature that holds them calls them. This lets those features trigger work in
 * others without naming them. Neither pass reads what the other one set.
 */
#include "Core/AppDelegate/StartupResources.hpp"

#include <map>
#include <string>

#include "Core/AppDelegate/AppDelegate.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Push/FirebaseMessagingManager.hpp"
#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/View/Components/Feedback/KitToastPresenter.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

void registerStartupResources() {
    LoadingScreenController::registerScene();
    for (const char* name : {"ghost_team.shirt", "ghost_team.logo"}) ui::Image::registerNamed(name, {120, 120}, 3);
    // The stories activity of the share sheets shows only when its image exists.
    ui::Image::registerNamed("instagramStory", {60, 60}, 3);
    auto& texts = fnd::LocalizationTable::main();
    // These are defaults only: a key is written when the table has no text for it, so a table that
    // already holds "database_full" keeps its own wording while a missing key gets the one below.
    // The %@ in the first two texts is a format placeholder and must survive any rewording.
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"announcement_push_different_league", "Per aprire la notifica passa alla lega %@. Vuoi continuare?"},
             {"announcement_push_different_competition", "Per aprire la notifica passa alla competizione %@. Vuoi continuare?"},
             {"announcement_push_user_invalid", "La notifica non è destinata a questo account."},
             {"database_read_only",
              "Non è possibile salvare i dati su questo dispositivo: la memoria è di sola lettura. Le modifiche fatte ora non "
              "verranno conservate."},
             {"database_moved_aside", "I dati salvati non erano leggibili: sono stati messi da parte. Accedi di nuovo."},
             {"database_full",
              "La memoria del dispositivo è piena: i dati non possono essere salvati. Libera dello spazio e riprova."},
             {"database_read_only_login",
              "L'accesso non può essere salvato: la memoria di questo dispositivo è di sola lettura. Rendila scrivibile e "
              "riprova."},
             {"preferences_not_saved",
              "Non è possibile salvare le impostazioni su questo dispositivo: le modifiche fatte ora alle impostazioni non "
              "verranno conservate."},
             {"stored_login_dropped", "I dati del tuo accesso salvati non erano leggibili: accedi di nuovo."},
             {"announcement_push_cant_find_league", "Non trovi più la lega di questa notifica."},
         })
        if (!texts.find(key)) texts.setText(key, text);
}

void installStartupHooks(const AppDelegate& delegate) {
    ToastPresenter::setShared(std::make_shared<KitToastPresenter>());
    // The current hooks are read, one field is changed and the whole set is written back, so hooks
    // installed earlier stay in place. Setting a fresh Hooks value instead would drop them.
    LeagueInfo::Hooks hooks = LeagueInfo::hooks();
    // The shared manager is looked up when the hook runs, not when it is installed.
    hooks.refreshSubscriptions = [] { FirebaseMessagingManager::shared().refreshSubscriptions(); };
    LeagueInfo::setHooks(std::move(hooks));
    // Built from the default steps, unlike the league hooks above, which start from the ones in
    // force.
    auto steps = CheckUpdater::defaultSteps();
    steps.clearLeagueContext = [] { LeagueInfo::shared().reset(true); };
    CheckUpdater::shared().setSteps(std::move(steps));
    // The delegate's quiz environment is handed over as it stands now, so it has to be filled in
    // before this call.
    MainTabBarController::setQuizEnvironment(delegate.quizEnvironment);
}

} // namespace drovo
