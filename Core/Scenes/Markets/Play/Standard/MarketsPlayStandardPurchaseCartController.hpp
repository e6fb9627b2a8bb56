#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActions.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCartViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class TableView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlaySummaryView;
class PrimaryLargeWithShadowButton;

class CORE_EXPORT MarketsPlayStandardPurchaseCartController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayStandardPurchaseCartController";
    explicit MarketsPlayStandardPurchaseCartController(std::shared_ptr<MarketsPlayStandardPurchaseCartViewModel> viewModel);
    ~MarketsPlayStandardPurchaseCartController() override;
    std::optional<std::string> screenName() const override { return "mkt_sta_cart"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void viewWillAppear(bool animated) override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    std::shared_ptr<ui::View> summaryViewContainer;
    std::shared_ptr<MarketsPlaySummaryView> summaryView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<PrimaryLargeWithShadowButton> purchaseButton;
    const std::shared_ptr<MarketsPlayStandardPurchaseCartViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
