#include "Core/Scenes/OnBoarding/OnBoardingChoiceController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

void OnBoardingChoiceController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto welcome = std::make_shared<ui::Label>(ui::Rect{16, 400, 358, 44});
    welcome->accessibilityIdentifier = "OnBoarding.welcome";
    welcome->numberOfLines = 0;
    welcome->textAlignment = ui::TextAlignment::center;
    welcome->setText(localizedString("onboarding_choice.description_1"));
    root->addSubview(welcome);
    setView(root);
}

} // namespace drovo
