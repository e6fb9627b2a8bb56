/*
 * Lays out the login form and connects it to the view model, holding no login logic of its own.
 * Typed text flows into the model's username and password relays, and button taps and finished
 * editing become signals on its tap relays. Back from the model come a valid flag for each field
 * and the errors, which are shown as toasts. The binding methods use the weak view references that
 * loadView fills, so the view must be loaded before them. Subscriptions made here end with
 * disposeBag.
 */
#include "Core/Scenes/OnBoarding/Login/LoginController.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingFormLayout.hpp"
#include "Core/View/Components/Buttons/Button.hpp"
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/BrandGradient.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/ViewControllers/Base/KeyboardInsets.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

// Builds a form field whose outer view and inner text field can be told apart by identifier:
// "Login.username" gives "Login.username.field" for the inner one, with the same location.
std::shared_ptr<FormTextField> makeLoginField(ui::Identifier::Set identifier, const std::string& placeholderKey) {
    auto field = std::make_shared<FormTextField>(ui::Rect{0, 0, 320, 28});
    field->accessibilityIdentifier = identifier;
    field->setPlaceholder(localizedString(placeholderKey));
    if (auto inner = field->textfield.lock())
        inner->accessibilityIdentifier = ui::Identifier::Set(identifier.text + ".field", identifier.where);
    return field;
}

// Sends each text the inner field reports to the relay, nil included. Without an inner field
// nothing is bound and the relay keeps its value.
void bindLoginFieldText(const std::shared_ptr<FormTextField>& field, const rx::BehaviorRelay<std::optional<std::string>>& relay,
                        rx::DisposeBag& bag) {
    auto inner = field->textfield.lock();
    if (!inner) return;
    ui::reactive::text(inner).subscribe([relay](const std::optional<std::string>& text) { relay.accept(text); }).disposed(bag);
}

// Shows the model's flag on the field. The weak capture keeps the subscription from extending the
// field's life.
void bindLoginFieldState(const rx::Observable<bool>& state, const std::shared_ptr<FormTextField>& field, rx::DisposeBag& bag) {
    std::weak_ptr<FormTextField> weak = field;
    state
        .subscribe([weak](const bool& valid) {
            if (auto shown = weak.lock()) shown->setIsValid(valid);
        })
        .disposed(bag);
}

} // namespace

// The bindings use the model without testing it, so it must not be null.
LoginController::LoginController(std::shared_ptr<LoginViewModel> model) : viewModel(std::move(model)) {}

LoginController::~LoginController() = default;

// Views are added from back to front: the gradient first, then the scroll view over it with the
// card inside. The members are weak, so the tree handed to setView is what keeps the controls
// alive.
void LoginController::loadView() {
    auto root = std::make_shared<ui::View>();
    auto gradient = std::make_shared<GradientView>();
    gradient->accessibilityIdentifier = "Login.gradient";
    applyBrandGradient(*gradient);
    // The gradient has to receive its brand colours before this line, since the root takes its
    // background from one of them.
    root->setBackgroundColor(gradient->secondColor);
    layout::fill(gradient, *root);
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = "Login.scroll";
    layout::fill(scroll, *root);
    auto card = std::make_shared<ui::View>();
    card->accessibilityIdentifier = "Login.card";
    card->setBackgroundColor(ui::Color::white());
    scroll->addSubview(card);
    auto name = makeLoginField("Login.username", "login_username_placeholder");
    auto secret = makeLoginField("Login.password", "login_password_placeholder");
    secret->setSecureField(true);
    auto login = std::make_shared<Button>(ButtonStyle::primaryLarge(), ui::Rect{});
    login->accessibilityIdentifier = "Login.login";
    login->setTitle(localizedString("login_button"));
    auto recover = std::make_shared<ui::Button>();
    recover->accessibilityIdentifier = "Login.recover";
    recover->setTitle(localizedString("login_recover_data"));
    recover->setTitleColor(assetColor("primary"));
    recover->titleLabel()->font = latoFont(LatoFace::semiBold, 15);
    // The heights follow the order of the views: 28 for both fields, 48 for the login button and
    // 32 for the recovery button. A control added to one list needs its entry in the other.
    placeOnboardingForm(*scroll, *card, {name, secret, login, recover}, {28, 28, 48, 32});
    gradientView = gradient;
    scrollView = scroll;
    loginView = card;
    usernameTextField = name;
    passwordTextField = secret;
    loginButton = login;
    recoverDataButton = recover;
    setView(root);
}

void LoginController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    observeKeyboardNotifications();
    // The system's password autofill recognises the two fields.
    if (auto name = usernameTextField.lock())
        if (auto inner = name->textfield.lock()) inner->textContentType = "username";
    if (auto secret = passwordTextField.lock())
        if (auto inner = secret->textfield.lock()) inner->textContentType = "password";
    if (auto card = loginView.lock()) {
        // Only the two top corners are rounded; the lower ones stay square.
        card->layer().cornerRadius = 20;
        card->layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
    }
}

void LoginController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Done at each appearance and not once at load, because another screen may have hidden the bar
    // while this one was covered.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
}

// The two field states replay their latest value on subscription, so the fields take the right
// look at once, without waiting for typing. If either field is missing nothing is bound, the error
// toast included.
void LoginController::bindOutputs() {
    auto name = usernameTextField.lock();
    auto secret = passwordTextField.lock();
    if (!name || !secret) return;
    bindLoginFieldState(viewModel->usernameState(), name, disposeBag);
    bindLoginFieldState(viewModel->passwordState(), secret, disposeBag);
    // The toast's closure holds the view weakly, so an error that comes late cannot keep the
    // screen's views alive.
    std::weak_ptr<ui::View> weakView = view();
    viewModel->error()
        .subscribe([weakView](const fnd::Error& error) {
            ToastPresenter::shared()->showOn(errorToastText(error), ToastStyle::legacyError, weakView.lock());
        })
        .disposed(disposeBag);
}

void LoginController::bindInputs() {
    auto name = usernameTextField.lock();
    auto secret = passwordTextField.lock();
    auto login = loginButton.lock();
    auto recover = recoverDataButton.lock();
    // All four controls are needed; with one missing, none of the inputs is connected.
    if (!name || !secret || !login || !recover) return;
    bindLoginFieldText(name, viewModel->username(), disposeBag);
    bindLoginFieldText(secret, viewModel->password(), disposeBag);
    auto loginTapped = viewModel->loginTapped();
    auto* screen = this;
    // Shared by the login button and the end of password editing. Editing is closed before the
    // model hears of the tap, so the keyboard is already told to go when the loading indicator or
    // a toast appears. A signal sent while an attempt is running is ignored by the model.
    auto send = [screen, loginTapped](const rx::Void&) {
        screen->endEditing();
        loginTapped.accept(rx::Void{});
    };
    ui::reactive::tap(login).subscribe(send).disposed(disposeBag);
    secret->editingDidEndObservable().subscribe(send).disposed(disposeBag);
    std::weak_ptr<FormTextField> weakSecret = secret;
    // Finishing the username moves the focus to the password and sends nothing.
    name->editingDidEndObservable()
        .subscribe([weakSecret](const rx::Void&) {
            if (auto next = weakSecret.lock()) next->becomeFirstResponder();
        })
        .disposed(disposeBag);
    // The tap is only passed on; the model decides where it leads, and neither field has to be
    // valid.
    auto recoverTapped = viewModel->recoverLoginTapped();
    ui::reactive::tap(recover)
        .subscribe([recoverTapped](const rx::Void&) { recoverTapped.accept(rx::Void{}); })
        .disposed(disposeBag);
}

// The form's inset grows by the keyboard's height over the keyboard's own animation time, and
// keyboardWillHide brings it back to 0 in the same way.
void LoginController::keyboardWillShow(ui::Rect frame, double duration) {
    followKeyboardInsets(scrollView, frame.size.height, duration);
}

void LoginController::keyboardWillHide(double duration) { followKeyboardInsets(scrollView, 0, duration); }

} // namespace drovo
