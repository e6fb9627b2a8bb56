#include "Core/Scenes/CreateLeague/Showcase/LeagueShowcaseTutorialController.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

LeagueShowcaseTutorialController::LeagueShowcaseTutorialController() : BaseViewController(ClassName(typeName)) {
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

void LeagueShowcaseTutorialController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->accessibilityIdentifier = "LeagueShowcaseTutorial.screen";
    root->setBackgroundColor(ui::Color::grey(0, 0.6));
    auto title = std::make_shared<ui::Label>();
    title->numberOfLines = 0;
    title->textAlignment = ui::TextAlignment::center;
    title->textColor = ui::Color::white();
    title->accessibilityIdentifier = "LeagueShowcaseTutorial.title";
    title->setText(localizedString("leagues_showcase.tutorial_title"));
    auto text = std::make_shared<ui::Label>();
    text->textAlignment = ui::TextAlignment::center;
    text->textColor = ui::Color::white();
    text->accessibilityIdentifier = "LeagueShowcaseTutorial.text";
    text->numberOfLines = 0;
    text->setText(localizedString("leagues_showcase.tutorial_description"));
    auto confirm = std::make_shared<ui::Button>();
    confirm->accessibilityIdentifier = "LeagueShowcaseTutorial.confirm";
    confirm->setTitle(localizedString("leagues_showcase.tutorial_confirm"));
    std::weak_ptr<ui::ViewController> weak = shared_from_this();
    confirm->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto screen = std::static_pointer_cast<LeagueShowcaseTutorialController>(weak.lock())) screen->confirmButtonPressed();
    });
    root->addSubview(title);
    root->addSubview(text);
    root->addSubview(confirm);
    // The title, the text and the button in a column across the dimmed screen.
    ui::LayoutConstraint::activate({
        title->topAnchor().constraintEqualTo(root->safeAreaTopAnchor(), 196),
        title->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 24),
        title->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -24),
        text->topAnchor().constraintEqualTo(title->bottomAnchor(), 8),
        text->leadingAnchor().constraintEqualTo(title->leadingAnchor()),
        text->trailingAnchor().constraintEqualTo(title->trailingAnchor()),
        confirm->topAnchor().constraintEqualTo(text->bottomAnchor(), 20),
        confirm->leadingAnchor().constraintEqualTo(title->leadingAnchor()),
        confirm->trailingAnchor().constraintEqualTo(title->trailingAnchor()),
        confirm->heightAnchor().constraintEqualToConstant(48),
    });
    setView(root);
}

void LeagueShowcaseTutorialController::confirmButtonPressed() { dismiss(true); }

} // namespace drovo
