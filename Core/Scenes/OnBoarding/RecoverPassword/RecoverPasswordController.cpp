/*
 * Builds the recovery form in code and ties it to its view model in both directions. `loadView`
 * creates the views and leaves weak references to them in the members, which the binding methods
 * then lock, so it has to run before them. Text, segment and taps flow into the view model's
 * relays; validity, placeholder and errors flow back to the field, the button and a toast. The
 * subscriptions sit in `disposeBag` and hold the views weakly, so they do not prolong the life of
 * the screen's views.
 */
#include "Core/Scenes/OnBoarding/RecoverPassword/RecoverPasswordController.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/OnBoarding/OnBoardingFormLayout.hpp"
#include "Core/Scenes/OnBoarding/RecoverPassword/RecoverPasswordViewModel.hpp"
#include "Core/View/Components/Buttons/Button.hpp"
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/BrandGradient.hpp"
#include "Core/ViewControllers/Base/KeyboardInsets.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

RecoverPasswordController::RecoverPasswordController(std::shared_ptr<RecoverPasswordViewModel> model)
    : viewModel(std::move(model)) {}

RecoverPasswordController::~RecoverPasswordController() = default;

// The local pointers keep the new views alive while the tree is put together. The members are
// weak, so by the end of this method the tree under `root` has to own the views. The gradient is
// placed before the scroll view so that it lies behind the form.
void RecoverPasswordController::loadView() {
    auto root = std::make_shared<ui::View>();
    auto gradient = std::make_shared<GradientView>();
    gradient->accessibilityIdentifier = "RecoverPassword.gradient";
    applyBrandGradient(*gradient);
    root->setBackgroundColor(gradient->secondColor);
    layout::fill(gradient, *root);
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = "RecoverPassword.scroll";
    layout::fill(scroll, *root);
    auto card = std::make_shared<ui::View>();
    card->accessibilityIdentifier = "RecoverPassword.card";
    card->setBackgroundColor(ui::Color::white());
    scroll->addSubview(card);
    // The order matters: segment 0 is the e-mail and segment 1 the username, and `bindInputs`
    // translates the index on that basis.
    auto segments = std::make_shared<ui::SegmentedControl>(
        std::vector<std::string>{localizedString("recover_password_mail"), localizedString("recover_password_username")});
    segments->accessibilityIdentifier = "RecoverPassword.method";
    segments->setSelectedSegmentIndex(0);
    auto field = std::make_shared<FormTextField>(ui::Rect{0, 0, 320, 28});
    field->accessibilityIdentifier = "RecoverPassword.text";
    if (auto inner = field->textfield.lock()) inner->accessibilityIdentifier = "RecoverPassword.text.field";
    auto recover = std::make_shared<Button>(ButtonStyle::primaryLarge(), ui::Rect{});
    recover->accessibilityIdentifier = "RecoverPassword.recover";
    recover->setTitle(localizedString("recover_password_button"));
    // Heights pair with controls by position: 32 for the segments, 28 for the field, 48 for the
    // button. The default share applies, so an 800-point screen leaves 0.355 × 800 = 284 points
    // above the card.
    placeOnboardingForm(*scroll, *card, {segments, field, recover}, {32, 28, 48});
    gradientView = gradient;
    scrollView = scroll;
    recoverView = card;
    segmentedControl = segments;
    textField = field;
    recoverButton = recover;
    setView(root);
}

void RecoverPasswordController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    observeKeyboardNotifications();
    if (auto card = recoverView.lock()) {
        // Only the two top corners are rounded, since the card runs on to the bottom of the scroll
        // view.
        card->layer().cornerRadius = 20;
        card->layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
    }
}

void RecoverPasswordController::bindOutputs() {
    auto field = textField.lock();
    auto recover = recoverButton.lock();
    // Without the field or the button nothing is bound, not even the error toast.
    if (!field || !recover) return;
    std::weak_ptr<ui::Button> weakButton = recover;
    // The subject behind this output replays its latest value on subscription, so the button gets
    // its state at once: disabled until some text has passed the check.
    viewModel->isRecoverEnabled()
        .subscribe([weakButton](const bool& enabled) {
            if (auto button = weakButton.lock()) button->setEnabled(enabled);
        })
        .disposed(disposeBag);
    std::weak_ptr<FormTextField> weakField = field;
    viewModel->textStatus()
        .subscribe([weakField](const bool& valid) {
            if (auto shown = weakField.lock()) shown->setIsValid(valid);
        })
        .disposed(disposeBag);
    viewModel->placeHolder()
        .subscribe([weakField](const std::string& placeholder) {
            if (auto shown = weakField.lock()) shown->setPlaceholder(placeholder);
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::View> weakView = view();
    // Errors are not replayed: one sent before this subscription shows no toast.
    viewModel->error()
        .subscribe([weakView](const fnd::Error& error) {
            ToastPresenter::shared()->showOn(errorToastText(error), ToastStyle::legacyError, weakView.lock());
        })
        .disposed(disposeBag);
}

void RecoverPasswordController::bindInputs() {
    auto field = textField.lock();
    auto segments = segmentedControl.lock();
    auto recover = recoverButton.lock();
    // The three controls are needed together; if one is gone, no input is bound.
    if (!field || !segments || !recover) return;
    auto text = viewModel->text();
    if (auto inner = field->textfield.lock())
        ui::reactive::text(inner)
            .subscribe([text](const std::optional<std::string>& value) { text.accept(value); })
            .disposed(disposeBag);
    auto method = viewModel->methodSelected();
    // Index 1 selects the username and other values fall back to the e-mail, including an index
    // that stands for no selection.
    ui::reactive::selectedSegmentIndex(segments)
        .subscribe([method](const int& index) { method.accept(index == 1 ? RecoverMethod::username : RecoverMethod::mail); })
        .disposed(disposeBag);
    auto tapped = viewModel->recoverTapped();
    // A plain pointer avoids the controller owning itself through its own subscription. It relies
    // on `disposeBag` ending that subscription no later than the controller's life.
    auto* screen = this;
    ui::reactive::tap(recover)
        .subscribe([screen, tapped](const rx::Void&) {
            // Editing ends before the tap is passed on, so text the field reports on losing focus
            // is in the relay when the request reads it.
            screen->endEditing();
            tapped.accept(rx::Void{});
        })
        .disposed(disposeBag);
}

// The keyboard's full height becomes the inset to follow; hiding passes 0 and so takes it back.
void RecoverPasswordController::keyboardWillShow(ui::Rect frame, double duration) {
    followKeyboardInsets(scrollView, frame.size.height, duration);
}

void RecoverPasswordController::keyboardWillHide(double duration) { followKeyboardInsets(scrollView, 0, duration); }

} // namespace drovo
