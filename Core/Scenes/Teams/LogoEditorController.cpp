/*
 * Gives the controller a plain white root view of 390 by 844 points, identified as
 * "LogoEditor.screen".
 */
#include "Core/Scenes/Teams/LogoEditorController.hpp"

#include "Platform/UI/Color.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

void LogoEditorController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->accessibilityIdentifier = "LogoEditor.screen";
    root->setBackgroundColor(ui::Color::white());
    setView(root);
}

} // namespace drovo
