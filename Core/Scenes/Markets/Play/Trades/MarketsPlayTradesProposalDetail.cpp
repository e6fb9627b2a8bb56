#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailViewModel.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRefreshFantaTeamsUseCase.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketPlayTradesProposalDetailCreditsViewState.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCredits.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailParticipantViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalParticipant.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/PopupViewModel.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

struct MarketsPlayTradesProposalDetailViewModel::State : std::enable_shared_from_this<State> {
    rx::ReplaySubject<bool> overlay = rx::ReplaySubject<bool>::create(1);
    rx::BehaviorRelay<bool> answering{false};
    rx::ReplaySubject<Toast> toast = rx::ReplaySubject<Toast>::create(1);
    std::optional<MarketsPlayTradesItem> item;
    rx::Disposable running;
    rx::Disposable refresh;
    // Compose mode.
    std::optional<std::int64_t> senderCredits;
    std::optional<std::int64_t> receiverCredits;
    rx::Disposable roster;
    // Shown first to the screen: the failures of a compose without a team of the user.
    std::vector<Toast> bindingToasts;
};

namespace {

std::optional<std::int64_t> marketsTradesFilledCredits(const MarketPlayTradesProposalDetailCreditsViewState& state) {
    if (state.kind == MarketPlayTradesProposalDetailCreditsViewState::Kind::filled) return state.amount;
    return std::nullopt;
}

} // namespace

MarketsPlayTradesProposalDetailViewModel::MarketsPlayTradesProposalDetailViewModel(
    MarketsTeam counterpart, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> detailUseCases, rx::Observable<MarketsPlayTradesItem> item,
    Router strong)
    : proposal(), isComposing(true), leagueRepository(std::move(league)), router(std::move(strong)),
      useCases(std::move(detailUseCases)), state_(std::make_shared<State>()) {
    analyticsIdentifier = std::string("mkt_tra_open_trade");
    arrowDownImageName = "markets_play_trades_proposal_down_arrows";
    arrowUpImageName = "markets_play_trades_proposal_up_arrows";
    isButtonsContainerHidden = false;
    isSendProposalHidden = false;
    isStateViewHidden = true;
    stateViewColors = {ui::Color::clear()};

    const auto ownTeam = leagueRepository ? leagueRepository->userTeam() : std::nullopt;
    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    const auto underAge = leagueRepository ? leagueRepository->underLimit() : std::nullopt;
    senderViewModel = std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(
        ownTeam, isVelandra, underAge, true, senderSelectedPlayers, selectPlayersTapped, isReceiverCreditsFilled.asObservable());
    receiverViewModel = std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(
        std::optional<MarketsTeam>(counterpart), isVelandra, underAge, false, receiverSelectedPlayers, selectPlayersTapped,
        isSenderCreditsFilled.asObservable());

    std::weak_ptr<State> weakState = state_;
    disposeBag_.insert(item.subscribe([weakState](const MarketsPlayTradesItem& value) {
        if (auto state = weakState.lock()) state->item = value;
    }));
    // An amount on one side disables the other side's control.
    const auto bindCredits = [&](const std::shared_ptr<MarketsPlayTradesProposalDetailParticipantViewModel>& side,
                                 rx::BehaviorRelay<bool> flag, std::optional<std::int64_t> State::*amount) {
        if (!side || !side->creditsViewModel) return;
        disposeBag_.insert(side->creditsViewModel->state().subscribe(
            [weakState, flag, amount](const MarketPlayTradesProposalDetailCreditsViewState& value) {
                if (auto state = weakState.lock()) (*state).*amount = marketsTradesFilledCredits(value);
                flag.accept(value.kind == MarketPlayTradesProposalDetailCreditsViewState::Kind::filled);
            }));
    };
    bindCredits(senderViewModel, isSenderCreditsFilled, &State::senderCredits);
    bindCredits(receiverViewModel, isReceiverCreditsFilled, &State::receiverCredits);

    if (!ownTeam) {
        // Nothing can be sent nor chosen: the screen shows why, once, and taps start nothing.
        state_->bindingToasts = {Toast({ToastView::ToastType::marketsError,
                                        marketsErrorMessage(fnd::Error("Sender team doesn't exist", 0))}),
                                 Toast({ToastView::ToastType::marketsError,
                                        marketsErrorMessage(fnd::Error("Errore Generico", 1001))})};
        return;
    }
    const auto sender = *ownTeam;
    auto cases = useCases;
    auto offered = senderSelectedPlayers;
    auto requested = receiverSelectedPlayers;
    auto* self = this;
    disposeBag_.insert(sendProposalTapped.asObservable().subscribe([weakState, cases, sender, counterpart, offered, requested,
                                                                    self](const rx::Void&) {
        auto state = weakState.lock();
        if (!state || !cases || !state->item || state->answering.value()) return;
        if (offered.value().empty() && requested.value().empty()) return;
        MarketsPlayTradesProposal composed;
        composed.senderTeam = sender;
        composed.receiverTeam = counterpart;
        composed.playersOffered = offered.value();
        composed.creditsOffered = state->senderCredits;
        composed.playersRequested = requested.value();
        composed.creditsRequested = state->receiverCredits;
        composed.date = fnd::Date::now();
        const auto body = MarketsPlayTradesProposalDetailUseCases::request(
            sender.id, composed.playersOffered, composed.creditsOffered, counterpart.id, composed.playersRequested,
            composed.creditsRequested);
        state->answering.accept(true);
        state->overlay.onNext(true);
        auto strongRouter = self->router;
        state->running =
            cases->createProposal(*state->item, body)
                .take(1)
                .subscribe([weakState, composed, strongRouter](
                               const fnd::Result<std::optional<MarketsPlayTradesProposal>>& result) {
                    auto state = weakState.lock();
                    if (!state) return;
                    state->overlay.onNext(false);
                    state->answering.accept(false);
                    if (result.isFailure()) {
                        state->toast.onNext(
                            Toast({ToastView::ToastType::marketsError, marketsErrorMessage(result.error())}));
                        return;
                    }
                    // Sent either way: teams not stored here still show what was composed.
                    // The closing screen may hold the module's last reference: keep it for the transition.
                    auto keep = strongRouter;
                    keep.trigger(MarketsPlayTradesRoute::proposalPopup(result.value().value_or(composed)));
                });
    }));
    disposeBag_.insert(selectPlayersTapped.asObservable().subscribe([weakState, cases, sender, counterpart, offered, requested,
                                                                     self](bool isSenderSide) {
        auto state = weakState.lock();
        if (!state || !cases || !state->item) return;
        const auto side = isSenderSide ? sender : counterpart;
        auto relay = isSenderSide ? offered : requested;
        state->overlay.onNext(true);
        auto strongRouter = self->router;
        // A newer tap replaces the roster request still running.
        state->roster.dispose();
        state->roster = cases->teamRoster(*state->item, side.id)
                            .take(1)
                            .subscribe([weakState, side, relay, strongRouter](
                                           const fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>& result) {
                                auto state = weakState.lock();
                                if (!state) return;
                                state->overlay.onNext(false);
                                if (result.isFailure()) {
                                    state->toast.onNext(Toast(
                                        {ToastView::ToastType::marketsError, marketsErrorMessage(result.error())}));
                                    return;
                                }
                                auto keep = strongRouter;
                                keep.trigger(MarketsPlayTradesRoute::playersSelection(side, relay, result.value()));
                            });
    }));
}

MarketsPlayTradesProposalDetailViewModel::MarketsPlayTradesProposalDetailViewModel(
    MarketsPlayTradesProposal shown, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> detailUseCases,
    std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeams, rx::Observable<MarketsPlayTradesItem> item,
    Router strong)
    : proposal(std::move(shown)), leagueRepository(std::move(league)), router(std::move(strong)),
      useCases(std::move(detailUseCases)), state_(std::make_shared<State>()) {
    using S = MarketsPlayTradesProposalStatus;
    const auto userTeam = leagueRepository ? leagueRepository->userTeam() : std::nullopt;
    const bool isSender = userTeam && userTeam->id == proposal.senderTeam.id;
    const bool isReceiver = userTeam && userTeam->id == proposal.receiverTeam.id;
    const bool isOpen = proposal.status == S::open;
    const bool answers = isOpen && (isSender || isReceiver);
    isButtonsContainerHidden = !answers;
    isRespondProposalHidden = !answers;
    isAcceptButtonHidden = !(isOpen && isReceiver);
    isDeleteButtonHidden = !(isOpen && isSender);
    // Only the receiver of an open proposal sees no banner: a third team reads it.
    isStateViewHidden = isOpen && isReceiver;
    rejectButtonTitle = localizedString(isOpen && isSender ? "markets_play.trades.delete_offer.button_title"
                                                           : "markets_play.trades.reject_offer.button_title");
    arrowUpImageName = "markets_play_trades_proposal_up_arrows";
    arrowDownImageName = "markets_play_trades_proposal_down_arrows";
    stateViewColors = {assetColor("onSurfaceVariant"), assetColor("onSurfaceVariant")};
    switch (proposal.status) {
    case S::open: stateViewText = isStateViewHidden ? "" : "In attesa di risposta"; break;
    case S::rejected:
        stateViewText = "Proposta rifiutata";
        stateViewColors = {assetColor("rejected1"), assetColor("rejected2")};
        arrowUpImageName = "markets_play_trades_proposal_rejected_up_arrows";
        arrowDownImageName = "markets_play_trades_proposal_rejected_down_arrows";
        break;
    case S::canceled: stateViewText = "Annullato dall'utente"; break;
    case S::accepted:
        stateViewText = "Proposta accettata";
        stateViewColors = {assetColor("accepted1"), assetColor("accepted2")};
        arrowUpImageName = "markets_play_trades_proposal_accepted_up_arrows";
        arrowDownImageName = "markets_play_trades_proposal_accepted_down_arrows";
        break;
    }

    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    const auto underAge = leagueRepository ? leagueRepository->underLimit() : std::nullopt;
    receiverViewModel =
        std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(proposal, isVelandra, underAge, false);
    senderViewModel = std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(proposal, isVelandra, underAge, true);

    std::weak_ptr<State> weakState = state_;
    disposeBag_.insert(item.subscribe([weakState](const MarketsPlayTradesItem& value) {
        if (auto state = weakState.lock()) state->item = value;
    }));

    using Action = rx::Observable<fnd::VoidResult> (MarketsPlayTradesProposalDetailUseCases::*)(
        const MarketsPlayTradesItem&, const MarketsPlayTradesProposal&) const;
    auto cases = useCases;
    const auto answered = proposal;
    // One answer at a time: a tap while one runs is ignored.
    auto answer = [weakState, cases, answered, refreshTeams](Action action, bool refreshesTeams) {
        auto state = weakState.lock();
        if (!state || !cases || !state->item || state->answering.value()) return;
        state->answering.accept(true);
        state->overlay.onNext(true);
        state->running = ((*cases).*action)(*state->item, answered)
                             .take(1)
                             .subscribe([weakState, refreshTeams, refreshesTeams](const fnd::VoidResult& result) {
                                 auto self = weakState.lock();
                                 if (!self) return;
                                 self->overlay.onNext(false);
                                 self->answering.accept(false);
                                 if (result.isFailure()) {
                                     self->toast.onNext(Toast({ToastView::ToastType::marketsError,
                                                               marketsErrorMessage(result.error())}));
                                     return;
                                 }
                                 self->toast.onNext(Toast({ToastView::ToastType::marketsSuccess,
                                                           localizedString("markets.toast_success_message")}));
                                 if (refreshesTeams && refreshTeams) {
                                     self->refresh.dispose();
                                     self->refresh = refreshTeams->execute().subscribe([](const rx::Void&) {});
                                 }
                             });
    };
    disposeBag_.insert(acceptProposalTapped.asObservable().subscribe(
        [answer](const rx::Void&) { answer(&MarketsPlayTradesProposalDetailUseCases::acceptProposal, true); }));
    disposeBag_.insert(rejectProposalTapped.asObservable().subscribe(
        [answer](const rx::Void&) { answer(&MarketsPlayTradesProposalDetailUseCases::rejectProposal, false); }));
    auto* self = this;
    disposeBag_.insert(deleteProposalTapped.asObservable().subscribe([self, weakState, answer](const rx::Void&) {
        auto state = weakState.lock();
        if (!state || state->answering.value()) return;
        PopupDoubleActionConfiguration configuration{PopupStyle::standard(),
                                                     ui::AttributedString("Attenzione"),
                                                     ui::AttributedString("Sei sicuro di voler eliminare questo scambio?"),
                                                     localizedString("popup.button_delete"),
                                                     localizedString("popup.button_cancel"),
                                                     [answer] {
                                                         answer(&MarketsPlayTradesProposalDetailUseCases::deleteProposal, false);
                                                     },
                                                     nullptr};
        self->router.trigger(MarketsPlayTradesRoute::popup(std::make_shared<PopupViewModel>(PopupViewModel::Configuration(), configuration)));
    }));
}

MarketsPlayTradesProposalDetailViewModel::~MarketsPlayTradesProposalDetailViewModel() {
    state_->running.dispose();
    state_->refresh.dispose();
    state_->roster.dispose();
}

void MarketsPlayTradesProposalDetailViewModel::closeProposal() { router.trigger(MarketsPlayTradesRoute::closeProposal()); }

rx::Observable<bool> MarketsPlayTradesProposalDetailViewModel::showActivityIndicator() const {
    return state_->overlay.asObservable();
}
rx::Observable<bool> MarketsPlayTradesProposalDetailViewModel::isAnswering() const {
    return state_->answering.asObservable();
}
rx::Observable<MarketsPlayTradesProposalDetailViewModel::Toast> MarketsPlayTradesProposalDetailViewModel::toastMessage() const {
    const auto& first = state_->bindingToasts;
    if (first.size() == 2) return state_->toast.asObservable().startWith(first[0], first[1]);
    return state_->toast.asObservable();
}

rx::Observable<bool> MarketsPlayTradesProposalDetailViewModel::isSendProposalButtonEnabled() const {
    if (!isComposing) return rx::Observable<bool>::just(true);
    // Credits alone never enable it.
    return rx::combineLatest(
               [](const std::vector<MarketsPlayer>& offered, const std::vector<MarketsPlayer>& requested, bool answering) {
                   return (!offered.empty() || !requested.empty()) && !answering;
               },
               senderSelectedPlayers.asObservable(), receiverSelectedPlayers.asObservable(), state_->answering.asObservable())
        .distinctUntilChanged()
        .observeOn(rx::MainScheduler::instance());
}

} // namespace drovo
