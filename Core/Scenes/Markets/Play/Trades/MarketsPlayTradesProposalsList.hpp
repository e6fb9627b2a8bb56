#pragma once
// The proposals tab: the sent and the received proposals, each a paged list
// of cards over its list repository. A list loads only while the market runs
// in the user's division; every appearance, pull and return to the
// foreground reloads from the first page (latest wins), the overlay only for
// reloads that are not a pull; the bottom of the table asks the next page
// while there is one and none loads. Failures show in the empty state. A
// tapped card opens its detail. The container swipes between the two lists.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsContainerController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace ui {
class RefreshControl;
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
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
    MarketsPlayTradesProposalsListViewModel(const MarketsPlayTradesProposalsListViewModel&) = delete;
    MarketsPlayTradesProposalsListViewModel& operator=(const MarketsPlayTradesProposalsListViewModel&) = delete;

    // Inputs.
    const rx::PublishRelay<rx::Void> loadNext;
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
    rx::DisposeBag disposeBag_;
};

// Built in code (identifiers "MarketsPlayTradesProposalsListController.<outlet>").
class CORE_EXPORT MarketsPlayTradesProposalsListController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesProposalsListController";
    MarketsPlayTradesProposalsListController(std::shared_ptr<MarketsPlayTradesProposalsListViewModel> viewModel,
                                             std::shared_ptr<ui::RefreshControl> refreshControl);
    ~MarketsPlayTradesProposalsListController() override;
    std::optional<std::string> screenName() const override { return viewModel->analyticsIdentifier; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<ui::RefreshControl> refreshControl;
    const std::shared_ptr<MarketsPlayTradesProposalsListViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The outgoing tab first, then the incoming one.
class CORE_EXPORT MarketsPlayTradesProposalsListsContainer : public MarketsPlayMovementsContainerController {
public:
    MarketsPlayTradesProposalsListsContainer(std::shared_ptr<MarketsPlayTradesProposalsListController> outgoing,
                                             std::shared_ptr<MarketsPlayTradesProposalsListController> incoming);
};

} // namespace drovo
