/*
 * Holds the state behind one paged list of proposal cards. The view pushes loads, pulls and taps
 * into the input relays and reads cards, empty state and loading flags back from the observables.
 * The outgoing and the incoming tab each need a model of their own, told apart by `isSent` and by
 * the repository passed in.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalTableCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// Declared only: the members hold them through shared_ptr, which needs no definition here.
class MarketsPlayTradesProposalsListRepository;
class MarketsPlayTradesProposalsListUseCases;

class CORE_EXPORT MarketsPlayTradesProposalsListViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    using Cards = std::vector<MarketsPlayTradesProposalTableCellViewModel>;
    using Toast = std::optional<std::pair<ToastView::ToastType, std::string>>;
    MarketsPlayTradesProposalsListViewModel(rx::Observable<MarketsPlayTradesItem> item,
                                            std::shared_ptr<MarketsPlayTradesProposalsListRepository> repository,
                                            Router router, std::shared_ptr<MarketsPlayTradesProposalsListUseCases> useCases,
                                            bool isSent);
    ~MarketsPlayTradesProposalsListViewModel();
    // A copy would share `state_` with the original, so two models would drive one list.
    MarketsPlayTradesProposalsListViewModel(const MarketsPlayTradesProposalsListViewModel&) = delete;
    MarketsPlayTradesProposalsListViewModel& operator=(const MarketsPlayTradesProposalsListViewModel&) = delete;

    // Inputs.
    const rx::PublishRelay<rx::Void> loadNext;
    // Kept apart from `refreshFromRefreshControl`, because a pull reloads without the overlay.
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::PublishRelay<rx::Void> refreshFromRefreshControl;
    const rx::PublishRelay<MarketsPlayTradesProposal> selectedProposal;

    // Outputs; each replays its latest value.
    const std::optional<std::string> analyticsIdentifier;
    rx::Observable<Cards> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> isRefreshing() const;
    rx::Observable<bool> isRefreshControlEnabled() const;
    rx::Observable<bool> showActivityIndicator() const;
    // Always none: the lists show failures in their empty state.
    rx::Observable<Toast> toastMessage() const;

    const std::shared_ptr<MarketsPlayTradesProposalsListRepository> repository;
    Router router;
    const std::shared_ptr<MarketsPlayTradesProposalsListUseCases> useCases;
    const bool isSent;

private:
    struct State;
    std::shared_ptr<State> state_;
    // Declared last, so destroyed first: the subscriptions it holds end before the state and the
    // relays above go away.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
