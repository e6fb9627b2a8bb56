/*
 * Shows a modal card with one address field and sends the new address to the account service.
 * loadView builds the views, viewDidLoad fills the field from the stored user and wires the
 * buttons to the two pressed methods. changeButtonPressed checks the text, raises sending_ and
 * sends; the answer arrives on the main queue and lowers the flag. The keyboard methods move the
 * card through the one constraint that loadView keeps.
 */
#include "Core/Scenes/OnBoarding/ChangeEmailController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/Text/StringMatches.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/Shared/Account/ChangeUsernameAndEmailService.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/TextField.hpp"

#include "Core/Helper/AssetColor.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Button> changeEmailButtonNamed(ui::Identifier::Set identifier, const std::string& titleKey, ui::Rect frame) {
    auto button = std::make_shared<ui::Button>(frame);
    button->accessibilityIdentifier = std::move(identifier);
    button->setTitle(localizedString(titleKey));
    return button;
}

} // namespace

ChangeEmailController::ChangeEmailController() : BaseViewController(ClassName("ChangeEmailController")) {
    // Leaves the screen below in place, so it shows dimmed through the partly clear black root of
    // loadView.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

ChangeEmailController::~ChangeEmailController() = default;

bool ChangeEmailController::isValidMail(const std::string& text) { return isEmailFormat(text); }

void ChangeEmailController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color(0, 0, 0, 0.6));
    // The controls have fixed frames that add up to this width: 16 + 147 + 16 + 147 + 16 = 342 for
    // the buttons, 16 + 310 + 16 = 342 for the field. The size constraint below repeats 342 by
    // 200, so change them together.
    auto card = std::make_shared<ui::View>(ui::Rect{0, 0, 342, 200});
    card->accessibilityIdentifier = "ChangeEmail.card";
    card->setBackgroundColor(ui::Color::white());
    root->addSubview(card);
    auto field = std::make_shared<ui::TextField>(ui::Rect{16, 32, 310, 40});
    field->accessibilityIdentifier = "ChangeEmail.field";
    field->setPlaceholder(localizedString("change_email_placeholder"));
    field->textColor = ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0);
    card->addSubview(field);
    auto cancel = changeEmailButtonNamed("ChangeEmail.cancel", "cancel", {16, 120, 147, 44});
    cancel->setTitleColor(assetColor("primary"));
    cancel->layer().borderColor = assetColor("primary");
    cancel->layer().borderWidth = 1;
    // Half of the button's height of 44, which makes its ends round.
    cancel->layer().cornerRadius = 22;
    auto change = changeEmailButtonNamed("ChangeEmail.change", "change_email_button", {179, 120, 147, 44});
    change->setBackgroundColor(assetColor("primary"));
    change->setTitleColor(assetColor("onPrimary"));
    change->layer().cornerRadius = 22;
    card->addSubview(cancel);
    card->addSubview(change);
    // The card keeps its layout-file size, centred; the keyboard moves it up.
    containerVerticalCenterConstraint = layout::edgesTo(*card, *root, {}, layout::edges::centerY).front();
    // Left on, the mask would add constraints of its own from the frame, and these would clash
    // with the ones below.
    card->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        containerVerticalCenterConstraint,
        layout::edgesTo(*card, *root, {}, layout::edges::centerX),
        layout::sizeOf(*card, 342, 200),
    });
    // These members are weak because the view tree owns the controls, so the other methods lock
    // and test them.
    textField = field;
    containerView = card;
    cancelButton = cancel;
    changeButton = change;
    setView(root);
}

void ChangeEmailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto user = RLM_Utenti::current();
    // Without a stored user the field starts empty, and changeButtonPressed will refuse to send.
    if (auto field = textField.lock()) field->setText(user ? std::string(user->email()) : std::string());
    auto self = std::static_pointer_cast<ChangeEmailController>(shared_from_this());
    if (auto button = cancelButton.lock())
        button->addTarget(self, &ChangeEmailController::cancelButtonPressed, ui::touchUpInside);
    if (auto button = changeButton.lock())
        button->addTarget(self, &ChangeEmailController::changeButtonPressed, ui::touchUpInside);
    observeKeyboardNotifications();
}

void ChangeEmailController::keyboardWillShow(ui::Rect, double duration) {
    // A constant of 0 stands for the card at rest, so a repeated notification finds 100 and
    // changes nothing.
    if (!containerVerticalCenterConstraint || containerVerticalCenterConstraint->constant() != 0) return;
    containerVerticalCenterConstraint->setConstant(keyboardOffset);
    std::weak_ptr<ui::View> weak = view();
    // The constant is changed before the block and the layout pass runs inside it, which is what
    // animates the move.
    ui::View::animate(duration, [weak] {
        if (auto shown = weak.lock()) shown->layoutIfNeeded();
    });
}

void ChangeEmailController::keyboardWillHide(double duration) {
    if (!containerVerticalCenterConstraint || containerVerticalCenterConstraint->constant() == 0) return;
    containerVerticalCenterConstraint->setConstant(0);
    std::weak_ptr<ui::View> weak = view();
    ui::View::animate(duration, [weak] {
        if (auto shown = weak.lock()) shown->layoutIfNeeded();
    });
}

void ChangeEmailController::cancelButtonPressed() { dismiss(true); }

void ChangeEmailController::changeButtonPressed() {
    if (sending_) return;
    // Read again at the tap, because the stored user may have changed since viewDidLoad.
    auto user = RLM_Utenti::current();
    auto field = textField.lock();
    const std::string text = field ? field->text() : std::string();
    if (!user || text.empty() || !isValidMail(text)) {
        ToastPresenter::shared()->show("Email non valida", ToastStyle::legacyError);
        return;
    }
    // Raised after the checks, so a refused text leaves the button usable, and before the request,
    // so a second tap finds it set.
    sending_ = true;
    std::weak_ptr<ChangeEmailController> weak = std::static_pointer_cast<ChangeEmailController>(shared_from_this());
    ChangeUsernameAndEmailService(ChangeUsernameAndEmailRequest{user->username(), text})
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [weak](fnd::Result<ChangeUsernameAndEmailService::ResponseModel> result) {
                     // The screen may be gone by now; a failure is still shown then, with no host
                     // view. The flag drops on success and failure alike, so the user can send
                     // again.
                     auto screen = weak.lock();
                     if (screen) screen->sending_ = false;
                     if (result.isFailure())
                         ToastPresenter::shared()->showOn(errorToastText(result.error()), ToastStyle::legacyError,
                                                          screen ? screen->view() : nullptr);
                 });
}

} // namespace drovo
