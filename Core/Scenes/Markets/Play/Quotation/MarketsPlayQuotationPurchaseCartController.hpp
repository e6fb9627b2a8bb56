#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchaseCartViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlaySummaryView;
class PrimaryLargeWithShadowButton;

class CORE_EXPORT MarketsPlayQuotationPurchaseCartController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayQuotationPurchaseCartController";
    explicit MarketsPlayQuotationPurchaseCartController(std::shared_ptr<MarketsPlayQuotationPurchaseCartViewModel> viewModel);
    ~MarketsPlayQuotationPurchaseCartController() override;
    std::optional<std::string> screenName() const override { return "mkt_quo_cart"; }
    void loadView() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;

    std::shared_ptr<ui::View> summaryViewContainer;
    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PrimaryLargeWithShadowButton> purchaseButton;
    const std::shared_ptr<MarketsPlayQuotationPurchaseCartViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
