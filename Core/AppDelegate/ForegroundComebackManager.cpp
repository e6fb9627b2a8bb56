/*
 * Each comeback first honours a reset request stored in the user defaults, then clears the badge
 * and the push counter whether or not there was one. The onboarding step can also be called alone:
 * it looks up its navigation controller from the key window.
 */
#include "Core/AppDelegate/ForegroundComebackManager.hpp"

#include "Core/AppDelegate/AppDelegate.hpp"
#include "Core/Helper/PushPreferences.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Scenes/OnBoarding/OnBoarding.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

void ForegroundComebackManager::handleComeback() {
    auto& defaults = fnd::UserDefaults::standard();
    if (resetPreference(defaults)) {
        // Cleared before the logout, so one request logs out once; left true, the next comeback
        // would log the user out again.
        defaults.set(resetPreferenceKey, fnd::Value(false));
        UserSessionManager::logout();
        showOnboarding();
    }
    application.applicationIconBadgeNumber = 0;
    defaults.set(pushCounterKey, fnd::Value(std::int64_t{0}));
}

void ForegroundComebackManager::showOnboarding() {
    if (!AppDelegate::current()) return;
    auto window = application.keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (!root) return;
    auto navigation = std::dynamic_pointer_cast<MainNavigationController>(root);
    // The root may be the navigation controller itself or a screen inside one; with neither, no
    // onboarding is shown.
    if (!navigation) navigation = std::dynamic_pointer_cast<MainNavigationController>(root->navigationController());
    if (!navigation) return;
    startOnBoarding(navigation);
}

} // namespace drovo
