/*
 * Gets the tab bar from the layout registry's storyboard scene and narrows it with a dynamic cast,
 * so callers must check for null.
 */
#include "Core/ViewControllers/MainTabBarController.hpp"

#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

MainTabBarController::MainTabBarController() = default;
MainTabBarController::~MainTabBarController() = default;

std::shared_ptr<MainTabBarController> MainTabBarController::instantiate() {
    return std::dynamic_pointer_cast<MainTabBarController>(
        ui::LayoutBuilderRegistry::shared().instantiateScene(storyboard, sceneIdentifier));
}

} // namespace drovo
