/*
 * Builds the registration form, ties its controls to the view model and keeps the field being
 * edited clear of the keyboard. `loadView` creates the controls and stores weak references; the
 * later methods lock those, so they depend on it having run. Typed text, picked rows and the
 * consent flag go into the view model's input relays, while its outputs fill the pickers, mark the
 * fields and enable the button. The privacy notice takes its own path, from the text view through
 * a small delegate back to the controller. Subscriptions sit in `disposeBag`.
 */
#include "Core/Scenes/OnBoarding/Register/RegisterController.hpp"

#include <algorithm>

#include "Core/Helper/ToastPresenter.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingFormLayout.hpp"
#include "Core/Scenes/OnBoarding/Register/RegisterViewModel.hpp"
#include "Core/View/Components/Buttons/AzulButton.hpp"
#include "Core/View/Components/Forms/FormPickerTextField.hpp"
#include "Core/View/Components/Forms/FormRoundCheckBox.hpp"
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/BrandGradient.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/ViewControllers/Base/KeyboardInsets.hpp"
#include "Core/ViewControllers/ViewControllerHelpers.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ControlProperty.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PickerItemTitles.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"

namespace drovo {

namespace {

using RegisterScreenText = std::optional<std::string>;

// Works for plain and picker fields alike, as both have the inner `textfield`. The inner
// identifier is derived from the outer one, "Register.mail" giving "Register.mail.field", and
// keeps the caller's source location instead of this helper's.
template <class Field>
std::shared_ptr<Field> makeRegisterField(ui::Identifier::Set identifier, const std::string& placeholderKey) {
    auto field = std::make_shared<Field>(ui::Rect{0, 0, 320, 28});
    field->accessibilityIdentifier = identifier;
    field->setPlaceholder(localizedString(placeholderKey));
    if (auto inner = field->textfield.lock())
        inner->accessibilityIdentifier = ui::Identifier::Set(identifier.text + ".field", identifier.where);
    return field;
}

// The relay is captured by value, so the subscription depends on neither the controller nor the
// view model object. Without an inner text field nothing is bound, and the relay keeps what it
// holds.
void bindRegisterFieldText(const std::shared_ptr<FormTextField>& field, const rx::BehaviorRelay<RegisterScreenText>& relay,
                           rx::DisposeBag& bag) {
    auto inner = field->textfield.lock();
    if (!inner) return;
    ui::reactive::text(inner).subscribe([relay](const RegisterScreenText& text) { relay.accept(text); }).disposed(bag);
}

// Picking a row writes its title into the field and sends value changed.
void bindRegisterPickerText(const std::shared_ptr<FormPickerTextField>& field, const rx::BehaviorRelay<RegisterScreenText>& relay,
                            rx::DisposeBag& bag) {
    textProperty(field).subscribe([relay](const RegisterScreenText& text) { relay.accept(text); }).disposed(bag);
}

// Turns the optional rows into plain titles for the picker. A missing value becomes an empty title
// instead of being skipped, so row numbers still match the source: three values with the second
// missing give three titles, the middle one blank.
void bindRegisterRows(const rx::Observable<RegisterViewModelOutputs::Rows>& rows,
                      const std::shared_ptr<FormPickerTextField>& field, rx::DisposeBag& bag) {
    auto titles = rows.map([](const RegisterViewModelOutputs::Rows& values) {
        std::vector<std::string> out;
        out.reserve(values.size());
        for (const auto& value : values) out.push_back(value.value_or(""));
        return out;
    });
    ui::reactive::itemTitles(titles, field->picker()).disposed(bag);
}

// For the fields whose output is a plain yes or no; the e-mail and username use `validationBinder`
// instead, because their status can carry a reason.
void bindRegisterFlag(const rx::Observable<bool>& state, const std::shared_ptr<FormTextField>& field, rx::DisposeBag& bag) {
    state.bind(isValidBinder(field)).disposed(bag);
}

// Moves the focus on when `from` reports the end of its editing. The next field is held weakly, so
// the first does not keep it alive, and if it is gone the focus is left alone.
void registerFocusNext(const std::shared_ptr<FormTextField>& from, const std::shared_ptr<FormTextField>& to,
                       rx::DisposeBag& bag) {
    std::weak_ptr<FormTextField> weak = to;
    from->editingDidEndObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto next = weak.lock()) next->becomeFirstResponder();
        })
        .disposed(bag);
}

void registerOpenPrivacyPage(ui::ViewController& screen, const std::string& address) {
    openWebPage(screen, address, std::string("Privacy Policy"));
}

} // namespace

// Passes link taps from the privacy text to the controller. The back pointer does not own: it is
// cleared when the controller is destroyed, and a call after that answers false without touching
// the controller.
struct RegisterController::PrivacyDelegate : ui::TextViewDelegate {
    explicit PrivacyDelegate(RegisterController& owner) : owner(&owner) {}
    bool shouldInteractWithURL(ui::TextView&, const std::string& url) override {
        return owner ? owner->shouldInteractWithPrivacyLink(url) : false;
    }
    RegisterController* owner;
};

// The delegate receives `*this` while the controller is still being constructed, which works
// because it stores the address and calls nothing yet.
RegisterController::RegisterController(std::shared_ptr<RegisterViewModel> model)
    : viewModel(std::move(model)), privacyDelegate_(std::make_shared<PrivacyDelegate>(*this)) {}

// The text view or another holder may keep the delegate longer than the controller, so the back
// pointer has to be cleared here.
RegisterController::~RegisterController() { privacyDelegate_->owner = nullptr; }

// The gradient goes in before the scroll view and so lies behind it. The members assigned at the
// end are weak: the locals hold the views during assembly, and after that the tree under `root`
// has to.
void RegisterController::loadView() {
    auto root = std::make_shared<ui::View>();
    auto gradient = std::make_shared<GradientView>();
    gradient->accessibilityIdentifier = "Register.gradient";
    applyBrandGradient(*gradient);
    root->setBackgroundColor(gradient->secondColor);
    layout::fill(gradient, *root);
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = "Register.scroll";
    layout::fill(scroll, *root);
    auto card = std::make_shared<ui::View>();
    card->accessibilityIdentifier = "Register.card";
    card->setBackgroundColor(ui::Color::white());
    scroll->addSubview(card);
    auto mail = makeRegisterField<FormTextField>("Register.mail", "register_mail_placeholder");
    auto name = makeRegisterField<FormTextField>("Register.username", "register_username_placeholder");
    auto secret = makeRegisterField<FormTextField>("Register.password", "register_password_placeholder");
    auto again = makeRegisterField<FormTextField>("Register.confirmPassword", "register_confirm_password_placeholder");
    // Both password fields hide their text, the repeated one included.
    secret->setSecureField(true);
    again->setSecureField(true);
    // The two fields checked on the server carry the error button that shows
    // why they are refused ("username_not_valid", "email_not_available", ...).
    mail->setShowsError(true);
    name->setShowsError(true);
    mail->errorButton()->accessibilityIdentifier = "Register.mail.error";
    name->errorButton()->accessibilityIdentifier = "Register.username.error";
    if (auto inner = mail->textfield.lock()) inner->keyboardType = ui::KeyboardType::emailAddress;
    auto year = makeRegisterField<FormPickerTextField>("Register.year", "register_year_placeholder");
    auto province = makeRegisterField<FormPickerTextField>("Register.province", "register_province_placeholder");
    auto team = makeRegisterField<FormPickerTextField>("Register.team", "register_team_placeholder");
    auto consent = std::make_shared<FormRoundCheckBox>(ui::Rect{0, 0, 20, 20});
    consent->accessibilityIdentifier = "Register.consent";
    // Consent to marketing is given, never assumed.
    consent->setChecked(false);
    // The check box keeps its size at the row's start, its caption beside it.
    auto consentRow = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 36});
    // The 20-point box is centred in the 36-point row, with 8 above and 8 below. The caption
    // starts at 30, a gap of 10 after the box, and its 290 points fill the 320-point row.
    consent->setFrame({0, 8, 20, 20});
    consentRow->addSubview(consent);
    auto consentCaption = std::make_shared<ui::Label>(ui::Rect{30, 0, 290, 36});
    consentCaption->accessibilityIdentifier = "Register.consent.caption";
    consentCaption->setText(localizedString("register_consent_label"));
    consentCaption->font = latoFont(LatoFace::semiBold, 13);
    consentCaption->textColor = ui::Color(0.4, 0.4392156862745098, 0.5019607843137255, 1);
    consentCaption->numberOfLines = 2;
    // The row is stretched to the width of the form's column, and the caption takes up the
    // difference while its start stays at 30. In a row 400 wide it grows from 290 to 370.
    consentCaption->autoresizingMask = ui::flexibleWidth;
    consentRow->addSubview(consentCaption);
    // A tap on the caption ticks the box, as one on the box does.
    std::weak_ptr<FormRoundCheckBox> weakConsent = consent;
    // Without interaction enabled, the label would pass no touches to the recognizer.
    consentCaption->setUserInteractionEnabled(true);
    consentCaption->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weakConsent](ui::GestureRecognizer&) {
        // The box is sent the touch event instead of a new checked state, so the handling of its
        // own tap runs here too. The weak reference keeps the recognizer from owning the box.
        if (auto box = weakConsent.lock()) box->sendActions(ui::touchUpInside);
    }));
    auto privacy = std::make_shared<ui::TextView>();
    privacy->accessibilityIdentifier = "Register.privacy";
    // The text is for reading and for following its link, so typing into it is turned off.
    privacy->isEditable = false;
    privacy->setBackgroundColor(ui::Color::clear());
    auto button = std::make_shared<AzulButton>();
    button->accessibilityIdentifier = "Register.register";
    button->setTitle(localizedString("register_button"));
    // Controls and heights pair by position, so adding, removing or moving a control means
    // changing both lists. The seven fields take 28 each, the consent row 36, the notice 60 and
    // the button 48, which makes 340 before spacing. The smaller backdrop share leaves room for
    // this longer form: on an 800-point screen the card starts at 113.6 instead of the default
    // 284.
    placeOnboardingForm(*scroll, *card, {mail, name, secret, again, year, province, team, consentRow, privacy, button},
                        {28, 28, 28, 28, 28, 28, 28, 36, 60, 48}, 0.142);
    gradientView = gradient;
    scrollView = scroll;
    registerView = card;
    mailTextField = mail;
    usernameTextField = name;
    passwordTextField = secret;
    confirmPasswordTextField = again;
    birthYeartextField = year;
    provinceTextField = province;
    teamTextField = team;
    consentButton = consent;
    privacyTextView = privacy;
    registerButton = button;
    setView(root);
}

void RegisterController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    observeKeyboardNotifications();
    if (auto card = registerView.lock()) {
        // Rounding is limited to the top corners, because the bottom edge of the card is not meant
        // to show.
        card->layer().cornerRadius = 20;
        card->layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
    }
    // Needs the text view that `loadView` stored; called earlier, it would find none and return.
    setUpPrivacyNotice();
}

void RegisterController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Shown on each appearance and not once at loading, since another screen of the same stack may
    // have hidden the bar in between.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
}

// Styles the whole notice first, then lays the link over a fixed range of the localized text. The
// range is a position and a length, not a search for words, so a change of the wording has to keep
// `privacyLinkOffset` and `privacyLinkLength` in step.
void RegisterController::setUpPrivacyNotice() {
    auto text = privacyTextView.lock();
    if (!text) return;
    ui::TextAttributes base;
    base.font = latoFont(LatoFace::semiBold, 14);
    base.foregroundColor = ui::Color(0.4, 0.4392156862745098, 0.5019607843137255, 1);
    ui::AttributedString notice(localizedString("register_privacy_consent"), base);
    // A text too short for the link shows without it.
    if (fnd::utf16Length(notice.string) >= privacyLinkOffset + privacyLinkLength) {
        // The constants count UTF-16 units while the string is stored as UTF-8, so both ends are
        // converted. An "è" before the link is one unit but two bytes: with one such letter and
        // otherwise plain ASCII ahead of it, unit 10 is byte 11.
        auto start = fnd::utf8Offset(notice.string, privacyLinkOffset);
        auto end = fnd::utf8Offset(notice.string, privacyLinkOffset + privacyLinkLength);
        // An end that has no byte position, such as one inside a surrogate pair, leaves the notice
        // without a link.
        if (start && end)
            notice.setAttributes(*start, *end - *start, [](ui::TextAttributes& a) { a.link = std::string(privacyLink); });
    }
    text->setAttributedText(notice);
    text->textDelegate = privacyDelegate_;
}

// The tapped URL is ignored; the page to open comes from the configuration. The answer is false in
// both cases, so the text view does not follow the link itself. Without a configured address, a
// tap has no effect.
bool RegisterController::shouldInteractWithPrivacyLink(const std::string&) {
    auto address = ConfigurationValues::shared().value(ConfigurationKey::privacy);
    if (address) registerOpenPrivacyPage(*this, *address);
    return false;
}

// Connects the view model's outputs to the controls. The picker rows are bound ahead of the status
// marks, and the button and the error toast come last.
void RegisterController::bindOutputs() {
    auto mail = mailTextField.lock();
    auto name = usernameTextField.lock();
    auto secret = passwordTextField.lock();
    auto again = confirmPasswordTextField.lock();
    auto year = birthYeartextField.lock();
    auto province = provinceTextField.lock();
    auto team = teamTextField.lock();
    auto button = registerButton.lock();
    // One missing control stops the whole binding, so a half-connected form does not appear.
    if (!mail || !name || !secret || !again || !year || !province || !team || !button) return;
    const auto& outputs = viewModel->outputs();
    bindRegisterRows(outputs.years(), year, disposeBag);
    bindRegisterRows(outputs.provinces(), province, disposeBag);
    bindRegisterRows(outputs.teams(), team, disposeBag);
    // These two statuses can bring the reason for a refusal, which the error buttons set up in
    // `loadView` present.
    outputs.usernameStatus().bind(validationBinder(name)).disposed(disposeBag);
    outputs.mailStatus().bind(validationBinder(mail)).disposed(disposeBag);
    bindRegisterFlag(outputs.passwordStatus(), secret, disposeBag);
    bindRegisterFlag(outputs.confirmPasswordStatus(), again, disposeBag);
    bindRegisterFlag(outputs.yearStatus(), year, disposeBag);
    bindRegisterFlag(outputs.provinceStatus(), province, disposeBag);
    bindRegisterFlag(outputs.teamStatus(), team, disposeBag);
    std::weak_ptr<AzulButton> weakButton = button;
    outputs.isSignupEnabled()
        .subscribe([weakButton](const bool& enabled) {
            if (auto shown = weakButton.lock()) shown->setEnabled(enabled);
        })
        .disposed(disposeBag);
    // Held weakly so the subscription does not keep the screen's view alive.
    std::weak_ptr<ui::View> weakView = view();
    // Errors arrive on the main queue.
    viewModel->error()
        .subscribe([weakView](const fnd::Error& error) {
            ToastPresenter::shared()->showOn(errorToastText(error), ToastStyle::legacyError, weakView.lock());
        })
        .disposed(disposeBag);
}

// Sends what the user enters to the view model. The controls are required together, now with the
// consent box, which `bindOutputs` does without.
void RegisterController::bindInputs() {
    auto mail = mailTextField.lock();
    auto name = usernameTextField.lock();
    auto secret = passwordTextField.lock();
    auto again = confirmPasswordTextField.lock();
    auto year = birthYeartextField.lock();
    auto province = provinceTextField.lock();
    auto team = teamTextField.lock();
    auto consent = consentButton.lock();
    auto button = registerButton.lock();
    if (!mail || !name || !secret || !again || !year || !province || !team || !consent || !button) return;
    const auto& inputs = viewModel->inputs();
    bindRegisterFieldText(mail, inputs.mail(), disposeBag);
    bindRegisterFieldText(name, inputs.username(), disposeBag);
    bindRegisterFieldText(secret, inputs.password(), disposeBag);
    bindRegisterFieldText(again, inputs.confirmPassword(), disposeBag);
    // Pickers go through `textProperty` instead of the inner field's text, because a picked row is
    // written by code and not typed.
    bindRegisterPickerText(year, inputs.year(), disposeBag);
    bindRegisterPickerText(province, inputs.province(), disposeBag);
    bindRegisterPickerText(team, inputs.team(), disposeBag);
    auto consentRelay = inputs.consent();
    isCheckedProperty(consent)
        .subscribe([consentRelay](const bool& checked) { consentRelay.accept(checked); })
        .disposed(disposeBag);
    // The chain runs from e-mail to username, password and repeated password, and stops there: the
    // pickers are not opened automatically.
    registerFocusNext(mail, name, disposeBag);
    registerFocusNext(name, secret, disposeBag);
    registerFocusNext(secret, again, disposeBag);
    auto saveTapped = viewModel->saveTapped();
    // A plain pointer, so the controller is not kept alive by a subscription it holds itself. It
    // must not outlast the controller, which is why the subscription goes into `disposeBag`.
    auto* screen = this;
    ui::reactive::tap(std::static_pointer_cast<ui::Button>(button))
        .subscribe([screen, saveTapped](const rx::Void&) {
            // Editing is ended before the tap is forwarded, so a value a field reports on losing
            // focus reaches its relay before the view model acts.
            screen->endEditing();
            saveTapped.accept(rx::Void{});
        })
        .disposed(disposeBag);
}

// Makes room for the keyboard, then scrolls just far enough to uncover the field that has the
// focus.
void RegisterController::keyboardWillShow(ui::Rect frame, double duration) {
    // The inset is handed over first, so the scroll limit read further down is taken after it.
    followKeyboardInsets(scrollView, frame.size.height, duration);
    // The field being filled (a picker's too, which stands taller than the
    // keys) moves clear of the panel that opened for it.
    auto scroll = scrollView.lock();
    auto editing = ui::View::currentFirstResponder();
    // The focus may be nowhere, or in a view outside this form; then the inset alone changes.
    if (!scroll || !editing || !editing->isDescendant(scroll.get())) return;
    // Both edges are expressed in the scroll view's coordinates, so their difference is the
    // distance to scroll. The field's lower edge gets 8 points added as a gap above the panel.
    const double panelTop = scroll->convertFromWindow({0, frame.minY()}).y;
    const double bottom = editing->convert(ui::Point{0, editing->bounds().height()}, scroll.get()).y + 8;
    // A field that already ends above the panel stays where it is, which also keeps the form from
    // scrolling backwards.
    if (bottom <= panelTop) return;
    auto offset = scroll->contentOffset();
    // With the offset at 40, the field's edge at 620 and the panel at 500, the target is 40 + 620
    // - 500 = 160. If the limit is 130, the form stops at 130 and does not run past the end of its
    // content.
    offset.y = std::min(offset.y + bottom - panelTop, scroll->maximumContentOffset().y);
    scroll->setContentOffset(offset, false);
}

// Passes a height of 0 to withdraw the inset. The offset set while the keyboard was up is not put
// back here.
void RegisterController::keyboardWillHide(double duration) { followKeyboardInsets(scrollView, 0, duration); }

} // namespace drovo
