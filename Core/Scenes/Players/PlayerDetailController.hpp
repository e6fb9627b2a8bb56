#pragma once
// The player card: a collapsible header over the season figures and charts
// of one player, pushed by every list of players. The content first sits
// lower (top inset 293.33) and slides into place (220) on the first
// appearance; from then on, on phones, the header follows the scroll offset
// (collapse progress p from the offset) and a drag released while the header
// is partly open snaps it open or closed. On tablets the header keeps its
// full height and the content starts below it.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetControllerDelegate.hpp"

namespace ui {
class LayoutConstraint;
class ScrollView;
} // namespace ui

namespace drovo {

class PlayerDetailChartsView;
class PlayerDetailHeaderView;
class PlayerDetailStatsView;
class PlayerDetailViewModel;

class CORE_EXPORT PlayerDetailController : public BaseViewController, public BottomSheetControllerDelegate {
public:
    static constexpr const char* typeName = "PlayerDetailController";
    // The header's extent that scrolls away.
    static constexpr double topConstant = 220;
    // Half of the 220-point extent; fixed, whatever topConstant says.
    static constexpr double snapThreshold = -110;
    static constexpr double collapsedHeaderHeight = 60;

    explicit PlayerDetailController(std::shared_ptr<PlayerDetailViewModel> viewModel);
    ~PlayerDetailController() override;

    const std::shared_ptr<PlayerDetailViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "soccerplayer_detail"; }

    std::shared_ptr<PlayerDetailHeaderView> headerView;
    std::shared_ptr<ui::LayoutConstraint> playerNameLeading, horizontalPlayerCenter, headerViewHeight;
    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<PlayerDetailStatsView> statsView;
    std::shared_ptr<PlayerDetailChartsView> chartsView;
    std::shared_ptr<ui::LayoutConstraint> scrollViewToTopConstraint;
    // The full header height as laid out; 0 until the view has loaded.
    double headerViewHeightConstant = 0;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void bindOutputs() override;

    // p from the offset y: 0 within 0.001 of fully open, 1 from fully collapsed on.
    static double collapseProgress(double offsetY);
    // Whether the scroll view follows the header (installed after the first appearance, phones only).
    bool isCollapseInstalled() const { return collapseInstalled_; }

    ui::Color topSheetColor() const override;
    std::shared_ptr<ui::ScrollView> innerScrollView() const override { return scrollView; }

private:
    class Scrolling;
    void installCollapse();
    void applyCollapse(double offsetY);
    void snap(double offsetY, std::optional<double> velocityY);
    std::shared_ptr<PlayerDetailViewModel> viewModel_;
    std::shared_ptr<Scrolling> scrolling_;
    bool appeared_ = false;
    bool collapseInstalled_ = false;
};

} // namespace drovo
