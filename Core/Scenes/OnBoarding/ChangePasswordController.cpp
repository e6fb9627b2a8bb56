/*
 * Lays out the password form and connects it to a view model that holds the logic. loadView builds
 * the title, the card and three secure fields; bindOutputs carries the title, field states and
 * errors from the model to the views, and bindInputs carries typed text and the proceed action the
 * other way. Both bindings look the views up through weak members, so they need loadView to have
 * run, and their subscriptions live in disposeBag. While on screen, the controller also shows and
 * styles the navigation bar.
 */
#include "Core/Scenes/OnBoarding/ChangePasswordController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/OnBoarding/ChangePasswordViewModel.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingFormLayout.hpp"
#include "Core/View/Components/Buttons/Button.hpp"
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

// The inner text field gets its own identifier, so the two can be told apart: "ChangePassword.new"
// holds "ChangePassword.new.field".
std::shared_ptr<FormTextField> makeChangePasswordField(ui::Identifier::Set identifier, const std::string& placeholderKey) {
    auto field = std::make_shared<FormTextField>(ui::Rect{0, 0, 320, 28});
    field->accessibilityIdentifier = identifier;
    field->setPlaceholder(localizedString(placeholderKey));
    field->setSecureField(true);
    if (auto inner = field->textfield.lock())
        inner->accessibilityIdentifier = ui::Identifier::Set(identifier.text + ".field", identifier.where);
    return field;
}

// Pushes each text change into the relay. The lambda takes a copy of the relay, so it does not
// depend on the reference argument after this call returns. Without an inner text field nothing is
// bound.
void bindChangePasswordText(const std::shared_ptr<FormTextField>& field,
                            const rx::BehaviorRelay<std::optional<std::string>>& relay, rx::DisposeBag& bag) {
    auto inner = field->textfield.lock();
    if (!inner) return;
    ui::reactive::text(inner).subscribe([relay](const std::optional<std::string>& text) { relay.accept(text); }).disposed(bag);
}

void bindChangePasswordState(const rx::Observable<bool>& state, const std::shared_ptr<FormTextField>& field,
                             rx::DisposeBag& bag) {
    // Held weakly so that the subscription does not keep the field alive; a late value for a field
    // already gone is dropped.
    std::weak_ptr<FormTextField> weak = field;
    state
        .subscribe([weak](const bool& valid) {
            if (auto shown = weak.lock()) shown->setIsValid(valid);
        })
        .disposed(bag);
}

// The bar of the account screens: no background or hairline, "azul", opaque.
void applyChangePasswordBarStyle(ui::NavigationBar& bar) {
    bar.standardAppearance.backgroundImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    bar.shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    bar.barTintColor = assetColor("azul");
    bar.isTranslucent = false;
}

} // namespace

// The other two constructors end up here, so viewModel is set in this one place.
ChangePasswordController::ChangePasswordController(std::shared_ptr<ChangePasswordViewModel> model)
    : BaseXIBController(ClassName("ChangePasswordController")), viewModel(std::move(model)) {}

ChangePasswordController::ChangePasswordController(ChangePasswordType type)
    : ChangePasswordController(std::make_shared<ChangePasswordViewModel>(std::move(type))) {}

ChangePasswordController::ChangePasswordController(std::optional<std::string> username, std::optional<std::string> code)
    : ChangePasswordController(ChangePasswordType::reset(username.value_or(""), code.value_or(""))) {
    // value_or copied from the arguments for the view model, so they still hold their values to be
    // moved here. A value that was not given stays nullopt in the member.
    username_ = std::move(username);
    code_ = std::move(code);
}

ChangePasswordController::~ChangePasswordController() = default;

void ChangePasswordController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("azul"));
    auto title = std::make_shared<ui::Label>();
    title->accessibilityIdentifier = "ChangePassword.title";
    title->font = latoFont(LatoFace::bold, 22);
    title->textColor = ui::Color::white();
    title->numberOfLines = 0;
    auto card = std::make_shared<ui::View>();
    card->accessibilityIdentifier = "ChangePassword.card";
    card->setBackgroundColor(ui::Color::white());
    // Both views must be under root before the constraints are activated, since a constraint needs
    // a common ancestor, and the mask is turned off so that it adds none of its own.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{title, card}) {
        view->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(view);
    }
    // The title over the blue, the form's card from under it to the bottom.
    layout::activate({
        layout::safeEdgesTo(*title, *root, {24, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*title, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::edgesTo(*root, *title, {0, 0, 0, -16}, layout::edges::trailing),
        layout::below(*card, *title, 24),
        layout::edgesTo(*card, *root, {}, layout::edges::sides | layout::edges::bottom),
    });
    auto current = makeChangePasswordField("ChangePassword.current", "change_password_current_placeholder");
    auto fresh = makeChangePasswordField("ChangePassword.new", "change_password_new_placeholder");
    auto repeat = makeChangePasswordField("ChangePassword.repeat", "change_password_repeat_placeholder");
    auto proceed = std::make_shared<Button>(ButtonStyle::primaryLarge(), ui::Rect{});
    proceed->accessibilityIdentifier = "ChangePassword.proceed";
    proceed->setTitle(localizedString("general.proceed"));
    stackOnboardingControls(*card, {current, fresh, repeat, proceed}, {28, 28, 28, 48});
    // Only weak members are kept, as the view tree owns the controls; the local pointers hold them
    // until setView takes the root.
    titleLabel = title;
    passwordsView = card;
    currentPasswordTextField = current;
    newPasswordTextField = fresh;
    repeatNewPasswordTextField = repeat;
    proceedButton = proceed;
    setView(root);
}

void ChangePasswordController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // shared_from_this needs the controller to be owned by a shared_ptr already, so this cannot
    // move into a constructor.
    viewModel->setReferenceController(shared_from_this());
}

void ChangePasswordController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    auto navigation = navigationController();
    if (!navigation) return;
    // Must be read before the bar is shown below, or it would record false each time. If the bar
    // was hidden, true is stored, the bar is shown here, and viewWillDisappear hides it again; if
    // it was visible, it stays so.
    shouldHideNavigation = navigation->isNavigationBarHidden();
    if (auto bar = navigation->navigationBar()) applyChangePasswordBarStyle(*bar);
    navigation->setNavigationBarHidden(false, true);
}

void ChangePasswordController::viewWillDisappear(bool animated) {
    BaseXIBController::viewWillDisappear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(shouldHideNavigation, true);
}

void ChangePasswordController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    if (auto card = passwordsView.lock()) {
        // Rounds the two upper corners only, because the card runs down to the bottom edge of the
        // screen. Layout passes can repeat, and setting the same values again changes nothing.
        card->layer().cornerRadius = 20;
        card->layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
    }
}

// Binds all or nothing: if one of the three fields is missing, the title and the errors are not
// connected either. The lambdas hold their views weakly, so a subscription does not keep a view
// alive.
void ChangePasswordController::bindOutputs() {
    auto current = currentPasswordTextField.lock();
    auto fresh = newPasswordTextField.lock();
    auto repeat = repeatNewPasswordTextField.lock();
    if (!current || !fresh || !repeat) return;
    std::weak_ptr<ui::Label> weakTitle = titleLabel;
    viewModel->title()
        .subscribe([weakTitle](const std::string& text) {
            if (auto label = weakTitle.lock()) label->setText(text);
        })
        .disposed(disposeBag);
    std::weak_ptr<FormTextField> weakCurrent = current;
    // The model decides whether the current password is asked for; the field is always built and
    // only hidden.
    viewModel->isCurrentPasswordHidden()
        .subscribe([weakCurrent](const bool& hidden) {
            if (auto field = weakCurrent.lock()) field->setHidden(hidden);
        })
        .disposed(disposeBag);
    bindChangePasswordState(viewModel->currentPasswordState(), current, disposeBag);
    bindChangePasswordState(viewModel->newPasswordState(), fresh, disposeBag);
    bindChangePasswordState(viewModel->confirmPasswordState(), repeat, disposeBag);
    // Weak as well: if the view is gone when an error arrives, the toast is shown with a null
    // host.
    std::weak_ptr<ui::View> weakView = view();
    // Outcomes come on the main queue already.
    viewModel->error()
        .subscribe([weakView](const fnd::Error& error) {
            ToastPresenter::shared()->showOn(errorToastText(error), ToastStyle::legacyError, weakView.lock());
        })
        .disposed(disposeBag);
}

// Like bindOutputs, it connects nothing unless all its controls exist, the proceed button
// included.
void ChangePasswordController::bindInputs() {
    auto current = currentPasswordTextField.lock();
    auto fresh = newPasswordTextField.lock();
    auto repeat = repeatNewPasswordTextField.lock();
    auto proceed = proceedButton.lock();
    if (!current || !fresh || !repeat || !proceed) return;
    bindChangePasswordText(current, viewModel->currentPassword(), disposeBag);
    bindChangePasswordText(fresh, viewModel->newPassword(), disposeBag);
    bindChangePasswordText(repeat, viewModel->confirmPassword(), disposeBag);
    auto tapped = viewModel->proceedTapped();
    // A plain pointer, so the subscriptions do not keep the controller alive through its own bag.
    // This relies on disposeBag ending them with the controller; do not move them to a bag that
    // lives longer.
    auto* screen = this;
    auto send = [screen, tapped](const rx::Void&) {
        // Editing ends before the tap goes to the model, so the keyboard is asked to close first.
        screen->endEditing();
        tapped.accept(rx::Void{});
    };
    ui::reactive::tap(proceed).subscribe(send).disposed(disposeBag);
    // Finishing the last field counts as proceeding and runs the same steps as the button.
    repeat->editingDidEndObservable().subscribe(send).disposed(disposeBag);
    // The next two subscriptions chain the focus: the end of current moves it to fresh, the end of
    // fresh to repeat. The chain stops there, as repeat sends instead.
    std::weak_ptr<FormTextField> weakFresh = fresh;
    std::weak_ptr<FormTextField> weakRepeat = repeat;
    current->editingDidEndObservable()
        .subscribe([weakFresh](const rx::Void&) {
            if (auto next = weakFresh.lock()) next->becomeFirstResponder();
        })
        .disposed(disposeBag);
    fresh->editingDidEndObservable()
        .subscribe([weakRepeat](const rx::Void&) {
            if (auto next = weakRepeat.lock()) next->becomeFirstResponder();
        })
        .disposed(disposeBag);
}

} // namespace drovo
