/*
 * Turns a proceed tap into one entry attempt for an invitation code and reports how it ended. The
 * constructor seeds the code relay and subscribes attempt() to the proceed relay; attempt() checks
 * the code, sends it, and hands an accepted answer to finishLeagueEntry(). Rejections and setup
 * errors meet in finish(), which ends the attempt and then emits the error or moves on to team
 * creation. The state is shared and the callbacks hold it weakly, so a late answer may find it
 * gone.
 */
#include "Core/Scenes/League/Enter/EnterLeagueInviteViewModel.hpp"

#include "Core/Network/Services/League/EnterLeagueCodeService.hpp"
#include "Core/Scenes/League/Enter/LeagueEntryStep.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/PublishSubject.hpp"

namespace drovo {

namespace {

// The length of a text as the field measures it: UTF-16 code units.
std::size_t inviteCodeLength(const std::string& text) {
    // "é" is the two bytes C3 A9: C3 counts 1 and A9 is skipped. A four-byte emoji counts 2, so
    // eight ASCII letters and one such emoji measure 10.
    std::size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue; // continuation byte
        units += (c >= 0xF0) ? 2 : 1;     // four-byte sequences are two units
    }
    return units;
}

} // namespace

struct EnterLeagueInviteViewModel::State : std::enable_shared_from_this<State> {
    RouterType router;
    std::weak_ptr<ui::ViewController> referenceController;
    rx::PublishSubject<fnd::Error> errors;
    rx::PublishSubject<LeagueEntryAttempt> results;
    rx::PublishRelay<rx::Void> proceed;
    rx::BehaviorRelay<std::optional<std::string>> code{std::optional<std::string>()};
    bool attempting = false;
    rx::DisposeBag bag;

    void attempt() {
        if (attempting) return;
        // Set before the check, because a refused code also leaves through finish(), which clears
        // the flag and hides the overlay. A new way out of an attempt has to reach finish() too,
        // or later taps stay ignored.
        attempting = true;
        ActivityIndicatorView::shared()->show(false);
        auto value = code.value();
        if (!isValid(value)) return rejected(leagueEntryError("invite_warning"));
        std::weak_ptr<State> weak = shared_from_this();
        EnterLeagueCodeService(*value).request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                                               [weak](fnd::Result<EnterLeagueCodeService::ResponseModel> result) {
                                                   auto self = weak.lock();
                                                   // With the state gone, finish() can no longer run,
                                                   // so the shared overlay has to be hidden here.
                                                   if (!self) {
                                                       ActivityIndicatorView::shared()->hide();
                                                       return;
                                                   }
                                                   if (result.isFailure()) return self->rejected(result.error());
                                                   // Reports the server's answer before the league is
                                                   // set up. If finishLeagueEntry() then fails, that
                                                   // error reaches errors but not results.
                                                   self->results.onNext({leagueEntryPayload(result.value().data), std::nullopt});
                                                   finishLeagueEntry(result.value().data,
                                                                     [weak](std::optional<fnd::Error> outcome) {
                                                                         if (auto state = weak.lock()) state->finish(outcome);
                                                                         else ActivityIndicatorView::shared()->hide();
                                                                     });
                                               });
    }

    void rejected(const fnd::Error& error) {
        results.onNext({nullptr, error});
        finish(error);
    }

    void finish(std::optional<fnd::Error> outcome) {
        // Cleared before errors emits, so an observer that reacts to the error can start a new
        // attempt at once.
        attempting = false;
        ActivityIndicatorView::shared()->hide();
        if (outcome) errors.onNext(*outcome);
        else continueToTeamCreation(router, referenceController);
    }
};

EnterLeagueInviteViewModel::EnterLeagueInviteViewModel(RouterType router, std::string inviteCode)
    : state_(std::make_shared<State>()) {
    state_->router = std::move(router);
    state_->code.accept(std::optional<std::string>(std::move(inviteCode)));
    // The subscription sits in the state's own bag; a strong pointer in it would make the state
    // keep itself alive.
    std::weak_ptr<State> weak = state_;
    state_->proceed.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto state = weak.lock()) state->attempt();
        })
        .disposed(state_->bag);
}

EnterLeagueInviteViewModel::~EnterLeagueInviteViewModel() = default;

rx::Observable<fnd::Error> EnterLeagueInviteViewModel::error() const { return state_->errors.asObservable(); }
rx::Observable<LeagueEntryAttempt> EnterLeagueInviteViewModel::enterResult() const { return state_->results.asObservable(); }
rx::Observable<bool> EnterLeagueInviteViewModel::isValidCode() const {
    return state_->code.asObservable().map([](const std::optional<std::string>& code) { return isValid(code); });
}
rx::PublishRelay<rx::Void> EnterLeagueInviteViewModel::proceedTapped() const { return state_->proceed; }
rx::BehaviorRelay<std::optional<std::string>> EnterLeagueInviteViewModel::inviteCode() const { return state_->code; }

void EnterLeagueInviteViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    state_->referenceController = controller;
}

bool EnterLeagueInviteViewModel::isValid(const std::optional<std::string>& code) { return code && inviteCodeLength(*code) == 10; }

} // namespace drovo
