#include "Core/Scenes/CreateLeague/Showcase/LeagueShowcaseTutorialController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

LeagueShowcaseTutorialController::LeagueShowcaseTutorialController() : BaseViewController(ClassName(typeName)) {
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

void LeagueShowcaseTutorialController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->accessibilityIdentifier = "LeagueShowcaseTutorial.screen";
    root->setBackgroundColor(ui::Color::grey(0, 0.6));
    auto title = std::make_shared<ui::Label>(ui::Rect{24, 240, 342, 32});
    title->accessibilityIdentifier = "LeagueShowcaseTutorial.title";
    title->setText(localizedString("leagues_showcase.tutorial_title"));
    auto text = std::make_shared<ui::Label>(ui::Rect{24, 280, 342, 160});
    text->accessibilityIdentifier = "LeagueShowcaseTutorial.text";
    text->numberOfLines = 0;
    text->setText(localizedString("leagues_showcase.tutorial_description"));
    auto confirm = std::make_shared<ui::Button>(ui::Rect{24, 460, 342, 48});
    confirm->accessibilityIdentifier = "LeagueShowcaseTutorial.confirm";
    confirm->setTitle(localizedString("leagues_showcase.tutorial_confirm"));
    std::weak_ptr<ui::ViewController> weak = shared_from_this();
    confirm->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto screen = std::static_pointer_cast<LeagueShowcaseTutorialController>(weak.lock())) screen->confirmButtonPressed();
    });
    root->addSubview(title);
    root->addSubview(text);
    root->addSubview(confirm);
    setView(root);
}

void LeagueShowcaseTutorialController::confirmButtonPressed() { dismiss(true); }

} // namespace drovo
