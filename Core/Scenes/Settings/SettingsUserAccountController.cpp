/*
 * Shows an account form with a name field and a mail field, each with a status image and a reason
 * text, above a bar with cancel and save. loadView builds the views and keeps weak pointers to
 * them, which viewDidLoad, bindOutputs and bindInputs then lock, so it has to come first. Typed
 * text flows into the view model's relays, and the model's values, statuses, reasons and button
 * states flow back on the main scheduler. The field being edited is remembered so that a button
 * tap can close the keyboard, and the bar's bottom constraint is kept so that it can follow the
 * keyboard.
 */
#include "Core/Scenes/Settings/SettingsUserAccountController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Settings/SettingsFieldCaption.hpp"
#include "Core/Scenes/Settings/SettingsUserAccountViewModel.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

using AccountStatus = SettingsUserAccountViewModel::Status;

// Gives null when the status has no image name or the named image is not found; accountBindStatus
// assigns that null too, which removes the previous image.
ui::ImagePtr accountStatusImage(AccountStatus status) {
    auto name = SettingsUserAccountViewModel::imageName(status);
    if (!name) return nullptr;
    auto image = ui::Image::named(*name);
    return image ? tinted(*image, SettingsUserAccountViewModel::tint(status)) : nullptr;
}

// Ties a field and a relay together in both directions. The text stream starts with the field's
// present text, and skip(1) drops it; otherwise the still empty field would overwrite the value
// held by the relay.
void accountBindField(const std::shared_ptr<ui::TextField>& field, const rx::BehaviorRelay<std::optional<std::string>>& relay,
                      rx::DisposeBag& bag) {
    // Edits go into the relay; every value of the relay shows in the field.
    ui::reactive::text(field)
        .skip(1)
        .subscribe([relay](const std::optional<std::string>& text) {
            // The comparison breaks the loop between the two subscriptions: typing "anna" sets the
            // relay, the relay emits "anna", the field already shows it and nothing more happens.
            // Here a missing text and an empty one count as different values.
            if (relay.value() != text) relay.accept(text);
        })
        .disposed(bag);
    std::weak_ptr<ui::TextField> weak = field;
    // The relay replays its current value, so the field is filled on binding. View changes have to
    // happen on the main thread, hence the scheduler.
    relay.asObservable()
        .observeOn(rx::MainScheduler::instance())
        .subscribe([weak](const std::optional<std::string>& text) {
            auto shown = weak.lock();
            // A missing value counts as empty text here, so an empty field is left alone. Skipping
            // equal text also avoids resetting the field while a person types.
            if (shown && shown->text() != text.value_or("")) shown->setText(text);
        })
        .disposed(bag);
}

void accountBindStatus(const rx::BehaviorRelay<AccountStatus>& status, const std::shared_ptr<ui::ImageView>& image,
                       rx::DisposeBag& bag) {
    // The subscription must not keep the view alive, so the view is locked for each value and the
    // value is dropped once the view is gone. The other bind helpers do the same.
    std::weak_ptr<ui::ImageView> weak = image;
    status.asObservable()
        .observeOn(rx::MainScheduler::instance())
        .subscribe([weak](const AccountStatus& value) {
            if (auto shown = weak.lock()) shown->image = accountStatusImage(value);
        })
        .disposed(bag);
}

void accountBindReason(const rx::BehaviorRelay<std::string>& reason, const std::shared_ptr<ui::Label>& label,
                       rx::DisposeBag& bag) {
    std::weak_ptr<ui::Label> weak = label;
    reason.asObservable()
        .observeOn(rx::MainScheduler::instance())
        .subscribe([weak](const std::string& text) {
            if (auto shown = weak.lock()) shown->setText(text);
        })
        .disposed(bag);
}

void accountBindButton(const rx::Observable<bool>& active, const std::shared_ptr<ui::Button>& button, rx::DisposeBag& bag) {
    std::weak_ptr<ui::Button> weak = button;
    active.observeOn(rx::MainScheduler::instance())
        .subscribe([weak](const bool& on) {
            auto shown = weak.lock();
            if (!shown) return;
            shown->setEnabled(on);
            // The buttons have their own colours, so the half transparency is what makes the
            // disabled state visible.
            shown->setAlpha(on ? 1 : 0.5);
        })
        .disposed(bag);
}

// An outlined box with room at its ends, so a person sees where to type.
std::shared_ptr<ui::TextField> accountField(ui::Identifier::Set identifier, const std::string& placeholderKey) {
    auto field = std::make_shared<ui::TextField>();
    field->accessibilityIdentifier = std::move(identifier);
    field->setPlaceholder(localizedString(placeholderKey));
    field->layer().borderColor = ui::Color(143 / 255.0, 155 / 255.0, 179 / 255.0);
    field->layer().borderWidth = 1;
    field->layer().cornerRadius = 8;
    // Empty 12 point wide side views serve as the inner margins. Their mode has to be set to
    // always, since a text field does not show side views by default.
    field->leftView = std::make_shared<ui::View>(ui::Rect{0, 0, 12, 12});
    field->leftViewMode = ui::TextFieldViewMode::always;
    field->rightView = std::make_shared<ui::View>(ui::Rect{0, 0, 12, 12});
    field->rightViewMode = ui::TextFieldViewMode::always;
    return field;
}

std::shared_ptr<ui::Label> accountLabel(ui::Identifier::Set identifier) {
    auto label = std::make_shared<ui::Label>();
    // Zero means no line limit, so a long reason wraps; under the name field it pushes the mail
    // block down, as that block is chained below the label.
    label->numberOfLines = 0;
    label->font = latoFont(LatoFace::medium, 13);
    label->accessibilityIdentifier = std::move(identifier);
    return label;
}

} // namespace

// Delegate shared by both fields. It records which field is being edited for the tap handlers in
// bindInputs, and decides what the return key does.
class SettingsUserAccountController::FieldLink : public ui::TextFieldDelegate {
public:
    explicit FieldLink(SettingsUserAccountController& owner) : owner_(owner) {}
    void textFieldDidBeginEditing(ui::TextField& field) override {
        // The cast relies on the field being owned by a shared_ptr, as the ones from accountField
        // are.
        owner_.activeTextField = std::static_pointer_cast<ui::TextField>(field.shared_from_this());
    }
    bool textFieldShouldReturn(ui::TextField& field) override {
        auto name = owner_.userNameTextField.lock();
        auto mail = owner_.emailTextField.lock();
        // Return in the name field moves on to the mail field, and the keyboard stays open. Return
        // in the mail field, or in the name field when the mail field is gone, closes it.
        if (name.get() == &field && mail) mail->becomeFirstResponder();
        else field.resignFirstResponder();
        return true;
    }

private:
    // The screen owns this link.
    SettingsUserAccountController& owner_;
};

// activeTextField starts as a field that is on no screen, so the tap handlers can call
// resignFirstResponder on it without a null check even when nothing has been edited yet.
SettingsUserAccountController::SettingsUserAccountController()
    : BaseXIBController(ClassName("SettingsUserAccountController")),
      viewModel(std::make_shared<SettingsUserAccountViewModel>()),
      activeTextField(std::make_shared<ui::TextField>()) {}

SettingsUserAccountController::~SettingsUserAccountController() = default;

// Widths follow from the chained margins. On a 390 wide screen the name field gets 390 - 16 - 8 -
// 24 - 32 = 310, and the mail field copies that width. The two buttons share what is left of the
// bar: (390 - 16 - 18 - 16) / 2 = 170 each.
void SettingsUserAccountController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    const ui::Color ink(25 / 255.0, 28 / 255.0, 36 / 255.0);
    auto nameCaption = settingsFieldCaption("SettingsAccount.usernameCaption", "setting_username_placeholder");
    auto mailCaption = settingsFieldCaption("SettingsAccount.emailCaption", "setting_mail_placeholder");
    auto name = accountField("SettingsAccount.username", "setting_username_placeholder");
    name->textColor = ink;
    auto nameImage = std::make_shared<ui::ImageView>();
    nameImage->accessibilityIdentifier = "SettingsAccount.usernameStatus";
    auto nameReason = accountLabel("SettingsAccount.usernameReason");
    auto mail = accountField("SettingsAccount.email", "setting_mail_placeholder");
    mail->textColor = ink;
    auto mailImage = std::make_shared<ui::ImageView>();
    mailImage->accessibilityIdentifier = "SettingsAccount.emailStatus";
    auto mailReason = accountLabel("SettingsAccount.emailReason");
    auto bar = std::make_shared<ui::View>();
    bar->accessibilityIdentifier = "SettingsAccount.bar";
    bar->setBackgroundColor(ui::Color::white());
    auto cancel = std::make_shared<ui::Button>();
    cancel->accessibilityIdentifier = "SettingsAccount.cancel";
    cancel->setTitle(localizedString("cancel"));
    cancel->setTitleColor(assetColor("primary"));
    cancel->layer().borderColor = assetColor("primary");
    cancel->layer().borderWidth = 1;
    // Half of the button's height of 42, which makes the ends fully round; change both together,
    // for save as well.
    cancel->layer().cornerRadius = 21;
    auto save = std::make_shared<ui::Button>();
    save->accessibilityIdentifier = "SettingsAccount.save";
    save->setTitle(localizedString("save"));
    save->setBackgroundColor(assetColor("primary"));
    save->setTitleColor(assetColor("onPrimary"));
    save->layer().cornerRadius = 21;
    // The bar is added last, so it is drawn over the fields when the keyboard pushes it up, and
    // its white background covers what lies beneath.
    for (const auto& view :
         std::vector<ui::ViewPtr>{nameCaption, name, nameImage, nameReason, mailCaption, mail, mailImage, mailReason, bar})
        root->addSubview(view);
    bar->addSubview(cancel);
    bar->addSubview(save);
    // Without this, constraints made from each view's autoresizing mask would conflict with the
    // ones activated below. The root is left out, since its own frame is not set by these
    // constraints.
    for (const auto& view : std::vector<ui::ViewPtr>{nameCaption, name, nameImage, nameReason, mailCaption, mail, mailImage,
                                                     mailReason, bar, cancel, save})
        view->translatesAutoresizingMaskIntoConstraints = false;
    // Each field under its caption, with its status at the end and its reason
    // under it; the two buttons share the bar at the bottom, which the
    // keyboard pushes up.
    layout::activate({
        layout::safeEdgesTo(*nameCaption, *root, {24, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*nameCaption, *name, {}, layout::edges::sides),
        layout::below(*name, *nameCaption, 6),
        layout::edgesTo(*name, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::heightOf(*name, 44),
        layout::after(*nameImage, *name, 8),
        layout::edgesTo(*root, *nameImage, {0, 0, 0, -32}, layout::edges::trailing),
        layout::edgesTo(*nameImage, *name, {}, layout::edges::centerY),
        layout::sizeOf(*nameImage, 24, 24),
        layout::below(*nameReason, *name, 4),
        layout::edgesTo(*nameReason, *name, {}, layout::edges::leading),
        layout::edgesTo(*root, *nameReason, {0, 0, 0, -16}, layout::edges::trailing),
        layout::below(*mailCaption, *nameReason, 14),
        layout::edgesTo(*mailCaption, *name, {}, layout::edges::sides),
        layout::below(*mail, *mailCaption, 6),
        layout::edgesTo(*mail, *name, {}, layout::edges::leading),
        layout::widthAs(*mail, *name),
        layout::heightOf(*mail, 44),
        layout::edgesTo(*mailImage, *nameImage, {}, layout::edges::leading),
        layout::edgesTo(*mailImage, *mail, {}, layout::edges::centerY),
        layout::sizeOf(*mailImage, 24, 24),
        layout::below(*mailReason, *mail, 4),
        layout::edgesTo(*mailReason, *name, {}, layout::edges::leading),
        layout::edgesTo(*root, *mailReason, {0, 0, 0, -16}, layout::edges::trailing),
        layout::edgesTo(*bar, *root, {}, layout::edges::sides),
        layout::heightOf(*bar, 50),
        layout::edgesTo(*cancel, *bar, {4, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::heightOf(*cancel, 42),
        layout::after(*save, *cancel, 18),
        layout::edgesTo(*bar, *save, {0, 0, 0, -16}, layout::edges::trailing),
        layout::edgesTo(*save, *cancel, {}, layout::edges::top),
        layout::heightOf(*save, 42),
        layout::widthAs(*save, *cancel),
    });
    // Kept in a member because the keyboard callbacks change its constant. A larger constant means
    // a larger gap between the bar and the root's bottom edge, so the bar moves up.
    buttonViewConstraint = layout::equal(root->bottomAnchor(), bar->bottomAnchor(), bottomViewHeight);
    layout::activate({buttonViewConstraint});
    // These members are weak: the local pointers and the root's subview tree keep the views alive,
    // and after this method only the tree does.
    userNameTextField = name;
    userNameStatusImage = nameImage;
    userNameReasonLabel = nameReason;
    emailTextField = mail;
    emailStatusImage = mailImage;
    emailReasonLabel = mailReason;
    cancelButton = cancel;
    saveButton = save;
    setView(root);
}

void SettingsUserAccountController::viewDidLoad() {
    // Made here rather than in the constructor because the field pointers are empty until loadView
    // has run.
    fieldLink_ = std::make_shared<FieldLink>(*this);
    if (auto field = userNameTextField.lock()) field->delegate = fieldLink_;
    if (auto field = emailTextField.lock()) field->delegate = fieldLink_;
    BaseXIBController::viewDidLoad();
    setNavigationTitle(*this, localizedString("setting_account_nav_title"), "", std::nullopt, std::vector<ui::BarButtonItemPtr>{},
                       false);
    observeKeyboardNotifications();
}

void SettingsUserAccountController::bindOutputs() {
    auto name = userNameTextField.lock();
    auto mail = emailTextField.lock();
    auto nameImage = userNameStatusImage.lock();
    auto mailImage = emailStatusImage.lock();
    auto nameReason = userNameReasonLabel.lock();
    auto mailReason = emailReasonLabel.lock();
    auto save = saveButton.lock();
    auto cancel = cancelButton.lock();
    // All or nothing: if a single view is missing, no binding is made, so the form is never half
    // connected.
    if (!name || !mail || !nameImage || !mailImage || !nameReason || !mailReason || !save || !cancel) return;
    accountBindButton(viewModel->isSaveActive(), save, disposeBag);
    accountBindButton(viewModel->isCancelActive(), cancel, disposeBag);
    // Each bind helper adds its subscriptions to disposeBag, so a second call of this method would
    // bind everything twice.
    accountBindField(name, viewModel->userName(), disposeBag);
    accountBindField(mail, viewModel->mail(), disposeBag);
    accountBindStatus(viewModel->userStatus(), nameImage, disposeBag);
    accountBindStatus(viewModel->mailStatus(), mailImage, disposeBag);
    accountBindReason(viewModel->userReason(), nameReason, disposeBag);
    accountBindReason(viewModel->mailReason(), mailReason, disposeBag);
}

void SettingsUserAccountController::bindInputs() {
    auto save = saveButton.lock();
    auto cancel = cancelButton.lock();
    if (!save || !cancel) return;
    // The tap subscriptions go into the screen's own disposeBag and end with it. A strong pointer
    // captured here would make the screen keep itself alive.
    auto* screen = this;
    // The handler keeps its own copy of the relay, so it does not have to go through viewModel at
    // each tap.
    auto saveTapped = viewModel->saveButtonTapped();
    ui::reactive::tap(save)
        .subscribe([screen, saveTapped](const rx::Void&) {
            // Editing ends and the keyboard closes before the model hears of the tap; keep this
            // order in both handlers.
            screen->activeTextField->resignFirstResponder();
            saveTapped.accept(rx::Void{});
        })
        .disposed(disposeBag);
    auto cancelTapped = viewModel->cancelButtonTapped();
    ui::reactive::tap(cancel)
        .subscribe([screen, cancelTapped](const rx::Void&) {
            screen->activeTextField->resignFirstResponder();
            cancelTapped.accept(rx::Void{});
        })
        .disposed(disposeBag);
}

void SettingsUserAccountController::keyboardWillShow(ui::Rect frame, double duration) {
    // The constraint exists only after loadView, so an earlier keyboard event changes nothing.
    if (!buttonViewConstraint) return;
    // The keyboard's height includes the bottom safe area, so that part is taken off. With a
    // height of 336 and an inset of 34, the bar rises 302 above its resting place. The constant is
    // set, not added to, so a second event with another height does not pile up.
    buttonViewConstraint->setConstant(frame.size.height + bottomViewHeight - view()->safeAreaInsets().bottom);
    std::weak_ptr<ui::View> weak = view();
    // Changing the constant only takes effect at the next layout pass; forcing that pass inside
    // the animation makes the bar move along with the keyboard instead of jumping.
    ui::View::animate(duration, [weak] {
        if (auto shown = weak.lock()) shown->layoutIfNeeded();
    });
}

void SettingsUserAccountController::keyboardWillHide(double duration) {
    if (!buttonViewConstraint) return;
    // Returns to the same value loadView used, whatever height the keyboard had.
    buttonViewConstraint->setConstant(bottomViewHeight);
    std::weak_ptr<ui::View> weak = view();
    ui::View::animate(duration, [weak] {
        if (auto shown = weak.lock()) shown->layoutIfNeeded();
    });
}

} // namespace drovo
