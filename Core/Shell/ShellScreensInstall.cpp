// Installs the shell's screens for the layers and features below it, when the
// library loads: before any screen can ask for them.
#include "Core/Manager/ShellScreens.hpp"
#include "Core/Scenes/OnBoarding/OnBoarding.hpp"
#include "Core/Shell/LoadingScreen/LoadingScreenController.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Core/Shell/SideMenu/SideMenuController.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetController.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

// True for a bottom sheet, the loading screen, the side menu, and a controller whose direct parent
// is a bottom sheet. The parent test goes one level up: a screen nested deeper in a sheet gets
// false unless its own type matches.
bool shellKeepsInterstitialsAway(const ui::ViewController& controller) {
    if (dynamic_cast<const BottomSheetController*>(&controller)) return true;
    if (dynamic_cast<const LoadingScreenController*>(&controller)) return true;
    if (dynamic_cast<const SideMenuController*>(&controller)) return true;
    auto parent = controller.parent();
    return parent && dynamic_cast<const BottomSheetController*>(parent.get());
}

// The constant exists for its initialiser, which fills the hooks during static initialisation;
// nothing reads the value, hence the attribute. Code in here can't rely on globals of other source
// files, whose order of initialisation isn't fixed.
[[maybe_unused]] const bool shellScreensInstalled = [] {
    auto& screens = ShellScreens::installed();
    screens.makeMainTabBar = []() -> std::shared_ptr<ui::ViewController> { return MainTabBarController::instantiate(); };
    screens.isMainTabBar = [](const ui::ViewController& screen) {
        return dynamic_cast<const MainTabBarController*>(&screen) != nullptr;
    };
    screens.makeLoadingScreen = []() -> std::shared_ptr<ui::ViewController> { return LoadingScreenController::instantiate(); };
    screens.keepsInterstitialsAway = shellKeepsInterstitialsAway;
    screens.startOnBoarding = [](const std::shared_ptr<ui::NavigationController>& navigation, bool fade) {
        startOnBoarding(navigation, nullptr, fade);
    };
    return true;
}();

} // namespace

} // namespace drovo
