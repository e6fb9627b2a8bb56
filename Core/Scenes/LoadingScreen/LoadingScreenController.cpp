/*
 * Provides the loading screen's controller, created from its registered scene by instantiate, with
 * a plain white view built in code that shows the controller's name.
 */
#include "Core/Scenes/LoadingScreen/LoadingScreenController.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

LoadingScreenController::LoadingScreenController() : BaseViewController(ClassName("LoadingScreenController")) {}

std::shared_ptr<LoadingScreenController> LoadingScreenController::instantiate() {
    // The cast also turns a scene of another class into null, so callers have to test the result.
    return std::dynamic_pointer_cast<LoadingScreenController>(
        ui::LayoutBuilderRegistry::shared().instantiateScene(storyboard, sceneIdentifier));
}

void LoadingScreenController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto name = std::make_shared<ui::Label>(ui::Rect{16, 400, 358, 44});
    name->accessibilityIdentifier = "LoadingScreenController.name";
    name->setText("LoadingScreenController");
    name->textAlignment = ui::TextAlignment::center;
    root->addSubview(name);
    // Set last, when the label is already in the tree.
    setView(std::move(root));
}

} // namespace drovo
