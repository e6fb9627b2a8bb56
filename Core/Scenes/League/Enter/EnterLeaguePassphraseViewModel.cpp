/*
 * Runs one entry attempt per accepted proceed tap for a league name and passphrase. attempt()
 * reads both relays, lets brokenRule() check them, and sends the request; the answer returns on
 * the main queue. An accepted answer is published first and then passed to finishLeagueEntry(),
 * whose outcome ends in finish(). Refusals on the device and failed requests take the shorter path
 * through rejected(). The relays, the attempt flag and the subscription share one state, which the
 * callbacks hold weakly.
 */
#include "Core/Scenes/League/Enter/EnterLeaguePassphraseViewModel.hpp"

#include "Core/Helper/Text/LeagueNameFormat.hpp"
#include "Core/Network/Services/League/EnterLeaguePassphraseService.hpp"
#include "Core/Scenes/League/Enter/LeagueEntryStep.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"

namespace drovo {

// Has to be owned by a shared_ptr, as the constructor arranges, because attempt() calls
// shared_from_this().
struct EnterLeaguePassphraseViewModel::State : std::enable_shared_from_this<State> {
    RouterType router;
    std::weak_ptr<ui::ViewController> referenceController;
    rx::PublishSubject<fnd::Error> errors;
    rx::PublishSubject<LeagueEntryAttempt> results;
    rx::PublishRelay<rx::Void> proceed;
    rx::BehaviorRelay<std::optional<std::string>> name{std::optional<std::string>()};
    rx::BehaviorRelay<std::optional<std::string>> phrase{std::optional<std::string>()};
    bool attempting = false;
    rx::DisposeBag bag;

    void attempt() {
        // The flag stays set from here through the request and the league setup until finish(), so
        // a second tap in that time sends nothing.
        if (attempting) return;
        attempting = true;
        ActivityIndicatorView::shared()->show(false);
        // Both values are read once, so the checked text is exactly the text sent, whatever is
        // typed meanwhile. A missing value becomes empty and is caught by the first rule.
        const std::string leagueName = name.value().value_or("");
        const std::string passphrase = phrase.value().value_or("");
        if (auto rule = brokenRule(leagueName, passphrase)) return rejected(leagueEntryError(*rule));
        std::weak_ptr<State> weak = shared_from_this();
        EnterLeaguePassphraseService(EnterLeaguePassphraseService::joinEndpoint, http::HTTPMethod::post,
                                     EnterLeaguePassphraseRequest{passphrase, leagueName})
            .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                     [weak](fnd::Result<EnterLeaguePassphraseService::ResponseModel> result) {
                         auto self = weak.lock();
                         if (!self) {
                             ActivityIndicatorView::shared()->hide();
                             return;
                         }
                         if (result.isFailure()) return self->rejected(result.error());
                         self->results.onNext({leagueEntryPayload(result.value().data), std::nullopt});
                         finishLeagueEntry(result.value().data, [weak](std::optional<fnd::Error> outcome) {
                             // The league setup goes on even if the screen's state disappears
                             // during it; then just the overlay is left to take down.
                             if (auto state = weak.lock()) state->finish(outcome);
                             else ActivityIndicatorView::shared()->hide();
                         });
                     });
    }

    void rejected(const fnd::Error& error) {
        // Observers of the attempt hear of the failure before the error is emitted, and while the
        // attempt still counts as running.
        results.onNext({nullptr, error});
        finish(error);
    }

    void finish(std::optional<fnd::Error> outcome) {
        attempting = false;
        ActivityIndicatorView::shared()->hide();
        // No outcome means success, and navigation starts after the overlay has been told to hide.
        if (outcome) errors.onNext(*outcome);
        else continueToTeamCreation(router, referenceController);
    }
};

EnterLeaguePassphraseViewModel::EnterLeaguePassphraseViewModel(RouterType router) : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    // Held weakly because the state owns the bag that owns this subscription.
    std::weak_ptr<State> weak = state_;
    state_->proceed.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto state = weak.lock()) state->attempt();
        })
        .disposed(state_->bag);
}

EnterLeaguePassphraseViewModel::~EnterLeaguePassphraseViewModel() = default;

rx::Observable<fnd::Error> EnterLeaguePassphraseViewModel::error() const { return state_->errors.asObservable(); }
rx::Observable<LeagueEntryAttempt> EnterLeaguePassphraseViewModel::enterResult() const { return state_->results.asObservable(); }
rx::PublishRelay<rx::Void> EnterLeaguePassphraseViewModel::proceedTapped() const { return state_->proceed; }
rx::BehaviorRelay<std::optional<std::string>> EnterLeaguePassphraseViewModel::leagueName() const { return state_->name; }
rx::BehaviorRelay<std::optional<std::string>> EnterLeaguePassphraseViewModel::passphrase() const { return state_->phrase; }

void EnterLeaguePassphraseViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    state_->referenceController = controller;
}

std::optional<std::string> EnterLeaguePassphraseViewModel::brokenRule(const std::string& leagueName,
                                                                      const std::string& passphrase) {
    // The order decides which message is shown: an empty passphrase beside a three-letter name
    // gives "empty_fields_warning", not "league_warning". Nothing is trimmed, so a text of spaces
    // is not empty.
    if (leagueName.empty() || passphrase.empty()) return "empty_fields_warning";
    if (!isValidLeagueNameText(leagueName, 4, 250)) return "league_warning";
    // Counts code points by skipping UTF-8 continuation bytes: "àèìò" is 8 bytes but 4 characters
    // and is refused, while "hello" has 5 and passes. An emoji of one code point counts 1 here,
    // though the invitation code's measure counts it as 2.
    std::size_t characters = 0;
    for (unsigned char c : passphrase)
        if ((c & 0xC0) != 0x80) ++characters;
    if (characters <= 4) return "passphrase_warning";
    return std::nullopt;
}

} // namespace drovo
