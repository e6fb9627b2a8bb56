#pragma once
// Built in code (identifiers "MarketsPlayTokenMovementsListController.<outlet>").
#include <memory>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsPurchaser.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class ActivityIndicatorView;
class SearchBar;
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;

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
