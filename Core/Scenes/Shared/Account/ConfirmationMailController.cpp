#include "Core/Scenes/Shared/Account/ConfirmationMailController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

std::string confirmMailText(ConfirmMailType type, const std::string& mail) {
    std::string text = localizedString(type == ConfirmMailType::passwordRecovery ? "resend_password_mail"
                                                                                 : "resend_confirmation_mail");
    const std::string placeholder = "emailAddress";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + mail.size()))
        text.replace(at, placeholder.size(), mail);
    return text;
}

ConfirmationMailController::ConfirmationMailController(ConfirmMailViewModel model) : viewModel(std::move(model)) {
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
}

void ConfirmationMailController::loadView() {
    // Drawn at 320 by 640: the text and the button follow the screen's width in its middle.
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 640});
    root->setBackgroundColor(ui::Color::white());
    auto label = std::make_shared<ui::Label>(ui::Rect{16, 220, 288, 120});
    label->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin | ui::flexibleBottomMargin;
    label->textColor = assetColor("onSurface");
    label->accessibilityIdentifier = "ConfirmationMail.text";
    label->numberOfLines = 0;
    label->setText(viewModel.labelText);
    root->addSubview(label);
    auto close = std::make_shared<ui::Button>(ui::Rect{16, 360, 288, 48});
    close->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin | ui::flexibleBottomMargin;
    // On the white page the title takes the accent colour.
    close->setTitleColor(assetColor("primary"));
    close->accessibilityIdentifier = "ConfirmationMail.close";
    close->setTitle(localizedString("close"));
    std::weak_ptr<ConfirmationMailController> weak =
        std::static_pointer_cast<ConfirmationMailController>(shared_from_this());
    close->addAction(ui::touchUpInside, [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->dismissController();
    });
    root->addSubview(close);
    textLabel = label;
    closeButton = close;
    setView(root);
}

} // namespace drovo
