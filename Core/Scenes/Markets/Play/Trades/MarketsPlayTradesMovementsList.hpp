#pragma once
// The trades market's "Movimenti" tab: every accepted trade of the market as
// a card, paged by the server's cursor (the first page at every appearance,
// further pages at the bottom of the table, one ask at a time), and a search
// of the division's teams by name (3 characters or more, the text settled
// for 200 ms) that lists the found teams in place of the trades. Choosing a
// team loads its first page of accepted trades and opens its movements;
// choosing a card opens that proposal. A failed first page shows in the
// empty state, a failed team request as a toast. Everything runs on the main
// thread; only the latest request of each kind is answered.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsSections.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class ActivityIndicatorView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlayTradesMovementsListRepository;
class MarketsPlayTradesMovementsListUseCases;

enum class MarketsPlayTradesMovementsListSectionType { movements, teams };

// One row; the member `kind` names is set.
struct MarketsPlayTradesMovementsListCellType {
    enum class Kind { movement, team };
    Kind kind = Kind::movement;
    std::optional<MarketsPlayTradesProposalTableCellViewModel> movement;
    std::optional<MarketsPlayTeamsSearchCellViewModel> team;
};

struct MarketsPlayTradesMovementsListSection {
    using ItemType = MarketsPlayTradesMovementsListCellType;
    MarketsPlayTradesMovementsListSectionType type = MarketsPlayTradesMovementsListSectionType::movements;
    std::vector<MarketsPlayTradesMovementsListCellType> items;
};

using MarketsPlayTradesMovementsToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

class CORE_EXPORT MarketsPlayTradesMovementsListViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    using Sections = std::vector<MarketsPlayTradesMovementsListSection>;

    // `item` replays the market's current item; nothing is asked before `refreshData`.
    MarketsPlayTradesMovementsListViewModel(rx::Observable<MarketsPlayTradesItem> item,
                                            std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository,
                                            std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases, Router router);
    ~MarketsPlayTradesMovementsListViewModel();
    MarketsPlayTradesMovementsListViewModel(const MarketsPlayTradesMovementsListViewModel&) = delete;
    MarketsPlayTradesMovementsListViewModel& operator=(const MarketsPlayTradesMovementsListViewModel&) = delete;

    // Inputs.
    const rx::BehaviorRelay<bool> isSearchBarActive{false};
    const rx::PublishRelay<rx::Void> loadNext;
    const rx::PublishRelay<rx::Void> refreshData;
    const rx::PublishRelay<std::optional<std::string>> searchText;
    const rx::PublishRelay<MarketsPlayTradesProposal> selectedProposal;
    const rx::PublishRelay<std::int64_t> selectedTeamId;

    // Outputs; each replays its latest value.
    // The found teams while a search finds some, else the trades (no section for none, nothing before the first page).
    rx::Observable<Sections> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    // The footer's spinner while a page loads.
    rx::Observable<bool> showActivityIndicator() const;
    // The loading overlay while a team's trades load.
    rx::Observable<bool> showFullScreenActivityIndicator() const;
    rx::Observable<MarketsPlayTradesMovementsToast> toastMessage() const;

    // Dependencies.
    const rx::Observable<MarketsPlayTradesItem> item;
    const std::shared_ptr<MarketsPlayTradesMovementsListRepository> networkRepository;
    const std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases;
    const Router router;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Its layout is "MarketsPlayTradesMovementsListController" (identifiers
// "MarketsPlayTradesMovementsList.<outlet>"); the screen is its search bar's delegate.
class CORE_EXPORT MarketsPlayTradesMovementsListController : public BaseXIBController,
                                                             public ui::TableViewDelegate,
                                                             public ui::SearchBarDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayTradesMovementsListController";
    explicit MarketsPlayTradesMovementsListController(std::shared_ptr<MarketsPlayTradesMovementsListViewModel> viewModel);
    ~MarketsPlayTradesMovementsListController() override;
    std::optional<std::string> screenName() const override { return "mkt_tra_mov_closed"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    static void registerLayout();

    // Search bar: editing marks the search active; cancel empties and ends it; the search key only ends editing.
    void searchBarTextDidBeginEditing(ui::SearchBar& searchBar) override;
    void searchBarCancelButtonClicked(ui::SearchBar& searchBar) override;
    void searchBarSearchButtonClicked(ui::SearchBar& searchBar) override;

    // Table: a card's height or a found team's; a tap opens the card's proposal or the team's trades.
    std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath path) override;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<MarketsPlayEmptyView> emptyView;
    std::weak_ptr<ui::View> searchBarContainer;
    std::weak_ptr<ui::SearchBar> searchBar;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlayTradesMovementsListViewModel> viewModel;

private:
    void setupTableView();
    void setupSearchBar();
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
