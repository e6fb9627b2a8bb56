#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlayFreeAgentsFilterView;
class MarketsPlayFreeAgentsShoppingCartButton;

class CORE_EXPORT MarketsPlayStandardPurchaseController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayStandardPurchaseController";
    explicit MarketsPlayStandardPurchaseController(std::shared_ptr<MarketsPlayStandardPurchaseViewModel> viewModel);
    ~MarketsPlayStandardPurchaseController() override;
    std::optional<std::string> screenName() const override { return "mkt_sta_freeagency"; }
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    std::shared_ptr<MarketsPlayFreeAgentsFilterView> filterView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<MarketsPlayFreeAgentsShoppingCartButton> cartButton;
    const std::shared_ptr<MarketsPlayStandardPurchaseViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
