#pragma once
// The token market's third tab: every team's purchases, newest first, paged
// by the server's cursor (the first page at every appearance and after every
// deletion, further pages at the bottom of the list); an administrator's
// cancellation of a purchase of the current matchday after a confirmation;
// and a search of the division's fantasy teams by name (3 characters or
// more) whose tap opens that team's purchases. Everything runs on the main
// thread; only the latest request of each kind is answered.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovements.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class ActivityIndicatorView;
class Label;
class SearchBar;
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlayTokenMovementCell;

using MarketsPlayTokenMovementsToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

class CORE_EXPORT MarketsPlayTokenMovementsListViewModel {
public:
    using Sections = std::vector<MarketsPlayTokenMovementsListSection>;

    // Nothing is asked before `refreshData`.
    MarketsPlayTokenMovementsListViewModel(
        rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay,
        std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
        std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra,
        ui::StrongRouter<MarketsPlayTokenRoute> router);
    ~MarketsPlayTokenMovementsListViewModel();
    MarketsPlayTokenMovementsListViewModel(const MarketsPlayTokenMovementsListViewModel&) = delete;
    MarketsPlayTokenMovementsListViewModel& operator=(const MarketsPlayTokenMovementsListViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteMovementRelay;
    rx::BehaviorRelay<bool> isSearchBarActive{false};
    rx::PublishRelay<rx::Void> loadNext;
    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<std::optional<std::string>> searchText;
    rx::PublishRelay<std::int64_t> selectedTeamId;

    // Outputs; each replays its latest value.
    // The found teams while a search finds some, else the one section of purchases (none before the first page).
    rx::Observable<Sections> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    // The footer's indicator while a page loads.
    rx::Observable<bool> showActivityIndicator() const;
    // The loading overlay while a deletion or a team's page runs.
    rx::Observable<bool> showFullScreenActivityIndicator() const;
    rx::Observable<MarketsPlayTokenMovementsToast> toastMessage() const;

    const rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay;
    const std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Built in code (identifiers "MarketsPlayTokenMovementsListController.<outlet>").
class CORE_EXPORT MarketsPlayTokenMovementsListController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayTokenMovementsListController";
    explicit MarketsPlayTokenMovementsListController(std::shared_ptr<MarketsPlayTokenMovementsListViewModel> viewModel);
    ~MarketsPlayTokenMovementsListController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<ui::View> searchBarContainer;
    std::shared_ptr<ui::SearchBar> searchBar;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlayTokenMovementsListViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
