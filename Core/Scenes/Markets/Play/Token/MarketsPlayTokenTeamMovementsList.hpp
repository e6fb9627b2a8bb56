#pragma once
// One fantasy team's purchases in a token market, pushed from the movements
// tab with the first page that tab loaded: a header with the team's logo,
// name and manager, then its purchases in the server's order, further pages
// at the bottom of the list. Read-only; everything runs on the main thread.
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovements.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class ActivityIndicatorView;
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlayTokenTeamMovementsListHeader;

struct MarketsPlayTokenTeamMovementsListHeaderViewModel {
    std::string logoURL;
    std::string teamName;
    std::string managerName;
    bool operator==(const MarketsPlayTokenTeamMovementsListHeaderViewModel&) const = default;
};

class CORE_EXPORT MarketsPlayTokenTeamMovementsListViewModel {
public:
    using Rows = std::vector<std::shared_ptr<const MarketsPlayTokenMovementCellViewModel>>;

    // `networkRepository` holds the response's purchases and cursor already.
    MarketsPlayTokenTeamMovementsListViewModel(
        const MarketsPlayTokenMovementsResponse& response, const MarketsTeam& team,
        std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository,
        std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases, bool isVelandra);
    ~MarketsPlayTokenTeamMovementsListViewModel();
    MarketsPlayTokenTeamMovementsListViewModel(const MarketsPlayTokenTeamMovementsListViewModel&) = delete;
    MarketsPlayTokenTeamMovementsListViewModel& operator=(const MarketsPlayTokenTeamMovementsListViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<rx::Void> loadNext;
    // Nothing sends into it or reads it: this list deletes nothing.
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteMovementRelay;

    // Outputs; each replays its latest value (the first page from the start).
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> showActivityIndicator() const;
    const MarketsPlayTokenTeamMovementsListHeaderViewModel tableHeaderViewModel;

    const std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Built in code (identifiers "MarketsPlayTokenTeamMovementsListController.<outlet>").
class CORE_EXPORT MarketsPlayTokenTeamMovementsListController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayTokenTeamMovementsListController";
    explicit MarketsPlayTokenTeamMovementsListController(
        std::shared_ptr<MarketsPlayTokenTeamMovementsListViewModel> viewModel);
    ~MarketsPlayTokenTeamMovementsListController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<ui::TableView> tableView;
    const std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlayTokenTeamMovementsListHeader> tableViewHeader;
    const std::shared_ptr<MarketsPlayTokenTeamMovementsListViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
