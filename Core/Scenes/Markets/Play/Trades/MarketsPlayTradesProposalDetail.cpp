#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetail.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRefreshFantaTeamsUseCase.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"
#include "Core/View/Components/AssetColor.hpp"
#include "Core/View/Components/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/PopupViewModel.hpp"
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
};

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
}

void MarketsPlayTradesProposalDetailViewModel::closeProposal() { router.trigger(MarketsPlayTradesRoute::closeProposal()); }

rx::Observable<bool> MarketsPlayTradesProposalDetailViewModel::showActivityIndicator() const {
    return state_->overlay.asObservable();
}
rx::Observable<bool> MarketsPlayTradesProposalDetailViewModel::isAnswering() const {
    return state_->answering.asObservable();
}
rx::Observable<MarketsPlayTradesProposalDetailViewModel::Toast> MarketsPlayTradesProposalDetailViewModel::toastMessage() const {
    return state_->toast.asObservable();
}

} // namespace drovo
