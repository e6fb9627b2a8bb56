/*
 * Shows the sealed-bid movements in a table with a search bar and acts as delegate of both, so row
 * taps and search edits arrive as overrides on this one class. The view model comes in at
 * construction and stays the same for the controller's life. Work is split by the base class
 * hooks: the view is loaded first, then outputs and inputs are bound in separate overrides.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsSections.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class ActivityIndicatorView;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;

class CORE_EXPORT MarketsPlaySealedBidMovementsListController : public BaseViewController,
                                                                public ui::TableViewDelegate,
                                                                public ui::SearchBarDelegate {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidMovementsListController";
    explicit MarketsPlaySealedBidMovementsListController(std::shared_ptr<MarketsPlaySealedBidMovementsListViewModel> viewModel);
    ~MarketsPlaySealedBidMovementsListController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return "mkt_bid_mov_closed"; }

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    // A round's header holds its title over a line of dates: taller than the list's other headers.
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    // An explicit zero, not an empty optional, so each section states its footer height as none.
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 0.0; }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override;
    void searchBarTextDidBeginEditing(ui::SearchBar& searchBar) override;
    void searchBarCancelButtonClicked(ui::SearchBar& searchBar) override;
    void searchBarSearchButtonClicked(ui::SearchBar& searchBar) override;

    // The table, empty view, search container and search bar start as null pointers and can be
    // assigned after construction, unlike the const members below, which the constructor must set
    // for good.
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    std::shared_ptr<ui::View> searchBarContainer;
    std::shared_ptr<ui::SearchBar> searchBar;
    const std::shared_ptr<ui::ActivityIndicatorView> activityIndicator;
    const std::shared_ptr<MarketsPlaySealedBidMovementsListViewModel> viewModel;

private:
    // Only declared here, so its fields can change without touching this header. A shared_ptr may
    // hold an incomplete type, because its deleter is fixed where the object is created.
    struct Rows;
    const std::shared_ptr<Rows> rows_;
};

} // namespace drovo
