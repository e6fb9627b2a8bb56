#pragma once
// The screens of the composition at the top (the main tab bar, the loading
// screen, the onboarding's start) as the layers and features below it reach
// them: the shell installs them when the library loads, so nothing below it
// includes the shell. Until then each is empty.
#include <functional>
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

struct CORE_EXPORT ShellScreens {
    // A new main tab bar with its tabs, or none.
    std::function<std::shared_ptr<ui::ViewController>()> makeMainTabBar;
    // Whether the screen is the main tab bar.
    std::function<bool(const ui::ViewController&)> isMainTabBar;
    // A new loading screen.
    std::function<std::shared_ptr<ui::ViewController>()> makeLoadingScreen;
    // Whether the screen is one an interstitial never covers (the loading
    // screen, the side menu).
    std::function<bool(const ui::ViewController&)> keepsInterstitialsAway;
    // Starts the onboarding in the navigation, with a fade when asked.
    std::function<void(const std::shared_ptr<ui::NavigationController>&, bool fade)> startOnBoarding;

    // The one the shell installed.
    static ShellScreens& installed();
};

// Posted when the services are to be read again (the loading screen has
// refreshed the session); the dashboard reloads on it.
inline constexpr const char* reloadServiceNotification = "VC_Dashboard_reloadService";

} // namespace drovo
