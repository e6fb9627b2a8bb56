#pragma once
// Its layout is "MarketsPlayTradesMovementsListController" (identifiers
// "MarketsPlayTradesMovementsList.<outlet>"); the screen is its search bar's delegate.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsListViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class ActivityIndicatorView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;

class CORE_EXPORT MarketsPlayTradesMovementsListController : public BaseXIBController,
                                                             public ui::TableViewDelegate,
                                                             public ui::SearchBarDelegate {
public:
    static constexpr const char* typeName = "MarketsPlayTradesMovementsListController";
    explicit MarketsPlayTradesMovementsListController(std::shared_ptr<MarketsPlayTradesMovementsListViewModel> viewModel);
    ~MarketsPlayTradesMovementsListController() override;
    std::optional<std::string> screenName() const override { return "mkt_tra_mov_closed"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    static void registerLayout();

    // Search bar: editing marks the search active; cancel empties and ends it; the search key only ends editing.
    void searchBarTextDidBeginEditing(ui::SearchBar& searchBar) override;
    void searchBarCancelButtonClicked(ui::SearchBar& searchBar) override;
    void searchBarSearchButtonClicked(ui::SearchBar& searchBar) override;

    // Table: a card's height or a found team's; a tap opens the card's proposal or the team's trades.
    std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath path) override;
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<MarketsPlayEmptyView> emptyView;
    std::weak_ptr<ui::View> searchBarContainer;
    std::weak_ptr<ui::SearchBar> searchBar;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlayTradesMovementsListViewModel> viewModel;

private:
    void setupTableView();
    void setupSearchBar();
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
