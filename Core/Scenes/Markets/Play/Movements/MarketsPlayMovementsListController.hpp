#pragma once
// The screen of one movements list of a running market: a search bar over a
// table of operations (or, while searching, of matching teams and players),
// the empty state, a spinner in the footer while pages load, the application's
// overlay during single requests and toasts. It reloads from the first page
// every time it appears; reaching the bottom asks for the next page. Its
// layout is "MarketsPlayMovementsListController".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class TabSwipeController;
} // namespace ui

namespace drovo {

struct MarketsPlayMovementsListSectionModel;

// What a movements list's screen states of itself; the shared list's values
// by default. A list built in code (a kind's own name) names its views
// "<outletPrefix>.<outlet>" and its rows as high as their texts need.
struct MarketsPlayMovementsListScreen {
    const char* typeName = "MarketsPlayMovementsListController";
    std::string outletPrefix = "MarketsPlayMovementsList";
    // Built in code rather than from the shared layout.
    bool builtInCode = false;
    std::optional<std::string> screenName;
    // The space above the first row, and below the last one past the home indicator's inset.
    double topInset = 16;
    double bottomInset = 30;
    bool hidesBarOnPhone = true;
    // A search section's header height (none: the table's own).
    std::optional<double> searchHeaderHeight = ui::TableView::automaticDimension;
    // A titled section's header (a round's), registered on the table.
    std::function<void(ui::TableView&)> registerTitledHeader;
    std::function<std::shared_ptr<ui::TableViewHeaderFooterView>(ui::TableView&, const MarketsPlayMovementsListSectionModel&)>
        titledHeader;
};

class CORE_EXPORT MarketsPlayMovementsListController : public BaseXIBController,
                                                       public ui::TableViewDelegate,
                                                       public ui::SearchBarDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayMovementsListController";
    explicit MarketsPlayMovementsListController(std::shared_ptr<MarketsPlayMovementsListViewModel> viewModel);
    MarketsPlayMovementsListController(MarketsPlayMovementsListScreen screen,
                                       std::shared_ptr<MarketsPlayMovementsListViewModel> viewModel);
    ~MarketsPlayMovementsListController() override;
    std::optional<std::string> screenName() const override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    static void registerLayout();

    // Search bar: editing marks the search active; cancel empties and ends it.
    void searchBarTextDidBeginEditing(ui::SearchBar& searchBar) override;
    void searchBarCancelButtonClicked(ui::SearchBar& searchBar) override;
    void searchBarSearchButtonClicked(ui::SearchBar& searchBar) override;

    // Table: "Squadre" and "Calciatori" over the search sections, a round's
    // header over its operations (as high as its texts), nothing over others; no footers.
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForFooter(ui::TableView& table, int section) override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<MarketsPlayEmptyView> emptyView;
    std::weak_ptr<ui::View> searchBarContainer;
    std::weak_ptr<ui::SearchBar> searchBar;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlayMovementsListViewModel> viewModel;

private:
    void setupTableView();
    void setupSearchBar();
    struct State;
    std::unique_ptr<State> state_;
};

// A market's movements tab: two swipe tabs over the kind's two lists (its
// movements, then the players released in it). It loads nothing itself. On a
// phone the tabs are built once the view has loaded, half the screen wide
// each; on a tablet at the first layout pass, half the container's width.
class CORE_EXPORT MarketsPlayMovementsContainerController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlayMovementsContainerController";

    // The keys' texts are looked up when the tabs are built.
    explicit MarketsPlayMovementsContainerController(std::vector<std::shared_ptr<ui::ViewController>> controllers,
                                                     std::vector<std::string> titleKeys = {"markets.quotation_purchases",
                                                                                           "markets_play.movements.releases"});
    ~MarketsPlayMovementsContainerController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;

    // Once; nothing on a device that is neither a phone nor a tablet.
    void setupTabs();
    // Both segments half the container's width, the strip as wide (after a size change).
    void resizeTabs();

    std::shared_ptr<ui::View> tabContainerView;
    const std::vector<std::shared_ptr<ui::ViewController>> controllers;
    const std::vector<std::string> titleKeys;
    std::shared_ptr<ui::TabSwipeController> tabSwipeItem;
    bool hasLoadedTabs = false;

private:
    class TabsLink;
    std::shared_ptr<TabsLink> tabsLink_;
};

} // namespace drovo
