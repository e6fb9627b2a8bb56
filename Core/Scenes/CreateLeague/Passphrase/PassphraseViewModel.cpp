/*
 * Keeps the passphrase state in relays and turns taps into one server request at a time. A save or
 * switch tap reaches submit, which checks the length and passes the sending to the unsettled-write
 * guard. send then posts the change, and changed feeds its reply to the relays from which the
 * output drivers are derived. A failed request goes to settleFromProfile, which compares the
 * league's profile with what was sent. Subscriptions and replies hold the shared state weakly, so
 * a late reply does not keep it alive.
 */
#include "Core/Scenes/CreateLeague/Passphrase/PassphraseViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/InstagramStoriesActivity.hpp"
#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Network/UnsettledWrite.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/CreateLeague/Passphrase/PassphraseCreateService.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ActivityViewController.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. "però"
// takes five bytes but counts as four characters, so it is still too short for a minimum of five.
// A combining accent counts as a character of its own.
std::size_t passphraseCharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

PassphraseState PassphraseState::from(const RLM_Lega* league) {
    if (!league) return disabled(std::nullopt);
    const std::string stored = league->parola();
    if (league->parola_ordine()) return enabled(stored);
    // An empty passphrase becomes nullopt only here, in the off state. enableButtonEnabled relies
    // on it: off without a value means there is nothing to switch on.
    return disabled(stored.empty() ? std::nullopt : std::optional<std::string>(stored));
}

// Lives in a shared_ptr so that callbacks can hold it weakly and find out whether the view model
// is still there.
struct PassphraseViewModel::State : std::enable_shared_from_this<State> {
    // Takes a new value only in the constructor and in changed, so a tap alone never alters what
    // the screen shows as on or off.
    rx::BehaviorRelay<PassphraseState> state{PassphraseState{}};
    rx::BehaviorRelay<bool> editing{false};
    // The field's text, which may differ from the passphrase in state until it is saved.
    rx::BehaviorRelay<std::optional<std::string>> typed{std::optional<std::string>()};
    rx::PublishRelay<rx::Void> setTapped, enableTapped, shareTapped;
    // Read once at construction and sent with each change to name the league.
    std::string leagueName;
    // Weak because a screen that owns its view model, as PassphraseController does, would
    // otherwise form a cycle with it.
    std::weak_ptr<ui::ViewController> referenceController;
    // A request is under way: taps that would send are ignored.
    bool submitting = false;
    // A change whose reply never came, until the league's profile says whether it was made.
    UnsettledWrite unsettled;
    rx::DisposeBag bag;

    // Static so that the driver and the check made at the tap share one rule. Off with "calcio"
    // stored gives true, off with nothing stored gives false, and while the field is edited the
    // answer is false in either case.
    static bool enableButtonEnabled(const PassphraseState& current, bool isEditing) {
        if (isEditing) return false;
        return current.isEnabled() || current.passphrase.has_value();
    }

    bool enableButtonEnabledNow() const { return enableButtonEnabled(state.value(), editing.value()); }

    void submit(const std::optional<std::string>& text, bool enable) {
        if (submitting) return;
        // The limit counts characters, not bytes: "abcd" is refused with a toast and "abcde" goes
        // on. A missing text is refused the same way.
        if (!text || passphraseCharacterCount(*text) < static_cast<std::size_t>(minimumLength)) {
            ToastPresenter::shared()->show(localizedString("invalid_passphrase"), ToastStyle::legacyError);
            return;
        }
        // The closure copies the word, since the caller's text may be gone when it runs, and holds
        // the state weakly, since the guard that receives it is a member of that state.
        std::weak_ptr<State> weak = shared_from_this();
        // Not sent again while the server may hold the last change.
        unsettled.send([weak, word = *text, enable] {
            if (auto self = weak.lock()) self->send(word, enable);
        });
    }

    void send(const std::string& word, bool enable) {
        // Checked again because the guard decides when this runs, and another request may have
        // started since submit looked.
        if (submitting) return;
        submitting = true;
        ActivityIndicatorView::shared()->show(false);
        PassphraseCreateService service;
        service.body = PassphraseCreateRequest{word, leagueName, enable};
        std::weak_ptr<State> weak = shared_from_this();
        // The reply is asked for on the main queue, because it touches views and the relays that
        // drive them.
        service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                        [weak, word, enable](fnd::Result<PassphraseCreateService::ResponseModel> result) {
                            // Hidden before the state is looked up, so the indicator does not stay
                            // on screen when the view model has gone in the meantime.
                            ActivityIndicatorView::shared()->hide();
                            auto self = weak.lock();
                            if (!self) return;
                            // Cleared before the outcome is examined, so a failure frees the
                            // buttons just as a success does.
                            self->submitting = false;
                            if (result.isFailure()) {
                                ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::legacyError);
                                self->settleFromProfile(result.error(), word, enable);
                                return;
                            }
                            const auto& data = result.value().data;
                            if (!data || !data->league) return;
                            self->changed(*data->league);
                        });
    }

    // Common end of a successful reply and of a change found afterwards in the league's profile.
    void changed(const RLM_Lega& league) {
        ToastPresenter::shared()->show(localizedString("passphrase_set"), ToastStyle::legacySuccess);
        state.accept(PassphraseState::from(&league));
        // The field takes the saved text. Once it equals the stored profile's passphrase, the save
        // button gives way to the state mark.
        typed.accept(league.parola());
        // Closes the keyboard. viewIfLoaded keeps this from loading a view merely to end its
        // editing.
        if (auto screen = referenceController.lock())
            if (auto view = screen->viewIfLoaded()) view->endEditing(true);
    }

    // The league's profile as the server holds it says whether the change was
    // made: then it ends as after its reply.
    void settleFromProfile(const fnd::Error& error, const std::string& word, bool enable) {
        std::weak_ptr<State> weak = shared_from_this();
        auto read = [word, enable](std::function<void(UnsettledWrite::Found)> found) {
            LeagueProfileService().request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                           [word, enable, found](fnd::Result<LeagueProfileService::ResponseModel> profile) {
                                               // A failed read, or one without a league, proves
                                               // nothing about the change, so it is reported as no
                                               // answer rather than as not done.
                                               if (profile.isFailure() || !profile.value().data || !profile.value().data->league)
                                                   return found(UnsettledWrite::Found::noAnswer);
                                               const auto& league = *profile.value().data->league;
                                               // Both values must match. After sending "calcio"
                                               // with enable true, a profile with "calcio" but the
                                               // flag off means the change was not made.
                                               const bool made = league.parola() == word && league.parola_ordine() == enable;
                                               found(made ? UnsettledWrite::Found::done : UnsettledWrite::Found::notDone);
                                           });
        };
        UnsettledWrite::Outcome outcome{
            [weak] {
                // Ends like a normal reply, with the stored current league in place of the one a
                // reply would carry.
                auto self = weak.lock();
                auto league = RLM_Lega::current();
                if (self && league) self->changed(*league);
            },
            nullptr, [error] { ToastPresenter::shared()->show(errorToastText(error), ToastStyle::legacyError); }};
        unsettled.failed(error, read, outcome);
    }

    void toggle() {
        // Applies the driver's rule to the values at this moment, so a tap that slips in while the
        // button is being disabled has no effect.
        if (submitting || !enableButtonEnabledNow()) return;
        const auto current = state.value();
        // Switching on sends the stored passphrase, not what is typed in the field, and needs no
        // confirmation.
        if (!current.isEnabled()) return submit(current.passphrase, true);
        auto screen = referenceController.lock();
        if (!screen) return;
        std::weak_ptr<State> weak = shared_from_this();
        // Taken before the popup opens, so a confirmation switches off the passphrase that was
        // current when the question was asked.
        const auto stored = current.passphrase;
        GenericConfirmPopupController::present(screen, ui::AttributedString(localizedString("disable_passphrase_confirm")))
            .subscribe([weak, stored](const bool& confirmed) {
                if (!confirmed) return;
                if (auto self = weak.lock()) self->submit(stored, false);
            })
            .disposed(bag);
    }

    void share() {
        const auto current = state.value();
        if (!current.isEnabled()) return;
        auto screen = referenceController.lock();
        if (!screen) return;
        // An enabled state is built with a passphrase, so the empty fallback only spares an
        // unchecked access to the optional.
        const std::string text = localizedString("share_passphrase_message") + current.passphrase.value_or("");
        auto sheet = makeShareActivityController(*screen, {ui::ActivityItem(text)});
        screen->present(sheet, true);
    }

    // Subscribes a handler that gets the state as an argument instead of capturing it. The
    // subscription sits in the state's own bag, so a strong capture would keep both alive forever.
    template <class F>
    void on(const rx::PublishRelay<rx::Void>& relay, F handler) {
        std::weak_ptr<State> weak = shared_from_this();
        relay.asObservable()
            .subscribe([weak, handler](const rx::Void&) {
                if (auto self = weak.lock()) handler(*self);
            })
            .disposed(bag);
    }

    void start() {
        // The save button always sends enable true, so saving a new text while the passphrase is
        // off also switches it on.
        on(setTapped, [](State& self) { self.submit(self.typed.value(), true); });
        on(enableTapped, [](State& self) { self.toggle(); });
        on(shareTapped, [](State& self) { self.share(); });
    }
};

PassphraseViewModel::PassphraseViewModel() : state_(std::make_shared<State>()) {
    auto league = RLM_Lega::current();
    state_->state.accept(PassphraseState::from(league.get()));
    // A league without a passphrase starts with "" and no league starts with nullopt. Both hide
    // the save button: "" equals the stored text, and without a league a missing value counts as
    // unchanged.
    state_->typed.accept(league ? std::optional<std::string>(league->parola()) : std::nullopt);
    state_->leagueName = league ? league->nome() : "";
    state_->start();
}

PassphraseViewModel::~PassphraseViewModel() = default;

// The relays are returned by value, and the inputs work because a copy feeds the same stream the
// state subscribed to.
rx::BehaviorRelay<bool> PassphraseViewModel::isTextFieldEditing() const { return state_->editing; }
rx::BehaviorRelay<std::optional<std::string>> PassphraseViewModel::passphrase() const { return state_->typed; }
rx::PublishRelay<rx::Void> PassphraseViewModel::setButtonTapped() const { return state_->setTapped; }
rx::PublishRelay<rx::Void> PassphraseViewModel::enableButtonTapped() const { return state_->enableTapped; }
rx::PublishRelay<rx::Void> PassphraseViewModel::shareButtonTapped() const { return state_->shareTapped; }

// True while the passphrase is off, when a tap would switch it on. The fallbacks given to asDriver
// here and below describe the off state.
rx::Driver<bool> PassphraseViewModel::isEnableButtonEnabling() const {
    return state_->state.asObservable().map([](const PassphraseState& s) { return !s.isEnabled(); }).asDriver(true);
}

rx::Driver<bool> PassphraseViewModel::isEnableButtonEnabled() const {
    return rx::combineLatest([](const PassphraseState& s, bool editing) { return State::enableButtonEnabled(s, editing); },
                             state_->state.asObservable(), state_->editing.asObservable())
        .asDriver(false);
}

rx::Driver<bool> PassphraseViewModel::isShareButtonEnabled() const {
    return state_->state.asObservable().map([](const PassphraseState& s) { return s.isEnabled(); }).asDriver(false);
}

rx::Driver<bool> PassphraseViewModel::isSetPasshphraseButtonHidden() const {
    // The state's value is not used, but combining it makes the comparison run again after a
    // server change as well as after typing.
    return rx::combineLatest(
               [](const PassphraseState&, const std::optional<std::string>& typed) {
                   // The stored profile is read again at every change.
                   auto league = RLM_Lega::current();
                   if (!league) return !typed.has_value();
                   // With "calcio" stored, typing "calci" shows the save button and completing the
                   // word hides it again.
                   return typed.has_value() && *typed == league->parola();
               },
               state_->state.asObservable(), state_->typed.asObservable())
        .asDriver(true);
}

// Derived from the save button's driver by negation, so one of the two is shown in the shared
// place and never both.
rx::Driver<bool> PassphraseViewModel::isStateIndicatorHidden() const {
    return isSetPasshphraseButtonHidden().asObservable().map([](const bool& hidden) { return !hidden; }).asDriver(false);
}

rx::Driver<ui::Color> PassphraseViewModel::stateIndicatorColor() const {
    return state_->state.asObservable()
        .map([](const PassphraseState& s) { return s.isEnabled() ? enabledIndicatorColor() : disabledIndicatorColor(); })
        .asDriver(disabledIndicatorColor());
}

rx::Driver<ui::Color> PassphraseViewModel::passphraseColor() const {
    return state_->state.asObservable()
        .map([](const PassphraseState& s) { return s.isEnabled() ? enabledTextColor() : disabledTextColor(); })
        .asDriver(disabledTextColor());
}

PassphraseState PassphraseViewModel::state() const { return state_->state.value(); }
const std::string& PassphraseViewModel::leagueName() const { return state_->leagueName; }

// Until this is called, or once the screen is gone, sharing and switching off do nothing, as both
// need a screen to present on.
void PassphraseViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    state_->referenceController = controller;
}

} // namespace drovo
