#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardReleaseCartViewModel.hpp"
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

class CORE_EXPORT MarketsPlayStandardReleaseCartController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayStandardReleaseCartController";
    explicit MarketsPlayStandardReleaseCartController(std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> viewModel);
    ~MarketsPlayStandardReleaseCartController() override;
    std::optional<std::string> screenName() const override { return "mkt_sta_trash"; }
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
    std::shared_ptr<PrimaryLargeWithShadowButton> releaseButton;
    const std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> viewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
