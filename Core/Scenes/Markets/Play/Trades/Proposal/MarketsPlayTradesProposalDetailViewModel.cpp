/*
 * Drives the proposal screen in its two modes, one constructor each: composing a new proposal, or
 * showing a stored one to accept, reject or delete. Both fill plain display values at once and
 * then subscribe to the taps. A tap reads the latest market item from the shared `State`, sends
 * its request through `State::send` and `State::run`, and ends in a route or a toast. When a reply
 * never comes, `State::settle` reads the server to learn whether the write was done. Overlay, busy
 * flag and toasts leave through observables at the end.
 */
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindSponsorPicture.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailUseCases.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnsettledTap.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// The part that changes after construction, kept apart from the view model so that callbacks can
// hold it weakly and find nothing once the screen is gone. It has to be created by make_shared:
// `weak_from_this` is empty otherwise, and every reply would be dropped.
struct MarketsPlayTradesProposalDetailViewModel::State : std::enable_shared_from_this<State> {
    // Replays its last value to a late subscriber, as `toast` does. Until the first request it has
    // no value at all, unlike `answering`, which starts from false.
    rx::ReplaySubject<bool> overlay = rx::ReplaySubject<bool>::create(1);
    rx::BehaviorRelay<bool> answering{false};
    rx::ReplaySubject<Toast> toast = rx::ReplaySubject<Toast>::create(1);
    // Empty until the market's first value arrives. The handlers for sending, answering and
    // choosing players return early while it is empty.
    std::optional<MarketsPlayTradesItem> item;
    // Each kind of request has its own slot, so starting one doesn't drop another: a roster read
    // leaves a send in `running` alone, and a team refresh leaves the next answer alone.
    rx::Disposable running;
    rx::Disposable refresh;
    // The send or the answer whose reply never came, until the server's
    // proposals say whether it holds it (a tap that waits holds the overlay
    // and the buttons until then); the read under way.
    MarketsPlayUnsettledTap unsettled{[this](bool waiting) {
        // The busy flag goes up before the overlay and comes down after it, so the buttons are
        // blocked for as long as the overlay shows. `run` keeps the same order.
        if (waiting) answering.accept(true);
        overlay.onNext(waiting);
        if (!waiting) answering.accept(false);
    }};
    rx::Disposable settleRead;
    // Compose mode.
    std::optional<std::int64_t> senderCredits;
    std::optional<std::int64_t> receiverCredits;
    rx::Disposable roster;
    // Shown first to the screen: the failures of a compose without a team of the user.
    std::vector<Toast> bindingToasts;

    // One request under the overlay, in `slot` (a newer one replaces it); `answers`: it is also
    // the one answer running. A success goes to `done`; a failure toasts, unless `unanswered`
    // takes it (a reply that never came, settled by what the server holds).
    template <class T>
    void run(rx::Disposable State::*slot, bool answers, rx::Observable<fnd::Result<T>> request,
             std::function<void(State&, const T&)> done, std::function<bool(State&, const fnd::Error&)> unanswered = nullptr) {
        // Raised before subscribing because a request may reply at once, inside `subscribe`.
        // Raised afterwards, the flag would stay true with nothing left to clear it.
        if (answers) answering.accept(true);
        overlay.onNext(true);
        (this->*slot).dispose();
        std::weak_ptr<State> weakState = weak_from_this();
        // One result ends the request. The callback holds the state weakly because the state owns
        // this subscription, and a strong pointer would make the two keep each other alive.
        this->*slot = request.take(1).subscribe([weakState, answers, done, unanswered](const fnd::Result<T>& result) {
            auto state = weakState.lock();
            if (!state) return;
            // Both signals are cleared before the outcome is handled. `done` may open another
            // screen, and `unanswered` may put the overlay and the busy flag up again while it
            // settles; clearing them later would undo that.
            state->overlay.onNext(false);
            if (answers) state->answering.accept(false);
            if (result.isSuccess()) return done(*state, result.value());
            // The toast is skipped when `unanswered` returns true, since the write may have gone
            // through and showing a failure now could be wrong. Without a handler, as for the
            // roster, a failure is shown directly.
            if (!unanswered || !unanswered(*state, result.error())) state->failed(result.error());
        });
    }
    void failed(const fnd::Error& error) {
        toast.onNext(Toast({ToastView::ToastType::marketsError, marketsErrorMessage(error)}));
    }

    // The write through its unsettled state: at once, or once the server's
    // read says the earlier one was not done.
    void send(std::function<void()> write) { unsettled.tap(std::move(write)); }
    // After a failure: true when the server may hold the write; `read` then
    // says whether it does (calling back with true, false, or an error when
    // it got no answer), and `done` runs the write's success path.
    template <class T>
    bool settle(const fnd::Error& error, std::function<rx::Observable<fnd::Result<T>>()> read,
                std::function<bool(const T&)> holds, std::function<void(State&, const T&)> done) {
        std::weak_ptr<State> weakState = weak_from_this();
        // The verdict passed to `answer` carries no value, so the value read is kept here for the
        // success path. The pointer is shared because the read and that path are separate
        // callbacks which may run after this method has returned.
        auto found = std::make_shared<std::optional<T>>();
        UnsettledWrite::Read reading = [weakState, read, holds, found](std::function<void(UnsettledWrite::Found)> answer) {
            auto state = weakState.lock();
            if (!state) return;
            state->settleRead.dispose();
            state->settleRead = read().take(1).subscribe([answer, holds, found](const fnd::Result<T>& result) {
                // A failed read says nothing about the write, so it is reported apart from
                // `notDone`. Treating it as not done could let the same write go out twice.
                if (result.isFailure()) return answer(UnsettledWrite::Found::noAnswer);
                *found = result.value();
                answer(holds(result.value()) ? UnsettledWrite::Found::done : UnsettledWrite::Found::notDone);
            });
        };
        // The last callback shows the error of the write itself, not that of the read, and the
        // result tells `run` whether to hold back its own toast.
        return unsettled.failed(
            error, std::move(reading),
            [weakState, done, found] {
                auto state = weakState.lock();
                // Tests that a read stored a value, not what the value is. For a sent proposal T
                // is itself an optional, so the outer level says the server replied and the inner
                // one whether a proposal is waiting.
                if (state && *found) done(*state, **found);
            },
            [weakState, error] {
                if (auto state = weakState.lock()) state->failed(error);
            });
    }
    // The market's item as it changes.
    void follow(rx::Observable<MarketsPlayTradesItem> item, rx::DisposeBag& bag) {
        std::weak_ptr<State> weakState = weak_from_this();
        // The subscription goes into the caller's bag and ends with the view model. Handlers copy
        // the item when tapped, so a later change doesn't move a running request to other data.
        bag.insert(item.subscribe([weakState](const MarketsPlayTradesItem& value) {
            if (auto state = weakState.lock()) state->item = value;
        }));
    }
};

// Compose mode. The display values, the credits binding and the market item are set up for every
// user; the handlers for sending and choosing come last and need the user's own team.
MarketsPlayTradesProposalDetailViewModel::MarketsPlayTradesProposalDetailViewModel(
    MarketsTeam counterpart, std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> detailUseCases,
    rx::Observable<MarketsPlayTradesItem> item, Router strong)
    : proposal(), isComposing(true), router(std::move(strong)), state_(std::make_shared<State>()) {
    analyticsIdentifier = std::string("mkt_tra_open_trade");
    isButtonsContainerHidden = false;
    isSendProposalHidden = false;
    isStateViewHidden = true;
    stateViewColors = {ui::Color::clear()};

    const auto league = detailUseCases ? detailUseCases->leagueRepository : nullptr;
    const auto ownTeam = league ? league->userTeam() : std::nullopt;
    const bool isVelandra = league && league->leagueType() == LeagueType::velandra;
    const auto underAge = league ? league->underLimit() : std::nullopt;
    // The credits flags are passed crosswise: the sender's control listens to the receiver's flag
    // and the other way round. Passing a side its own flag would disable a control as soon as it
    // was filled.
    senderViewModel = std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(
        ownTeam, isVelandra, underAge, true, senderSelectedPlayers, selectPlayersTapped, isReceiverCreditsFilled.asObservable());
    receiverViewModel = std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(
        std::optional<MarketsTeam>(counterpart), isVelandra, underAge, false, receiverSelectedPlayers, selectPlayersTapped,
        isSenderCreditsFilled.asObservable());

    state_->follow(std::move(item), disposeBag_);
    std::weak_ptr<State> weakState = state_;
    // An amount on one side disables the other side's control.
    const auto bindCredits = [&](const std::shared_ptr<MarketsPlayTradesProposalDetailParticipantViewModel>& side,
                                 rx::BehaviorRelay<bool> flag, std::optional<std::int64_t> State::*amount) {
        if (!side || !side->creditsViewModel) return;
        disposeBag_.insert(side->creditsViewModel->state().subscribe(
            [weakState, flag, amount](const MarketPlayTradesProposalDetailCreditsViewState& value) {
                // Only `filled` counts as an amount; any other state, `filling` included, clears
                // it. If the sender enters 25, `senderCredits` becomes 25 and the sender's flag
                // true, which disables the receiver's control, and the receiver's amount stays
                // empty. Removing the 25 clears both again.
                const bool filled = value.kind == MarketPlayTradesProposalDetailCreditsViewState::Kind::filled;
                if (auto state = weakState.lock()) (*state).*amount = filled ? std::optional(value.amount) : std::nullopt;
                flag.accept(filled);
            }));
    };
    bindCredits(senderViewModel, isSenderCreditsFilled, &State::senderCredits);
    bindCredits(receiverViewModel, isReceiverCreditsFilled, &State::receiverCredits);

    // Without a team of the user the constructor stops here, before the send and choose handlers
    // are subscribed. `toastMessage` looks for exactly two entries in this list, so adding or
    // removing one means changing that test too.
    if (!ownTeam) {
        // Nothing can be sent nor chosen: the screen shows why, once, and taps start nothing.
        state_->bindingToasts = {
            Toast({ToastView::ToastType::marketsError, marketsErrorMessage(fnd::Error("Sender team doesn't exist", 0))}),
            Toast({ToastView::ToastType::marketsError, marketsErrorMessage(fnd::Error("Errore Generico", 1001))})};
        return;
    }
    const auto sender = *ownTeam;
    auto cases = std::move(detailUseCases);
    auto offered = senderSelectedPlayers;
    auto requested = receiverSelectedPlayers;
    auto* self = this;
    // The handler reads the lists, the amounts and the market when the tap comes, so it sends what
    // is chosen at that moment. It checks the busy flag itself as well, because the button's state
    // reaches the screen through the main scheduler and a second tap could come first.
    disposeBag_.insert(sendProposalTapped.asObservable().subscribe([weakState, cases, sender, counterpart, offered, requested,
                                                                    self](const rx::Void&) {
        auto state = weakState.lock();
        if (!state || !cases || !state->item || state->answering.value()) return;
        // At least one player on either side is required, the same rule that enables the button.
        // Credits with no players are not sent.
        if (offered.value().empty() && requested.value().empty()) return;
        MarketsPlayTradesProposal composed;
        composed.senderTeam = sender;
        composed.receiverTeam = counterpart;
        composed.playersOffered = offered.value();
        composed.creditsOffered = state->senderCredits;
        composed.playersRequested = requested.value();
        composed.creditsRequested = state->receiverCredits;
        composed.date = fnd::Date::now();
        // Built once and used twice: to create the proposal and, if the reply never comes, to
        // recognise it on the server. Building it again for the second use could pick up a changed
        // selection and miss the proposal already sent.
        const auto body = MarketsPlayTradesProposalDetailUseCases::request(sender.id, composed.playersOffered,
                                                                           composed.creditsOffered, counterpart.id,
                                                                           composed.playersRequested, composed.creditsRequested);
        auto strongRouter = self->router;
        // Sent either way: teams not stored here still show what was composed.
        // The closing screen may hold the module's last reference: keep it for the transition.
        const auto presentSent = [composed, strongRouter](const std::optional<MarketsPlayTradesProposal>& sent) {
            auto keep = strongRouter;
            keep.trigger(MarketsPlayTradesRoute::proposalPopup(sent.value_or(composed)));
        };
        // A copy of the market at the time of the tap, so that the write and a later read to
        // settle it ask about the same market.
        const auto market = *state->item;
        using Waiting = std::optional<MarketsPlayTradesProposalDTO>;
        // A reply that never came: the proposal waiting at the other team with this very body is
        // the one sent (a second would only duplicate it); without one, the send failed.
        const auto unanswered = [cases, market, body, presentSent, composed](State& state, const fnd::Error& error) {
            return state.settle<Waiting>(
                error, [cases, market, body] { return cases->waitingProposal(market, body); },
                [](const Waiting& found) { return found.has_value(); },
                [cases, presentSent, composed](State&, const Waiting& found) {
                    // A proposal found on the server is converted for display. If that gives
                    // nothing, the composed one is shown under the server's id: a waiting proposal
                    // with id "42" that can't be converted appears as composed, with id "42". A
                    // missing id becomes an empty string.
                    auto sent = found ? cases->proposal(*found) : std::nullopt;
                    if (!sent && found) {
                        sent = composed;
                        sent->id = found->id.value_or("");
                    }
                    presentSent(sent);
                });
        };
        std::weak_ptr<State> weakSending = state;
        // This write may have to wait for an earlier one to be settled, so it looks the state up
        // again when it runs and does nothing if the screen has gone.
        state->send([weakSending, cases, market, body, presentSent, unanswered] {
            auto sending = weakSending.lock();
            if (!sending) return;
            sending->run<std::optional<MarketsPlayTradesProposal>>(
                &State::running, true, cases->createProposal(market, body),
                [presentSent](State&, const std::optional<MarketsPlayTradesProposal>& sent) { presentSent(sent); }, unanswered);
        });
    }));
    disposeBag_.insert(selectPlayersTapped.asObservable().subscribe(
        [weakState, cases, sender, counterpart, offered, requested, self](bool isSenderSide) {
            auto state = weakState.lock();
            if (!state || !cases || !state->item) return;
            // True comes from the sender's section, false from the receiver's. The team and the
            // relay are chosen by the same flag, so the players picked end up on the side whose
            // roster was loaded.
            const auto side = isSenderSide ? sender : counterpart;
            auto relay = isSenderSide ? offered : requested;
            auto strongRouter = self->router;
            // A newer tap replaces the roster request still running.
            state->run<std::vector<MarketsPlayGenericFreeAgent>>(
                &State::roster, false, cases->teamRoster(*state->item, side.id),
                [side, relay, strongRouter](State&, const std::vector<MarketsPlayGenericFreeAgent>& tradable) {
                    auto keep = strongRouter;
                    keep.trigger(MarketsPlayTradesRoute::playersSelection(side, relay, tradable));
                });
        }));
}

// Show mode. What the user may do follows from two things, the proposal's status and whether the
// user's team is its sender, its receiver or neither. The display values are worked out once here
// and are not recomputed after an answer.
MarketsPlayTradesProposalDetailViewModel::MarketsPlayTradesProposalDetailViewModel(
    MarketsPlayTradesProposal shown, std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> detailUseCases,
    std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeams, rx::Observable<MarketsPlayTradesItem> item, Router strong)
    : proposal(std::move(shown)), router(std::move(strong)), state_(std::make_shared<State>()) {
    using S = MarketsPlayTradesProposalStatus;
    const auto league = detailUseCases ? detailUseCases->leagueRepository : nullptr;
    const auto userTeam = league ? league->userTeam() : std::nullopt;
    // Without a user team both flags are false, so the screen is read-only, as it is for a third
    // team.
    const bool isSender = userTeam && userTeam->id == proposal.senderTeam.id;
    const bool isReceiver = userTeam && userTeam->id == proposal.receiverTeam.id;
    const bool isOpen = proposal.status == S::open;
    const bool answers = isOpen && (isSender || isReceiver);
    isButtonsContainerHidden = !answers;
    // The sender's delete button sits in the same container as accept and reject, so the container
    // shows for both teams of an open proposal. For an open one the receiver sees accept with the
    // reject title, and the sender sees the delete title without accept.
    isRespondProposalHidden = !answers;
    isAcceptButtonHidden = !(isOpen && isReceiver);
    isDeleteButtonHidden = !(isOpen && isSender);
    // Only the receiver of an open proposal sees no banner: a third team reads it.
    isStateViewHidden = isOpen && isReceiver;
    rejectButtonTitle = localizedString(isOpen && isSender ? "markets_play.trades.delete_offer.button_title"
                                                           : "markets_play.trades.reject_offer.button_title");
    // Two equal colours make a plain banner. This has to come before the switch, where an accepted
    // or rejected proposal replaces them; an open or canceled one keeps them.
    stateViewColors = {assetColor("onSurfaceVariant"), assetColor("onSurfaceVariant")};
    // An answered proposal's banner on its state's gradient ("<state>1" to "<state>2"), with that state's arrows.
    const auto settled = [this](const char* text, const std::string& state) {
        stateViewText = text;
        stateViewColors = {assetColor(state + "1"), assetColor(state + "2")};
        // The state's name is part of the asset names. "rejected" gives the colours "rejected1"
        // and "rejected2" and the images "markets_play_trades_proposal_rejected_up_arrows" and
        // "..._down_arrows", so a new state needs four assets named this way.
        arrowUpImageName = "markets_play_trades_proposal_" + state + "_up_arrows";
        arrowDownImageName = "markets_play_trades_proposal_" + state + "_down_arrows";
    };
    switch (proposal.status) {
    case S::open: stateViewText = isStateViewHidden ? "" : "In attesa di risposta"; break;
    case S::rejected: settled("Proposta rifiutata", "rejected"); break;
    case S::canceled: stateViewText = "Annullato dall'utente"; break;
    case S::accepted: settled("Proposta accettata", "accepted"); break;
    }

    const bool isVelandra = league && league->leagueType() == LeagueType::velandra;
    const auto underAge = league ? league->underLimit() : std::nullopt;
    receiverViewModel =
        std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(proposal, isVelandra, underAge, false);
    senderViewModel = std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(proposal, isVelandra, underAge, true);

    state_->follow(std::move(item), disposeBag_);
    std::weak_ptr<State> weakState = state_;

    using Repository = MarketsPlayTradesProposalDetailRepository;
    using Action =
        rx::Observable<fnd::VoidResult> (Repository::*)(const std::string&, const std::string&, const std::string&) const;
    auto cases = std::move(detailUseCases);
    const auto answered = proposal;
    // One answer at a time: a tap while one runs is ignored. An answer whose
    // reply never came is settled by the proposal's status on the server: the
    // status it makes (accepted, rejected, cancelled) says it was done.
    auto answer = [weakState, cases, answered, refreshTeams](Action action, bool refreshesTeams, S makes) {
        // These checks run again when a deletion is confirmed, because the popup calls this lambda
        // later, when another answer may already be running or the screen may be gone.
        auto state = weakState.lock();
        if (!state || !cases || !state->item || state->answering.value()) return;
        const auto market = *state->item;
        // Shared by the direct reply and by the settled one, so the user sees the same toast and
        // the teams are refreshed in the same cases whichever way the success became known.
        const auto succeeded = [refreshTeams, refreshesTeams](State& self) {
            self.toast.onNext(Toast({ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")}));
            // Only accepting asks for the refresh. It runs in its own slot with no overlay, and a
            // newer refresh replaces one still running.
            if (refreshesTeams && refreshTeams) {
                self.refresh.dispose();
                self.refresh = refreshTeams->execute().subscribe([](const rx::Void&) {});
            }
        };
        const auto unanswered = [cases, market, answered, makes, succeeded](State& self, const fnd::Error& error) {
            return self.settle<S>(
                error, [cases, market, answered] { return cases->status(market, answered.id); },
                [makes](const S& status) { return status == makes; }, [succeeded](State& s, const S&) { succeeded(s); });
        };
        state->send([weakState, cases, market, action, answered, succeeded, unanswered] {
            auto sending = weakState.lock();
            if (!sending) return;
            sending->run<fnd::Unit>(
                &State::running, true, ((*cases->repository).*action)(market.division, market.id, answered.id),
                [succeeded](State& self, const fnd::Unit&) { succeeded(self); }, unanswered);
        });
    };
    disposeBag_.insert(acceptProposalTapped.asObservable().subscribe(
        [answer](const rx::Void&) { answer(&Repository::acceptProposal, true, S::accepted); }));
    disposeBag_.insert(rejectProposalTapped.asObservable().subscribe(
        [answer](const rx::Void&) { answer(&Repository::rejectProposal, false, S::rejected); }));
    auto* self = this;
    disposeBag_.insert(deleteProposalTapped.asObservable().subscribe([self, weakState, answer](const rx::Void&) {
        // No confirmation is opened while an answer is running. The deletion itself starts from
        // the popup's action and goes through `answer` like the other two, with `canceled` as the
        // status that proves it.
        auto state = weakState.lock();
        if (!state || state->answering.value()) return;
        PopupDoubleActionConfiguration configuration{PopupStyle::standard(),
                                                     ui::AttributedString("Attenzione"),
                                                     ui::AttributedString("Sei sicuro di voler eliminare questo scambio?"),
                                                     localizedString("popup.button_delete"),
                                                     localizedString("popup.button_cancel"),
                                                     [answer] { answer(&Repository::deleteProposal, false, S::canceled); },
                                                     nullptr};
        self->router.trigger(
            MarketsPlayTradesRoute::popup(std::make_shared<PopupViewModel>(PopupViewModel::Configuration(), configuration)));
    }));
}

MarketsPlayTradesProposalDetailViewModel::~MarketsPlayTradesProposalDetailViewModel() {
    // Ends the subscriptions held in the state, which the dispose bag doesn't cover. A request
    // added to `State` with a slot of its own has to be disposed here too.
    state_->running.dispose();
    state_->settleRead.dispose();
    state_->refresh.dispose();
    state_->roster.dispose();
}

void MarketsPlayTradesProposalDetailViewModel::closeProposal() { router.trigger(MarketsPlayTradesRoute::closeProposal()); }

rx::Observable<bool> MarketsPlayTradesProposalDetailViewModel::showActivityIndicator() const {
    return state_->overlay.asObservable();
}
rx::Observable<bool> MarketsPlayTradesProposalDetailViewModel::isAnswering() const { return state_->answering.asObservable(); }
rx::Observable<MarketsPlayTradesProposalDetailViewModel::Toast> MarketsPlayTradesProposalDetailViewModel::toastMessage() const {
    // The pair is put before the live toasts for each new subscription, so a second subscriber
    // would get both messages again. Without them the stream starts with the last toast, if there
    // was one.
    const auto& first = state_->bindingToasts;
    if (first.size() == 2) return state_->toast.asObservable().startWith(first[0], first[1]);
    return state_->toast.asObservable();
}

rx::Observable<bool> MarketsPlayTradesProposalDetailViewModel::isSendProposalButtonEnabled() const {
    // A stored proposal has nothing to send, so the value is a constant. The rest applies to
    // composing only.
    if (!isComposing) return rx::Observable<bool>::just(true);
    // Credits alone never enable it.
    return rx::combineLatest([](const std::vector<MarketsPlayer>& offered, const std::vector<MarketsPlayer>& requested,
                                bool answering) { return (!offered.empty() || !requested.empty()) && !answering; },
                             senderSelectedPlayers.asObservable(), receiverSelectedPlayers.asObservable(),
                             state_->answering.asObservable())
        .distinctUntilChanged()
        .observeOn(rx::MainScheduler::instance());
}

} // namespace drovo
