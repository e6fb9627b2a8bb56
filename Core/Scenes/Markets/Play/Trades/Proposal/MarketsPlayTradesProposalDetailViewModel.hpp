#pragma once
// The trade proposal detail's model: the two sides, the credits and the send, accept and reject actions.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTradesProposalDetailUseCases;

// The proposal detail in its two modes.
// Compose: the user's team ("Tu") offers players and credits to the chosen
// counterpart and asks for its players; credits sit on one side at most and
// only players enable the send. A send runs alone; its success closes the
// screen and presents the sent popup (built from the composed sides when the
// answer names teams not stored here), a failure toasts and keeps everything.
// Without a team of the user two error toasts show and nothing starts.
// Existing: its banner and arrows by status, and the answers the user may
// give. Accept and reject only for the receiver's team, delete (behind "Sei
// sicuro di voler eliminare questo scambio?") only for the sender's, both
// only while open; anyone else reads it. An answer runs alone: taps during it
// are ignored and the buttons are disabled. A success toasts and, once the
// toast has gone, the screen closes; after an accept the league's teams
// reload. A failure toasts and keeps everything.
class CORE_EXPORT MarketsPlayTradesProposalDetailViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    using Toast = std::optional<std::pair<ToastView::ToastType, std::string>>;
    // Compose mode, to the counterpart `team`.
    MarketsPlayTradesProposalDetailViewModel(MarketsTeam team, std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> useCases,
                                             rx::Observable<MarketsPlayTradesItem> item, Router router);
    // Existing mode.
    MarketsPlayTradesProposalDetailViewModel(MarketsPlayTradesProposal proposal,
                                             std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> useCases,
                                             std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase,
                                             rx::Observable<MarketsPlayTradesItem> item, Router router);
    ~MarketsPlayTradesProposalDetailViewModel();
    MarketsPlayTradesProposalDetailViewModel(const MarketsPlayTradesProposalDetailViewModel&) = delete;
    MarketsPlayTradesProposalDetailViewModel& operator=(const MarketsPlayTradesProposalDetailViewModel&) = delete;

    // Inputs.
    const rx::PublishRelay<rx::Void> acceptProposalTapped;
    const rx::PublishRelay<rx::Void> rejectProposalTapped;
    // Asks for the confirmation; its delete button sends the request.
    const rx::PublishRelay<rx::Void> deleteProposalTapped;
    // Compose mode's inputs.
    const rx::BehaviorRelay<bool> isReceiverCreditsFilled{false};
    const rx::BehaviorRelay<bool> isSenderCreditsFilled{false};
    // True: the sender's players; false: the receiver's.
    const rx::PublishRelay<bool> selectPlayersTapped;
    const rx::BehaviorRelay<std::vector<MarketsPlayer>> receiverSelectedPlayers{std::vector<MarketsPlayer>{}};
    const rx::BehaviorRelay<std::vector<MarketsPlayer>> senderSelectedPlayers{std::vector<MarketsPlayer>{}};
    const rx::PublishRelay<rx::Void> sendProposalTapped;
    // The screen calls it once the success toast has gone.
    void closeProposal();

    // Outputs, fixed at construction.
    // Existing mode: the proposal shown; compose mode: an empty one.
    const MarketsPlayTradesProposal proposal;
    const bool isComposing = false;
    std::optional<std::string> analyticsIdentifier = std::string("mkt_tra_trade_detail");
    std::string arrowDownImageName = "markets_play_trades_proposal_down_arrows";
    std::string arrowUpImageName = "markets_play_trades_proposal_up_arrows";
    std::string rejectButtonTitle;
    bool isAcceptButtonHidden = true;
    bool isButtonsContainerHidden = true;
    bool isDeleteButtonHidden = true;
    bool isSendProposalHidden = true;
    bool isRespondProposalHidden = true;
    bool isStateViewHidden = false;
    std::vector<ui::Color> stateViewColors;
    std::string stateViewText;
    std::shared_ptr<MarketsPlayTradesProposalDetailParticipantViewModel> receiverViewModel;
    std::shared_ptr<MarketsPlayTradesProposalDetailParticipantViewModel> senderViewModel;
    // Outputs that change; each replays its latest value.
    // Compose: a player on either side and no send running; existing: true.
    rx::Observable<bool> isSendProposalButtonEnabled() const;
    rx::Observable<bool> showActivityIndicator() const;
    // True while a send or an answer runs (the buttons are disabled).
    rx::Observable<bool> isAnswering() const;
    rx::Observable<Toast> toastMessage() const;

    Router router;

private:
    struct State;
    std::shared_ptr<State> state_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
