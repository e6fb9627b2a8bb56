#pragma once
// The team list, root of the main tab bar's second tab: a search bar, a
// segmented control (the current competition's teams, all teams), the team
// rows and an empty view, under the competition header. A thin screen over
// `TeamListViewModel`; a tapped row opens the team's detail on this stack.
#include <memory>
#include <optional>
#include <string>

#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/MainBaseController.hpp"

namespace ui {
class RefreshControl;
class SearchBar;
class SegmentedControl;
class TableView;
} // namespace ui

namespace drovo {

class EmptyTableView;
class TeamListViewModel;

class CORE_EXPORT TeamListController : public MainBaseController, public AdsBannerViewDelegate {
public:
    static constexpr const char* typeName = "TeamListController";
    TeamListController();
    ~TeamListController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::SearchBar> searchBar;
    std::weak_ptr<ui::SegmentedControl> segmentedControl;
    std::weak_ptr<EmptyTableView> emptyView;
    std::shared_ptr<TeamListViewModel> viewModel;
    std::shared_ptr<ui::RefreshControl> refreshControl;

    std::optional<std::string> screenName() const override { return "dashboard_fantateams"; }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    void adsBannerViewWithHeightDidChangeTo(double height) override;
};

} // namespace drovo
