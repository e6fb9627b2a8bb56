/*
 * Builds the passphrase screen and ties it to its view model in both directions. `loadView`
 * creates the views, which the view tree owns while the controller's members only refer to them
 * weakly; the binding methods lock those members and do nothing if one is gone, so the views have
 * to be loaded first. `bindOutputs` carries the model's texts, colours and flags to the views, and
 * `bindInputs` carries typing and taps back. The passphrase travels both ways, and a comparison on
 * each side stops the echo.
 */
#include "Core/Scenes/CreateLeague/Passphrase/PassphraseController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Passphrase/PassphraseViewModel.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

// The screens' blue: the filled buttons' background and the save button's title.
const ui::Color passphraseBlue(29 / 255.0, 66 / 255.0, 124 / 255.0);
// The switch's ink: a navy dark enough that its title still reads when the
// button is dimmed to half (while the switch cannot act).
const ui::Color passphraseSwitchInk(10 / 255.0, 22 / 255.0, 45 / 255.0);

// Both kinds start with a title for the normal state only; a caller that needs another title for
// the selected state adds it afterwards, as the switch does.
std::shared_ptr<ui::Button> makePassphraseButton(ui::Identifier::Set identifier, const std::string& title, bool filled) {
    auto button = std::make_shared<ui::Button>();
    button->accessibilityIdentifier = std::move(identifier);
    button->setTitle(title);
    if (filled) {
        button->setBackgroundColor(passphraseBlue);
        button->setTitleColor(ui::Color::white());
        button->layer().cornerRadius = 8;
    } else {
        button->setTitleColor(passphraseBlue);
    }
    return button;
}

} // namespace

// The field's editing goes to the view model; Return saves.
struct PassphraseController::FieldDelegate : ui::TextFieldDelegate {
    // Weak, as the controller already owns both this delegate and the model.
    std::weak_ptr<PassphraseViewModel> model;
    void textFieldDidBeginEditing(ui::TextField&) override {
        if (auto shown = model.lock()) shown->isTextFieldEditing().accept(true);
    }
    void textFieldDidEndEditing(ui::TextField&) override {
        if (auto shown = model.lock()) shown->isTextFieldEditing().accept(false);
    }
    bool textFieldShouldReturn(ui::TextField&) override {
        // Uses the same relay as a tap on the save button, without looking at whether that button
        // is hidden at the moment.
        if (auto shown = model.lock()) shown->setButtonTapped().accept(rx::Void{});
        return true;
    }
};

PassphraseController::PassphraseController()
    : BaseViewController(ClassName("PassphraseController")),
      viewModel(std::make_shared<PassphraseViewModel>()),
      fieldDelegate_(std::make_shared<FieldDelegate>()) {
    fieldDelegate_->model = viewModel;
}

PassphraseController::~PassphraseController() = default;

// Local strong pointers keep the views alive until they are added under `root`. The members filled
// at the end do not own them, so a view left out of the tree would be gone once this method
// returns.
void PassphraseController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->accessibilityIdentifier = "Passphrase.screen";
    root->setBackgroundColor(ui::Color::white());
    auto field = std::make_shared<ui::TextField>();
    field->accessibilityIdentifier = "Passphrase.field";
    field->setPlaceholder(localizedString("participants.passphrase_placeholder"));
    root->addSubview(field);
    auto state = std::make_shared<RoundedView>();
    state->accessibilityIdentifier = "Passphrase.state";
    root->addSubview(state);
    auto save = makePassphraseButton("Passphrase.set", localizedString("participants.passphrase_set"), false);
    root->addSubview(save);
    // The buttons one under the other, each the screen's width: their titles
    // read whole at the phone's size.
    auto stack =
        layout::stack({.axis = layout::Axis::vertical, .spacing = 12, .distribution = layout::Distribution::fillEqually});
    stack->accessibilityIdentifier = "Passphrase.buttons";
    // Selected while the passphrase is off: the switch then offers to turn it on.
    auto enable = makePassphraseButton("Passphrase.enable", localizedString("participants.passphrase_disable"), false);
    // The selected state has its own title, so the binding in `bindOutputs` only flips the
    // selection to change the wording.
    enable->setTitle(localizedString("participants.passphrase_enable"), ui::controlStateSelected);
    // Replaces the blue that `makePassphraseButton` gave this button, in both states, so the ink
    // stays the same when the selection changes.
    enable->setTitleColor(passphraseSwitchInk);
    enable->setTitleColor(passphraseSwitchInk, ui::controlStateSelected);
    enable->setBackgroundColor(ui::Color::white());
    enable->layer().borderWidth = 1;
    enable->layer().borderColor = passphraseSwitchInk;
    enable->layer().cornerRadius = 8;
    auto share = makePassphraseButton("Passphrase.share", localizedString("participants.passphrase_share"), true);
    stack->addArrangedSubview(enable);
    stack->addArrangedSubview(share);
    root->addSubview(stack);
    // The field with the save button (or the state's dot in its place) at its
    // end, the two buttons side by side under it.
    save->setContentCompressionResistancePriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    // The button at its title's width, the field taking the rest of the line.
    save->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::horizontal);
    // Measured from the safe top, the field runs from 24 to 68 and the stack from 92 to 200. The
    // stack's 108 points are two buttons of 48 and the spacing of 12, so a third button or another
    // spacing needs a new height. The state's dot is centred on the save button, which therefore
    // has to keep its place in the layout even while hidden.
    layout::activate({
        layout::safeEdgesTo(*field, *root, {24, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*field, *root, {0, 16, 0, 0}, layout::edges::leading),
        layout::heightOf(*field, 44),
        layout::before(*field, *save, 8),
        layout::edgesTo(*save, *root, {0, 0, 0, 16}, layout::edges::trailing),
        layout::edgesTo(*save, *field, {}, layout::edges::centerY),
        layout::atLeast(save->widthAnchor(), 50),
        layout::heightOf(*save, 44),
        layout::edgesTo(*state, *save, {}, layout::edges::centerX),
        layout::edgesTo(*state, *field, {}, layout::edges::centerY),
        layout::sizeOf(*state, 20, 20),
        layout::below(*stack, *field, 24),
        layout::edgesTo(*stack, *root, {0, 16, 0, 16}, layout::edges::sides),
        layout::heightOf(*stack, 108),
    });
    textField = field;
    stateView = state;
    setPassphraseButton = save;
    buttonsStackView = stack;
    enableButton = enable;
    shareButton = share;
    setView(root);
}

void PassphraseController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Done here and not in the constructor, where no `shared_ptr` owns the controller yet and
    // `shared_from_this` would fail.
    viewModel->setReferenceController(shared_from_this());
    if (auto field = textField.lock()) {
        // A passphrase has to stay exactly as typed, so the keyboard must neither correct words
        // nor raise the first letter.
        field->autocorrection = false;
        field->autocapitalizationType = ui::TextAutocapitalization::none;
        field->delegate = fieldDelegate_;
    }
}

// The closures hold the views weakly: the subscriptions live in the controller's bag and should
// not keep a view alive after its tree is gone.
void PassphraseController::bindOutputs() {
    auto enable = enableButton.lock();
    auto share = shareButton.lock();
    auto save = setPassphraseButton.lock();
    auto state = stateView.lock();
    auto field = textField.lock();
    if (!enable || !share || !save || !state || !field) return;
    viewModel->isEnableButtonEnabling().drive(ui::reactive::selectedBinder(enable)).disposed(disposeBag);
    // Only dims the switch. It is not disabled, so a tap on the faded button still reaches the
    // view model.
    viewModel->isEnableButtonEnabled()
        .drive([enable = std::weak_ptr<ui::Button>(enable)](const bool& on) {
            if (auto button = enable.lock()) button->setAlpha(on ? 1 : 0.5);
        })
        .disposed(disposeBag);
    // Unlike the switch, this button is really disabled as well as dimmed, so it sends no taps
    // while off.
    viewModel->isShareButtonEnabled()
        .drive([share = std::weak_ptr<ui::Button>(share)](const bool& on) {
            if (auto button = share.lock()) {
                button->setEnabled(on);
                button->setAlpha(on ? 1 : 0.5);
            }
        })
        .disposed(disposeBag);
    viewModel->isSetPasshphraseButtonHidden().drive(ui::reactive::hiddenBinder(save)).disposed(disposeBag);
    viewModel->isStateIndicatorHidden().drive(ui::reactive::hiddenBinder(state)).disposed(disposeBag);
    viewModel->stateIndicatorColor()
        .drive([state = std::weak_ptr<RoundedView>(state)](const ui::Color& color) {
            if (auto mark = state.lock()) mark->setBackgroundColor(color);
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::TextField> weakField = field;
    viewModel->passphraseColor()
        .drive([weakField](const ui::Color& color) {
            if (auto shown = weakField.lock()) shown->textColor = color;
        })
        .disposed(disposeBag);
    viewModel->passphrase()
        .asObservable()
        .subscribe([weakField](const std::optional<std::string>& text) {
            auto shown = weakField.lock();
            // A missing text counts as an empty one here. Text that came from the field itself is
            // already shown, so it is not written back while the user is typing.
            if (shown && shown->text() != text.value_or("")) shown->setText(text);
        })
        .disposed(disposeBag);
}

void PassphraseController::bindInputs() {
    auto enable = enableButton.lock();
    auto share = shareButton.lock();
    auto save = setPassphraseButton.lock();
    auto field = textField.lock();
    if (!enable || !share || !save || !field) return;
    // The closure below captures this relay and not the controller, so the subscription does not
    // keep the controller alive.
    auto typed = viewModel->passphrase();
    ui::reactive::text(field)
        .subscribe([typed](const std::optional<std::string>& text) {
            // Typing "abc" puts "abc" in the relay; the output side then finds the field already
            // showing it and stops. In the other direction, a text set by the model comes back
            // from the field equal to the relay's value and is not sent again.
            if (typed.value() != text) typed.accept(text);
        })
        .disposed(disposeBag);
    // `this` is needed only for the bag while the helper runs. The subscription that remains
    // captures just the relay, so it holds no reference to the controller.
    auto forward = [this](const std::shared_ptr<ui::Button>& button, rx::PublishRelay<rx::Void> relay) {
        ui::reactive::tap(button).subscribe([relay](const rx::Void&) { relay.accept(rx::Void{}); }).disposed(disposeBag);
    };
    forward(enable, viewModel->enableButtonTapped());
    forward(save, viewModel->setButtonTapped());
    forward(share, viewModel->shareButtonTapped());
}

} // namespace drovo
