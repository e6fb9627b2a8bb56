#include "Core/ViewControllers/ViewControllerHelpers.hpp"

#include "Core/Manager/Logger.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Core/ViewControllers/MainTabBarController.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

void showMainTabBar(ui::ViewController& receiver, bool replacingStack) {
    auto navigation = receiver.navigationController();
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    if (!replacingStack && !stack.empty() && std::dynamic_pointer_cast<MainTabBarController>(stack.front())) {
        navigation->popToRootViewController(true);
        return;
    }
    auto tabBar = MainTabBarController::instantiate();
    if (!tabBar) {
        Logger::log("The scene \"TBC_Main\" of \"Main\" gave no main tab bar");
        return;
    }
    if (!replacingStack) {
        navigation->pushViewController(tabBar, true);
        return;
    }
    navigation->setNavigationBarHidden(false, false);
    if (auto view = navigation->viewIfLoaded()) fadeTransition(*view, 0.3);
    navigation->setViewControllers({tabBar}, false);
}

} // namespace drovo
