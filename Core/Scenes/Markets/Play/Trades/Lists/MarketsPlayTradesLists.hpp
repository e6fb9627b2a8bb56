#pragma once
// The trades market's lists of proposal cards: the "Proposte" tab (the sent
// and the received proposals in one container) and the "Movimenti" tab with
// one team's accepted trades.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMovementPage.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTradesProposalsListRepository;
class MarketsPlayTradesProposalsListUseCases;
class MarketsPlayTradesMovementsListRepository;

class CORE_EXPORT MarketsPlayTradesProposalsListViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    using Cards = std::vector<MarketsPlayTradesProposalTableCellViewModel>;
    MarketsPlayTradesProposalsListViewModel(rx::Observable<MarketsPlayTradesItem> item,
                                            std::shared_ptr<MarketsPlayTradesProposalsListRepository> repository, Router router,
                                            std::shared_ptr<MarketsPlayTradesProposalsListUseCases> useCases, bool isSent);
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

    const std::shared_ptr<MarketsPlayTradesProposalsListRepository> repository;
    const bool isSent;

private:
    struct State;
    std::shared_ptr<State> state_;
    rx::DisposeBag disposeBag_;
};

// The proposals tab: the sent and the received proposals, each a paged list
// of cards over its list repository. A list loads only while the market runs
// in the user's division; every appearance, pull and return to the
// foreground reloads from the first page (latest wins), the overlay only for
// reloads that are not a pull; the bottom of the table asks the next page
// while there is one and none loads. Failures show in the empty state. A
// tapped card opens its detail. The container swipes between the two lists.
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
    static constexpr const char* typeName = "MarketsPlayTradesProposalsListsContainer";
    // Its own name, not the shared screen's it builds on.
    std::string className() const override { return typeName; }
    MarketsPlayTradesProposalsListsContainer(std::shared_ptr<MarketsPlayTradesProposalsListController> outgoing,
                                             std::shared_ptr<MarketsPlayTradesProposalsListController> incoming);
};

// The trades market's "Movimenti" tab: every accepted trade of the market as a card on the kinds' team-search
// list (the typed text settled for 200 ms); a chosen team opens its accepted trades, a chosen card its proposal.
using MarketsPlayTradesMovementsListSectionType = MarketsPlayKindSearchSectionType;
// A card's row holds a MarketsPlayTradesProposalTableCellViewModel.
using MarketsPlayTradesMovementsListCellType = MarketsPlayKindSearchRow;

// The records as the lists' card rows (none without use cases), each drawn as
// sent when the user's team sent it.
CORE_EXPORT MarketsPlayKindSearchPolicy::Rows marketsPlayTradesCardRows(const MarketsPlayTradesProposalsListUseCases* useCases,
                                                                        const std::vector<MarketsPlayTradesProposalDTO>& records);

class CORE_EXPORT MarketsPlayTradesMovementsListViewModel : public MarketsPlayKindTeamSearchListViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;

    // `item` replays the market's current item; nothing is asked before `refreshData`.
    MarketsPlayTradesMovementsListViewModel(rx::Observable<MarketsPlayTradesItem> item,
                                            std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository,
                                            std::shared_ptr<MarketsPlayTradesProposalsListUseCases> useCases, Router router);
    ~MarketsPlayTradesMovementsListViewModel() override;

    const rx::PublishRelay<MarketsPlayTradesProposal> selectedProposal;

private:
    // The market's division and identifier, from the latest item.
    MarketsPlayTradesMovementsListViewModel(std::shared_ptr<std::pair<std::string, std::string>> marketKey,
                                            rx::Observable<MarketsPlayTradesItem> item,
                                            std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository,
                                            std::shared_ptr<MarketsPlayTradesProposalsListUseCases> useCases, Router router);
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT MarketsPlayTradesTeamMovementsViewModel : public MarketsPlayKindTeamPageViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    using Cards = std::vector<MarketsPlayTradesProposalTableCellViewModel>;

    // The first page is the repository's records (none without one), from which it pages on by its own cursor.
    MarketsPlayTradesTeamMovementsViewModel(const MarketsTeam& team,
                                            std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository,
                                            std::shared_ptr<MarketsPlayTradesProposalsListUseCases> useCases, Router router);
    ~MarketsPlayTradesTeamMovementsViewModel() override;

    const rx::PublishRelay<MarketsPlayTradesProposal> selectedProposal;

    // The cards; replays its latest value (the first page from the start).
    rx::Observable<Cards> dataSource() const;
    // The team's logo, name and manager; never the under badge.
    const MarketsPlayMovementDetailHeaderViewModel tableHeaderViewModel;
    const std::string title;

    const std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository;

private:
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
