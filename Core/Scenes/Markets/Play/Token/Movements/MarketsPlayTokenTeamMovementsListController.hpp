#pragma once
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenTeamMovementsListViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTokenTeamMovementsListHeader;

// One fantasy team's purchases in a token market, pushed from the movements
// tab with the first page that tab loaded: a header with the team's logo,
// name and manager, then its purchases in the server's order, further pages
// at the bottom of the list. Read-only; everything runs on the main thread.
// Built in code (identifiers "MarketsPlayTokenTeamMovementsListController.<outlet>").

class CORE_EXPORT MarketsPlayTokenTeamMovementsListController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayTokenTeamMovementsListController";
    explicit MarketsPlayTokenTeamMovementsListController(std::shared_ptr<MarketsPlayTokenTeamMovementsListViewModel> viewModel);
    ~MarketsPlayTokenTeamMovementsListController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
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
    // The bar was hidden when this screen came (a tablet's token market): hidden again when it goes.
    bool hidesBarAgain_ = false;
};

} // namespace drovo
