/*
 * Shows a centred card with a title, a text and a confirm button over a dimmed background. The
 * presentation styles are set in the constructor, before the screen can be presented; loadView
 * then builds the whole tree in code and hands it over with setView. The confirm button is the one
 * control here, and its action leads back to confirmButtonPressed, which dismisses the screen.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeagueShowcaseTutorialController.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

const ui::Color tutorialNavy(29 / 255.0, 66 / 255.0, 124 / 255.0);

} // namespace

LeagueShowcaseTutorialController::LeagueShowcaseTutorialController() : BaseViewController(ClassName(typeName)) {
    // Over full screen keeps the screen behind in place, so the translucent black set in loadView
    // has something to dim.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

void LeagueShowcaseTutorialController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->accessibilityIdentifier = "LeagueShowcaseTutorial.screen";
    root->setBackgroundColor(ui::Color::grey(0, 0.6));
    // A white card over the dimmed list: the list shows around it, never through the text.
    auto card = std::make_shared<ui::View>();
    card->accessibilityIdentifier = "LeagueShowcaseTutorial.card";
    card->setBackgroundColor(ui::Color::white());
    card->layer().cornerRadius = 16;
    auto title = std::make_shared<ui::Label>();
    title->numberOfLines = 0;
    title->textAlignment = ui::TextAlignment::center;
    title->font = latoFont(LatoFace::bold, 20);
    title->textColor = tutorialNavy;
    title->accessibilityIdentifier = "LeagueShowcaseTutorial.title";
    title->setText(localizedString("leagues_showcase.tutorial_title"));
    auto text = std::make_shared<ui::Label>();
    text->textAlignment = ui::TextAlignment::center;
    text->textColor = ui::Color::black();
    text->accessibilityIdentifier = "LeagueShowcaseTutorial.text";
    text->numberOfLines = 0;
    text->setText(localizedString("leagues_showcase.tutorial_description"));
    auto confirm = std::make_shared<ui::Button>();
    confirm->accessibilityIdentifier = "LeagueShowcaseTutorial.confirm";
    confirm->setTitle(localizedString("leagues_showcase.tutorial_confirm"));
    confirm->setTitleColor(ui::Color::white());
    confirm->setBackgroundColor(tutorialNavy);
    confirm->layer().cornerRadius = 8;
    // The screen owns the view tree, which owns the button and its action, so a strong pointer
    // here would keep the screen alive for good. shared_from_this also needs a shared_ptr owner,
    // which does not exist yet in the constructor.
    std::weak_ptr<ui::ViewController> weak = shared_from_this();
    confirm->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto screen = std::static_pointer_cast<LeagueShowcaseTutorialController>(weak.lock())) screen->confirmButtonPressed();
    });
    auto column = layout::column(12, {title, text, confirm});
    // Sets the button further off: 24 after the text, against 12 between title and text.
    column->setCustomSpacing(24, text);
    layout::fill(column, *card, {24, 20, 20, 20});
    root->addSubview(card);
    // Centred, at most 420 wide, 24 in from the sides on a phone.
    auto wide = layout::widthOf(*card, 420);
    // Below required, so it gives way to the side margins: a 390 wide screen gives 390 - 2 * 24 =
    // 342, while a 1024 wide one reaches the full 420.
    wide->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::edgesTo(*card, *root, {}, layout::edges::centerX),
        layout::equal(card->centerYAnchor(), root->safeAreaCenterYAnchor()),
        layout::atLeast(card->leadingAnchor(), root->leadingAnchor(), 24),
        layout::atMost(card->widthAnchor(), 420),
        wide,
        layout::heightOf(*confirm, 48),
    });
    setView(root);
}

void LeagueShowcaseTutorialController::confirmButtonPressed() { dismiss(true); }

} // namespace drovo
