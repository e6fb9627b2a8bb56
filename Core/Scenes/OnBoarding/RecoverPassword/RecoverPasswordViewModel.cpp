/*
 * Checks the recovery text as it changes and turns a tap into one request at a time. The relays
 * for text, method and tap feed a shared `State`, whose subjects carry the outcome back to the
 * screen. A change of text or of method runs the same check; a tap sends the current text, then
 * publishes the result and, when the server names an address, moves the router on. Subscriptions
 * and the pending request hold the state weakly, so they do not keep it alive.
 */
#include "Core/Scenes/OnBoarding/RecoverPassword/RecoverPasswordViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/Text/StringMatches.hpp"
#include "Core/Scenes/OnBoarding/RecoverPassword/RecoverPasswordService.hpp"
#include "Platform/Foundation/PercentEncoding.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"

namespace drovo {

namespace {

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. "été" is
// five bytes but counts as 3, so accented names are measured by letters. A letter written with a
// separate combining accent counts as 2.
std::size_t recoverCharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// The method picks the middle of the key, for example "recover_password_mail_placeholder".
std::string recoverPlaceholder(RecoverMethod method) {
    return localizedString(std::string("recover_password_") + (method == RecoverMethod::mail ? "mail" : "username") +
                           "_placeholder");
}

} // namespace

// Lives in a shared pointer because `recover` takes a weak reference to itself for the answer.
struct RecoverPasswordViewModel::State : std::enable_shared_from_this<State> {
    RouterType router;
    rx::BehaviorRelay<RecoverMethod> method{RecoverMethod::mail};
    rx::BehaviorRelay<std::optional<std::string>> text{std::optional<std::string>()};
    rx::PublishRelay<rx::Void> tapped;
    rx::BehaviorSubject<bool> valid{false};
    // Starts true while `valid` starts false: an untouched form has its button disabled but its
    // field not marked as wrong.
    rx::BehaviorSubject<bool> status{true};
    rx::BehaviorSubject<std::string> placeholder{recoverPlaceholder(RecoverMethod::mail)};
    rx::PublishSubject<RecoverResult> results;
    rx::PublishSubject<fnd::Error> errors;
    bool attempting = false;
    // Declared last and so destroyed first: the subscriptions end before the relays and subjects
    // they use.
    rx::DisposeBag bag;

    // Absent text leaves both outputs as they were. Under the username method, "" gives valid
    // false and status true, "ab" gives false for both, and "abc" gives true for both.
    void evaluate() {
        const auto current = text.value();
        if (!current) return;
        const bool ok = isValid(*current, method.value());
        valid.onNext(ok);
        status.onNext(current->empty() || ok);
    }

    void recover() {
        const auto current = text.value();
        if (attempting || !current) return;
        attempting = true;
        // If the view model goes away during the request, the answer finds no state and is
        // dropped, with neither a result nor navigation.
        std::weak_ptr<State> weak = shared_from_this();
        RecoverPasswordService(encodedQueryValue(*current))
            .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                     [weak](fnd::Result<RecoverPasswordService::ResponseModel> result) {
                         auto self = weak.lock();
                         if (!self) return;
                         // Cleared before the outcome is published, so a listener that asks for
                         // another attempt straight away is not ignored.
                         self->attempting = false;
                         if (result.isFailure()) {
                             self->results.onNext({std::nullopt, result.error()});
                             self->errors.onNext(result.error());
                             return;
                         }
                         const auto& mail = result.value().data;
                         self->results.onNext({mail, std::nullopt});
                         // A success without an address is still published as a result, but leaves
                         // the user on this screen.
                         if (mail && self->router)
                             self->router->trigger(OnBoardingRoute::confirmMail(*mail, ConfirmMailType::passwordRecovery));
                     });
    }
};

RecoverPasswordViewModel::RecoverPasswordViewModel(RouterType router) : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    std::weak_ptr<State> weak = state_;
    // The text and method relays replay their current value, so both closures run once inside this
    // constructor. With no text yet, `evaluate` returns early and the starting states hold.
    state_->text.asObservable()
        .subscribe([weak](const std::optional<std::string>&) {
            if (auto state = weak.lock()) state->evaluate();
        })
        .disposed(state_->bag);
    state_->method.asObservable()
        .subscribe([weak](const RecoverMethod& method) {
            auto state = weak.lock();
            if (!state) return;
            state->placeholder.onNext(recoverPlaceholder(method));
            // The same text is judged again under the new rule: "mario" passes as a username but
            // is marked wrong after a switch to e-mail.
            state->evaluate();
        })
        .disposed(state_->bag);
    state_->tapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto state = weak.lock()) state->recover();
        })
        .disposed(state_->bag);
}

RecoverPasswordViewModel::~RecoverPasswordViewModel() = default;

rx::BehaviorRelay<RecoverMethod> RecoverPasswordViewModel::methodSelected() const { return state_->method; }
rx::BehaviorRelay<std::optional<std::string>> RecoverPasswordViewModel::text() const { return state_->text; }
rx::PublishRelay<rx::Void> RecoverPasswordViewModel::recoverTapped() const { return state_->tapped; }
rx::Observable<bool> RecoverPasswordViewModel::isValidText() const { return state_->valid.asObservable(); }
// Shares its subject with `isValidText`, so the two outputs cannot differ.
rx::Observable<bool> RecoverPasswordViewModel::isRecoverEnabled() const { return state_->valid.asObservable(); }
rx::Observable<bool> RecoverPasswordViewModel::textStatus() const { return state_->status.asObservable(); }
rx::Observable<std::string> RecoverPasswordViewModel::placeHolder() const { return state_->placeholder.asObservable(); }
rx::Observable<RecoverPasswordViewModel::RecoverResult> RecoverPasswordViewModel::recoverResult() const {
    return state_->results.asObservable();
}
rx::Observable<fnd::Error> RecoverPasswordViewModel::error() const { return state_->errors.asObservable(); }

bool RecoverPasswordViewModel::isValid(const std::string& text, RecoverMethod method) {
    if (method == RecoverMethod::username) return recoverCharacterCount(text) >= 3;
    return isEmailFormat(text);
}

std::string RecoverPasswordViewModel::encodedQueryValue(const std::string& text) {
    return fnd::PercentEncoding::encode(text, fnd::PercentEncoding::Allowed::unreserved).value_or(text);
}

} // namespace drovo
