#pragma once
// The token market's purchase list.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchaseList.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayFreeAgentsFilterView;

class CORE_EXPORT MarketsPlayTokenPurchaseController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayTokenPurchaseController";
    explicit MarketsPlayTokenPurchaseController(std::shared_ptr<MarketsPlayTokenPurchaseViewModel> viewModel);
    ~MarketsPlayTokenPurchaseController() override;
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;

    // Over the list: as tall as its search row while its panels are closed,
    // so the rows beneath take their taps; an open panel covers the list.
    std::shared_ptr<MarketsPlayFreeAgentsFilterView> filterView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlayTokenPurchaseViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
