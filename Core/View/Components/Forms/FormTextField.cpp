/*
 * Wraps an inner text field and turns its editing events into a status, which colours the strip,
 * the text and the cursor. The inner field reports to the control by two ways, its delegate and
 * its actions, and both run through one link object that the control owns and the callbacks hold
 * weakly. Validity decides the status: an invalid field stays in error whether or not it is being
 * edited. The password and error buttons are made on demand and share the inner field's single
 * right view. The binders at the end expose the setters to reactive code.
 */
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/UI/ControlProperty.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

// The inner field's delegate: lives and dies with the control, so the inner
// field (held elsewhere too) never calls a control that is gone.
struct FormTextField::FieldLink : ui::TextFieldDelegate {
    // The plain reference is sound because the control owns the link; callbacks lock a weak
    // pointer to the link before they use it.
    explicit FieldLink(FormTextField& owner) : owner(owner) {}
    FormTextField& owner;
    void textFieldDidBeginEditing(ui::TextField&) override {
        // Focus does not clear an error: with validity false the strip stays red while the person
        // types, until setIsValid(true).
        owner.setStatus(owner.isValid() ? FormTextFieldStatus::editing : FormTextFieldStatus::error);
    }
    void textFieldDidEndEditing(ui::TextField&) override {
        owner.setStatus(owner.isValid() ? FormTextFieldStatus::normal : FormTextFieldStatus::error);
    }
    bool textFieldShouldReturn(ui::TextField&) override { return true; }
};

ui::Color FormTextField::color(FormTextFieldStatus status) {
    switch (status) {
    case FormTextFieldStatus::normal: return assetColor("iceBlueTwo");
    case FormTextFieldStatus::editing: return assetColor("azul");
    case FormTextFieldStatus::error: return {249 / 255.0, 87 / 255.0, 70 / 255.0};
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

FormTextField::FormTextField(ui::Rect frame) : ui::Control(frame) { setUpField(); }
FormTextField::FormTextField(ui::FromNib nib, ui::Rect frame) : ui::Control(nib, frame) { setUpField(); }

// The inner field can outlive the control, so the actions registered on it are taken off here.
FormTextField::~FormTextField() {
    if (auto field = textfield.lock())
        for (auto token : fieldActions_) field->removeAction(token);
}

void FormTextField::setUpField() {
    // Must come before the layout is loaded: the layout's tap gesture copies a weak pointer to the
    // link, and an empty one would make the tap do nothing.
    link_ = std::make_shared<FieldLink>(*this);
    // Subclasses share this layout.
    loadXIBContent(*this, std::string("FormTextField"));
    auto field = textfield.lock();
    if (!field) return;
    std::weak_ptr<FieldLink> weakLink = link_;
    fieldActions_.push_back(field->addAction(ui::editingChanged, [weakLink](ui::Control&) {
        if (auto link = weakLink.lock()) link->owner.valueChanged();
    }));
    // Return reaches the relay through this action, not through the delegate, so replacing the
    // delegate leaves it registered.
    fieldActions_.push_back(field->addAction(ui::editingDidEndOnExit, [weakLink](ui::Control&) {
        if (auto link = weakLink.lock()) link->owner.editingDidEndRelay.accept({});
    }));
    field->delegate = link_;
}

void FormTextField::setSecureField(bool on) {
    secureField_ = on;
    if (on) setUpSecureEntry();
}

void FormTextField::setShowsError(bool on) {
    showsError_ = on;
    if (on) setUpErrorButton();
}

// The string is kept even without an inner field, so the getter still returns it.
void FormTextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    auto field = textfield.lock();
    if (!field) return;
    ui::TextAttributes attributes;
    attributes.foregroundColor = ui::Color(143 / 255.0, 155 / 255.0, 179 / 255.0);
    field->setAttributedPlaceholder(ui::AttributedString(placeholder_, attributes));
}

// None means there is no inner field; an empty field gives an empty string.
std::optional<std::string> FormTextField::text() const {
    auto field = textfield.lock();
    return field ? std::optional<std::string>(field->text()) : std::nullopt;
}

void FormTextField::setText(std::optional<std::string> text) {
    if (auto field = textfield.lock()) field->setText(std::move(text));
}

// The status is stored and the strip coloured even when the inner field is missing. Overrides
// should call this first and then adjust the colours, as those set here would replace theirs.
void FormTextField::setStatus(FormTextFieldStatus status) {
    status_ = status;
    if (auto strip = indicator.lock()) strip->setBackgroundColor(color(status));
    auto field = textfield.lock();
    if (!field) return;
    switch (status) {
    case FormTextFieldStatus::editing:
        field->textColor = ui::Color::black();
        field->setTintColor(assetColor("azul"));
        break;
    case FormTextFieldStatus::error:
        field->textColor = color(FormTextFieldStatus::error);
        field->setTintColor(color(FormTextFieldStatus::error));
        break;
    case FormTextFieldStatus::normal: break; // text and cursor keep the previous state's colours
    }
}

// Calls the virtual status setter, then settles the error button. Invalid with a message gives
// hidden = false || false, so it shows; invalid without one gives false || true, so it hides. An
// empty string still counts as a message.
void FormTextField::setIsValid(bool valid) {
    valid_ = valid;
    auto field = textfield.lock();
    if (!valid) setStatus(FormTextFieldStatus::error);
    else setStatus(field && field->isEditing() ? FormTextFieldStatus::editing : FormTextFieldStatus::normal);
    // May create the button before setUpErrorButton has installed it; the same object is used
    // later, so its hidden state carries over.
    errorButton()->setHidden(valid || !errorMessage_);
}

void FormTextField::setErrorMessage(std::optional<std::string> message) { errorMessage_ = std::move(message); }

std::shared_ptr<ui::Button> FormTextField::passwordButton() {
    if (!passwordButton_) passwordButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    return passwordButton_;
}

std::shared_ptr<ui::Button> FormTextField::errorButton() {
    if (!errorButton_) errorButton_ = std::make_shared<ui::Button>(ui::ButtonType::custom);
    return errorButton_;
}

void FormTextField::setFieldTintColor(std::optional<ui::Color> color) {
    if (auto field = textfield.lock()) field->setTintColor(std::move(color));
}
void FormTextField::setFieldInputView(ui::ViewPtr view) {
    if (auto field = textfield.lock()) field->inputView = std::move(view);
}
void FormTextField::setFieldInputAccessoryView(ui::ViewPtr view) {
    if (auto field = textfield.lock()) field->inputAccessoryView = std::move(view);
}
// Once replaced, the link no longer hears editing begin and end, so the status stops following
// focus by itself.
void FormTextField::setFieldDelegate(const std::shared_ptr<ui::TextFieldDelegate>& delegate) {
    if (auto field = textfield.lock()) field->delegate = delegate;
}

// Observers listen to the control, not to the inner field, so the event has to be sent again from
// here; textProperty depends on it.
void FormTextField::valueChanged() {
    auto field = textfield.lock();
    if (!field) return;
    field->setText(field->text());
    sendActions(ui::editingChanged);
}

// Takes over the right view, so when both set-ups run, the later one's button is the one in place.
void FormTextField::setUpSecureEntry() {
    auto field = textfield.lock();
    if (!field) return;
    field->textContentType = "newPassword";
    field->isSecureTextEntry = true;
    auto button = passwordButton();
    button->setFrame({0, 0, 23, 19});
    button->setImage(ui::Image::named("password_icon"), ui::controlStateNormal);
    button->setImage(ui::Image::named("password_visible_icon"), ui::controlStateSelected);
    std::weak_ptr<FieldLink> weakLink = link_;
    // The button is reused on a second call. With the action added twice, one tap would toggle
    // twice and leave the text as hidden as before.
    button->removeAllActions();
    button->addAction(ui::touchUpInside, [weakLink](ui::Control&) {
        if (auto link = weakLink.lock()) link->owner.togglePassword();
    });
    field->rightView = button;
    field->rightViewMode = ui::TextFieldViewMode::always;
}

void FormTextField::setUpErrorButton() {
    auto field = textfield.lock();
    if (!field) return;
    auto button = errorButton();
    button->setFrame({0, 0, 23, 19});
    button->setImage(ui::Image::named("textfield.error_info.icon"), ui::controlStateNormal);
    std::weak_ptr<FieldLink> weakLink = link_;
    // Keeps a repeated set-up from showing the toast twice for one tap.
    button->removeAllActions();
    button->addAction(ui::touchUpInside, [weakLink](ui::Control&) {
        if (auto link = weakLink.lock()) link->owner.showErrorMessage();
    });
    field->rightView = button;
    field->rightViewMode = ui::TextFieldViewMode::always;
}

// Flips two flags that start opposite: secure with the button unselected becomes readable with the
// button selected. Change both together or the icon will contradict the text.
void FormTextField::togglePassword() {
    auto field = textfield.lock();
    if (!field) return;
    field->isSecureTextEntry = !field->isSecureTextEntry;
    passwordButton()->setSelected(!passwordButton()->isSelected());
}

void FormTextField::showErrorMessage() {
    if (errorMessage_) ToastPresenter::shared()->show(*errorMessage_, ToastStyle::error);
}

void FormTextField::viewTapped() {
    if (auto field = textfield.lock()) field->becomeFirstResponder();
}

bool FormTextField::becomeFirstResponder() {
    auto field = textfield.lock();
    return field && field->becomeFirstResponder();
}

// Without an inner field there is no focus to give up, so this reports success, while
// becomeFirstResponder reports failure.
bool FormTextField::resignFirstResponder() {
    auto field = textfield.lock();
    return !field || field->resignFirstResponder();
}

// The 28-point height is 26 for the text plus 2 for the strip, which starts at y 26;
// intrinsicContentSize gives the same 28.
void FormTextField::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<FormTextField>("FormTextField", [](FormTextField& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 28});
        auto field = std::make_shared<ui::TextField>(ui::fromNib, ui::Rect{0, 0, 320, 26});
        field->font = ui::Font::system(16);
        field->textColor = ui::Color::black();
        auto strip = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 26, 320, 2});
        // The text and its line follow the width the form gives the field.
        field->autoresizingMask = ui::flexibleWidth | ui::flexibleBottomMargin;
        strip->autoresizingMask = ui::flexibleWidth | ui::flexibleTopMargin;
        root->addSubview(field);
        root->addSubview(strip);
        // The tap on the control starts editing.
        std::weak_ptr<FieldLink> weakLink = owner.link_;
        root->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weakLink](ui::GestureRecognizer&) {
            if (auto link = weakLink.lock()) link->owner.viewTapped();
        }));
        // The outlets are weak; the root view owns both subviews and keeps them alive.
        owner.textfield = field;
        owner.indicator = strip;
        return root;
    });
}

rx::Binder<FormTextField::FormTextFieldStatus> statusBinder(const std::shared_ptr<FormTextField>& field) {
    return {field, [](FormTextField& f, const FormTextField::FormTextFieldStatus& s) { f.setStatus(s); }};
}

rx::Binder<bool> isValidBinder(const std::shared_ptr<FormTextField>& field) {
    return {field, [](FormTextField& f, const bool& valid) { f.setIsValid(valid); }};
}

// The order matters because setIsValid reads the stored message. Reversed, a first failure with a
// message would be judged against the old, absent one and leave the button hidden.
rx::Binder<std::pair<bool, std::optional<std::string>>> validationBinder(const std::shared_ptr<FormTextField>& field) {
    return {field, [](FormTextField& f, const std::pair<bool, std::optional<std::string>>& v) {
                f.setErrorMessage(v.second);
                f.setIsValid(v.first);
            }};
}

rx::Binder<std::string> placeholderBinder(const std::shared_ptr<FormTextField>& field) {
    return {field, [](FormTextField& f, const std::string& p) { f.setPlaceholder(p); }};
}

// Value changed is included because the picker subclass reports a picked row with that event
// alone. The comparison keeps text that came from the field from being written straight back; none
// and an empty string count as different.
ui::reactive::ControlProperty<std::optional<std::string>> textProperty(const std::shared_ptr<FormTextField>& field) {
    return ui::reactive::controlProperty<std::optional<std::string>, FormTextField>(
        field, ui::allEditingEvents | ui::valueChanged, [](FormTextField& f) { return f.text(); },
        [](FormTextField& f, const std::optional<std::string>& t) {
            if (f.text() != t) f.setText(t);
        });
}

} // namespace drovo
