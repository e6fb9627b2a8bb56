/*
 * Builds a white screen in code, with the name it was given in a single label.
 */
#include "Core/ViewControllers/Base/FeaturePlaceholderController.hpp"

#include "Platform/UI/Label.hpp"

namespace drovo {

void FeaturePlaceholderController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto title = std::make_shared<ui::Label>(ui::Rect{16, 120, 358, 44});
    // The identifier is the same for each placeholder; the text tells them apart.
    title->accessibilityIdentifier = "Placeholder.screen";
    title->setText(name);
    root->addSubview(title);
    setView(root);
}

} // namespace drovo
