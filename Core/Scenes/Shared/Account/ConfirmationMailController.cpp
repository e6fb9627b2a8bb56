/*
 * Prepares and shows the notice that a mail was sent. confirmMailText picks the wording for the
 * type of mail and puts the address in; the controller takes finished text in its model, lays it
 * out on a card over the gradient in loadView, and closes itself from the card's button.
 */
#include "Core/Scenes/Shared/Account/ConfirmationMailController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/View/Components/Buttons/Button.hpp"
#include "Core/View/Components/Buttons/ButtonStyle.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/BrandGradient.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

std::string confirmMailText(ConfirmMailType type, const std::string& mail) {
    std::string text =
        localizedString(type == ConfirmMailType::passwordRecovery ? "resend_password_mail" : "resend_confirmation_mail");
    const std::string placeholder = "emailAddress";
    // Each search resumes behind the inserted address: a 6-character address put in at position 3
    // continues at 9. Resuming at 3 would never end if the address itself contained the
    // placeholder. An empty address just removes the 12 characters of the placeholder.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + mail.size()))
        text.replace(at, placeholder.size(), mail);
    return text;
}

ConfirmationMailController::ConfirmationMailController(ConfirmMailViewModel model) : viewModel(std::move(model)) {
    // Set at construction because the style has to be known before the screen is presented; with
    // this one the presenting screen's view stays in place underneath.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
}

void ConfirmationMailController::loadView() {
    // On the onboarding's gradient, a white card in the middle: the envelope,
    // a title, the text naming the address and the button that closes it.
    auto root = std::make_shared<ui::View>();
    auto gradient = std::make_shared<GradientView>();
    applyBrandGradient(*gradient);
    // Read only after applyBrandGradient has set the colours.
    root->setBackgroundColor(gradient->secondColor);
    // Added before the card, so the card is drawn on top of it.
    layout::fill(gradient, *root);
    auto card = std::make_shared<ui::View>();
    card->accessibilityIdentifier = "ConfirmationMail.card";
    card->setBackgroundColor(ui::Color::white());
    card->layer().cornerRadius = 20;
    card->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(card);
    auto envelope = std::make_shared<ui::ImageView>();
    envelope->accessibilityIdentifier = "ConfirmationMail.picture";
    // Without the image the view stays empty, but its height of 72 is still reserved.
    if (auto image = ui::Image::named("sendMail")) envelope->image = image->withTintColor(assetColor("azul"));
    envelope->contentMode = ui::ContentMode::scaleAspectFit;
    auto title = std::make_shared<ui::Label>();
    title->accessibilityIdentifier = "ConfirmationMail.title";
    title->font = latoFont(LatoFace::bold, 20);
    title->textColor = assetColor("onSurface");
    title->textAlignment = ui::TextAlignment::center;
    // Zero lifts the limit on lines, so a long title wraps instead of being cut; the text below
    // does the same.
    title->numberOfLines = 0;
    title->setText("Controlla la tua e-mail");
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = "ConfirmationMail.text";
    label->font = latoFont(LatoFace::medium, 15);
    label->textColor = assetColor("onSurface");
    label->textAlignment = ui::TextAlignment::center;
    label->numberOfLines = 0;
    // Copied into the label once, while the view loads; a later change of the model does not reach
    // the label by itself.
    label->setText(viewModel.labelText);
    auto close = std::make_shared<Button>(ButtonStyle::primaryLarge(), ui::Rect{});
    close->accessibilityIdentifier = "ConfirmationMail.close";
    close->setTitle(localizedString("close"));
    // The button lives in this screen's view tree, so a strong pointer in its action would keep
    // the screen alive.
    std::weak_ptr<ConfirmationMailController> weak = std::static_pointer_cast<ConfirmationMailController>(shared_from_this());
    close->addAction(ui::touchUpInside, [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->dismissController();
    });
    auto column = layout::column(16, {envelope, title, label, close});
    // Sets the button apart from the text, with 32 in place of the column's 16.
    column->setCustomSpacing(32, label);
    column->translatesAutoresizingMaskIntoConstraints = false;
    card->addSubview(column);
    // As wide as the screen leaves it, up to a phone's width on a tablet.
    auto cardWidth = layout::widthAs(*card, *root, -32);
    // Below required, so this width gives way to the limit of 420. A 390-wide screen gives a card
    // of 358; at 1024 the wish for 992 loses and the card is 420 wide. As a required constraint it
    // would conflict with the limit on wide screens.
    cardWidth->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::edgesTo(*card, *root, {}, layout::edges::centerX),
        layout::edgesTo(*card, *root, {}, layout::edges::centerY),
        layout::atMost(card->widthAnchor(), 420),
        layout::atLeast(card->leadingAnchor(), root->leadingAnchor(), 16),
        cardWidth,
        layout::edgesTo(*column, *card, {32, 24, 24, 24}),
        layout::heightOf(*envelope, 72),
        layout::heightOf(*close, 48),
    });
    textLabel = label;
    closeButton = close;
    setView(root);
}

} // namespace drovo
