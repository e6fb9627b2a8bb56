#pragma once
// The public-league list screen: a table of leagues with pull to refresh and
// paging at its bottom, a message over it when nothing matches, the search
// bar in the navigation bar and the filter button on its right. Built in code only.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class BarButtonItem;
class RefreshControl;
class TableView;
} // namespace ui

namespace drovo {

class EmptyTableView;
class LeaguesShowcaseListViewModel;
class MainSearchController;

class CORE_EXPORT LeaguesShowcaseListController : public BaseViewController {
public:
    static constexpr const char* typeName = "LeaguesShowcaseListController";
    // Points above the content's end at which the next page is asked.
    static constexpr double reachedBottomOffset = 100;

    explicit LeaguesShowcaseListController(std::shared_ptr<LeaguesShowcaseListViewModel> viewModel);
    ~LeaguesShowcaseListController() override;

    std::optional<std::string> screenName() const override { return "joinleague_open"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    std::shared_ptr<ui::BarButtonItem> filterBarButtonItem;
    std::shared_ptr<ui::RefreshControl> refreshControl;
    std::shared_ptr<ui::TableView> tableView;
    // Over the table while no league matches the search and the filter.
    std::shared_ptr<EmptyTableView> emptyView;
    std::shared_ptr<MainSearchController> searchController;
    std::shared_ptr<LeaguesShowcaseListViewModel> viewModel;
};

} // namespace drovo
