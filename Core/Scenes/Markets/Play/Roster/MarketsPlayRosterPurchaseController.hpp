#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlayFreeAgentsFilterView;

class CORE_EXPORT MarketsPlayRosterPurchaseController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterPurchaseController";
    explicit MarketsPlayRosterPurchaseController(std::shared_ptr<MarketsPlayRosterPurchaseViewModel> viewModel);
    ~MarketsPlayRosterPurchaseController() override;
    std::optional<std::string> screenName() const override { return "mkt_adm_freeagency"; }
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::shared_ptr<MarketsPlayFreeAgentsFilterView> filterView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton> cartButton;
    const std::shared_ptr<MarketsPlayRosterPurchaseViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
