#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlayFreeAgentsFilterView;
class MarketsPlayFreeAgentsShoppingCartButton;

class CORE_EXPORT MarketsPlayQuotationPurchaseController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseController";
    explicit MarketsPlayQuotationPurchaseController(std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> viewModel);
    ~MarketsPlayQuotationPurchaseController() override;
    std::optional<std::string> screenName() const override { return "mkt_quo_freeagency"; }
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    std::shared_ptr<MarketsPlayFreeAgentsFilterView> filterView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton> cartButton;
    const std::shared_ptr<MarketsPlayQuotationPurchaseViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
