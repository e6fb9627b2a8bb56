/*
 * Shows a plain white screen with its own type name in the middle.
 */
#include "Core/Scenes/Communications/AnnouncementsCenterController.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

AnnouncementsCenterController::AnnouncementsCenterController() : BaseViewController(ClassName(typeName)) {}

AnnouncementsCenterController::~AnnouncementsCenterController() = default;

void AnnouncementsCenterController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    // Centred in the 390 by 844 root: 16 + 358 leaves 16 on the right, and 400 + 22 is half of
    // 844.
    auto name = std::make_shared<ui::Label>(ui::Rect{16, 400, 358, 44});
    name->accessibilityIdentifier = std::string(typeName) + ".name";
    name->setText(typeName);
    root->addSubview(name);
    setView(std::move(root));
}

} // namespace drovo
