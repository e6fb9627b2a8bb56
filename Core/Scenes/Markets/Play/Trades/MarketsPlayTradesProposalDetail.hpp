#pragma once
// The detail of an existing proposal: its banner and arrows by status, and
// the answers the user may give. Accept and reject only for the receiver's
// team, delete (behind "Sei sicuro di voler eliminare questo scambio?") only
// for the sender's, both only while open; anyone else reads it. An answer
// runs alone: taps during it are ignored and the buttons are disabled. A
// success toasts and, once the toast has gone, the screen closes; after an
// accept the league's teams reload. A failure toasts and keeps everything.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRefreshFantaTeamsUseCase;
class MarketsPlayTradesProposalDetailUseCases;

class CORE_EXPORT MarketsPlayTradesProposalDetailViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    using Toast = std::optional<std::pair<ToastView::ToastType, std::string>>;
    MarketsPlayTradesProposalDetailViewModel(MarketsPlayTradesProposal proposal,
                                             std::shared_ptr<MarketsLeagueRepository> leagueRepository,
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
    // The screen calls it once the success toast has gone.
    void closeProposal();

    // Outputs, fixed at construction.
    const MarketsPlayTradesProposal proposal;
    std::optional<std::string> analyticsIdentifier = std::string("mkt_tra_trade_detail");
    std::string arrowDownImageName;
    std::string arrowUpImageName;
    std::string rejectButtonTitle;
    bool isAcceptButtonHidden = true;
    bool isButtonsContainerHidden = true;
    bool isDeleteButtonHidden = true;
    bool isSendProposalHidden = true;
    bool isRespondProposalHidden = true;
    bool isStateViewHidden = false;
    std::vector<ui::Color> stateViewColors;
    std::string stateViewText;
    // Outputs that change; each replays its latest value.
    rx::Observable<bool> showActivityIndicator() const;
    // True while an answer runs (the buttons are disabled).
    rx::Observable<bool> isAnswering() const;
    rx::Observable<Toast> toastMessage() const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    Router router;
    const std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> useCases;

private:
    struct State;
    std::shared_ptr<State> state_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
