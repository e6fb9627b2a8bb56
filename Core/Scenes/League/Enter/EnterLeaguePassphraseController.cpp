/*
 * Builds the league name and passphrase form in code and ties it to a view model that the
 * controller creates itself. Text runs both ways between each field and its relay, while the
 * button and the return key feed the same proceed relay. Errors come back from the view model as
 * toasts over the screen's view. The bindings look the views up through weak pointers, so
 * loadView() has to run before them. While the keyboard is up, the scroll view's bottom insets are
 * enlarged.
 */
#include "Core/Scenes/League/Enter/EnterLeaguePassphraseController.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/View/Layout.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/League/LeagueFormFields.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo {

namespace {

// Field text and relay stay equal in both directions without echoing.
void bindPassphraseField(const std::shared_ptr<ui::TextField>& field, const rx::BehaviorRelay<std::optional<std::string>>& relay,
                         rx::DisposeBag& bag) {
    // The comparison breaks the loop: typing "a" puts "a" in the relay, which calls back here,
    // finds the field already showing "a" and leaves it alone. A missing value counts as empty
    // text, so it does not touch an empty field.
    std::weak_ptr<ui::TextField> weakField = field;
    relay.asObservable()
        .subscribe([weakField](const std::optional<std::string>& value) {
            auto shown = weakField.lock();
            if (shown && shown->text() != value.value_or("")) shown->setText(value);
        })
        .disposed(bag);
    // The first emission is dropped, so binding does not write the field's initial text into the
    // relay. The later comparison is between optionals, where a missing value and an empty text
    // differ.
    ui::reactive::text(field)
        .skip(1)
        .subscribe([relay](const std::optional<std::string>& text) {
            if (relay.value() != text) relay.accept(text);
        })
        .disposed(bag);
}

} // namespace

EnterLeaguePassphraseController::EnterLeaguePassphraseController(EnterLeaguePassphraseViewModel::RouterType router)
    : viewModel(std::make_shared<EnterLeaguePassphraseViewModel>(std::move(router))) {}

EnterLeaguePassphraseController::~EnterLeaguePassphraseController() = default;

void EnterLeaguePassphraseController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = "EnterLeaguePassphrase.scroll";
    layout::fill(scroll, *root);
    auto description = std::make_shared<ui::Label>();
    description->accessibilityIdentifier = "EnterLeaguePassphrase.description";
    description->numberOfLines = 0;
    description->font = latoFont(LatoFace::medium, 15);
    description->textColor = leagueFormInk();
    description->setText(localizedString("enter_passphrase_description"));
    auto name = makeLeagueFormField("EnterLeaguePassphrase.league", "enter_passphrase_league_placeholder", {});
    auto phrase = makeLeagueFormField("EnterLeaguePassphrase.passphrase", "enter_passphrase_placeholder", {});
    boxLeagueFormField(*name);
    boxLeagueFormField(*phrase);
    auto proceed = makeLeagueMainButton("EnterLeaguePassphrase.proceed", localizedString("general.proceed"));
    placeLeagueColumn(*scroll, {description, name, phrase, proceed}, {0, 44, 44, 48});
    // These members are weak: once the locals end, the views live only as long as something else,
    // such as the view tree, owns them.
    leagueNameTextField = name;
    passphraseTextField = phrase;
    scrollView = scroll;
    proceedButton = proceed;
    descriptionLabel = description;
    setView(root);
}

void EnterLeaguePassphraseController::viewDidLoad() {
    // The view model needs this screen to reach a navigation stack when it has no router. It
    // stores the pointer weakly, so the two do not keep each other alive. shared_from_this()
    // requires the controller to be owned by a shared_ptr by now.
    viewModel->setReferenceController(shared_from_this());
    BaseXIBController::viewDidLoad();
    observeKeyboardNotifications();
}

void EnterLeaguePassphraseController::bindOutputs() {
    auto name = leagueNameTextField.lock();
    auto phrase = passphraseTextField.lock();
    if (!name || !phrase) return;
    bindPassphraseField(name, viewModel->leagueName(), disposeBag);
    bindPassphraseField(phrase, viewModel->passphrase(), disposeBag);
    std::weak_ptr<ui::View> weakView = view();
    viewModel->error()
        .subscribe([weakView](const fnd::Error& error) {
            ToastPresenter::shared()->showOn(errorToastText(error), ToastStyle::legacyError, weakView.lock());
        })
        .disposed(disposeBag);
}

void EnterLeaguePassphraseController::bindInputs() {
    auto name = leagueNameTextField.lock();
    auto phrase = passphraseTextField.lock();
    auto proceed = proceedButton.lock();
    if (!name || !phrase || !proceed) return;
    auto proceedTapped = viewModel->proceedTapped();
    // A shared_ptr here would form a cycle through disposeBag. The raw pointer depends on the bag
    // ending the subscription together with the screen.
    auto* screen = this;
    ui::reactive::tap(proceed)
        .subscribe([screen, proceedTapped](const rx::Void&) {
            screen->endEditing();
            proceedTapped.accept(rx::Void{});
        })
        .disposed(disposeBag);
    // One link serves both fields, and fieldLink_ keeps it for the controller's lifetime. It holds
    // the fields weakly so that it does not extend theirs.
    auto link = std::make_shared<LeagueFieldReturnLink>();
    std::weak_ptr<ui::TextField> weakName = name, weakPhrase = phrase;
    link->onReturn = [weakName, weakPhrase, proceedTapped](ui::TextField& field) {
        // From the name the focus moves on; the passphrase sends the form.
        if (weakName.lock().get() == &field) {
            if (auto next = weakPhrase.lock()) next->becomeFirstResponder();
            return;
        }
        proceedTapped.accept(rx::Void{});
    };
    name->delegate = link;
    phrase->delegate = link;
    fieldLink_ = link;
}

void EnterLeaguePassphraseController::keyboardWillShow(ui::Rect frame, double duration) {
    std::weak_ptr<ui::ScrollView> weakScroll = scrollView;
    std::weak_ptr<ui::Button> weakProceed = proceedButton;
    ui::View::animate(duration, [weakScroll, weakProceed, frame] {
        auto scroll = weakScroll.lock();
        if (!scroll) return;
        // The inset comes before the scroll, since it adds the room needed to bring the button
        // above the keyboard. A keyboard 300 high gives a bottom inset of 300.
        scroll->contentInset.bottom = frame.size.height;
        // Copied, changed and set back, so the other three edges keep their values.
        auto indicators = scroll->verticalScrollIndicatorInsets;
        indicators.bottom = frame.size.height;
        scroll->setScrollIndicatorInsets(indicators);
        if (auto proceed = weakProceed.lock()) scroll->scrollRectToVisible(proceed->frame(), true);
    });
}

void EnterLeaguePassphraseController::keyboardWillHide(double duration) {
    std::weak_ptr<ui::ScrollView> weakScroll = scrollView;
    ui::View::animate(duration, [weakScroll] {
        auto scroll = weakScroll.lock();
        if (!scroll) return;
        // Goes to zero rather than to a remembered value, so a bottom inset set elsewhere would be
        // lost after the first keyboard.
        scroll->contentInset.bottom = 0;
        auto indicators = scroll->verticalScrollIndicatorInsets;
        indicators.bottom = 0;
        scroll->setScrollIndicatorInsets(indicators);
    });
}

} // namespace drovo
