#pragma once
// The "In corso" tab: the server clock above the running auctions (followed
// first), the search by player name, and a tap on an auction that opens its
// raise. A row's trailing swipe follows or unfollows its auction. The page
// reloads at every appearance, when the user comes back to the application
// and on a pull while the market runs.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListSections.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class Label;
class RefreshControl;
class SearchBar;
class TableView;
class TextField;
} // namespace ui

namespace drovo {

class MarketsPlayEmptyView;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;
class MarketsPlaySmartAuctionListViewModel;

class CORE_EXPORT MarketsPlaySmartAuctionListCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionListCell";
    MarketsPlaySmartAuctionListCell();
    ~MarketsPlaySmartAuctionListCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    // No model: the placeholder of a followed section without auctions.
    void configure(const MarketsPlaySmartAuctionListCellType& row);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::Label> teamAbbreviationLabel;
    std::shared_ptr<ui::Label> endingTimeLabel;
    std::shared_ptr<ui::View> winningBidContainer;
    std::shared_ptr<ui::Label> winningTeamNameLabel;
    std::shared_ptr<ui::Label> winningBidLabel;
    std::shared_ptr<ui::Button> favouriteButton;
    std::shared_ptr<MarketsPlayUnderView> underView;
    std::shared_ptr<ui::Label> placeholderLabel;
    // The star's tap: the row's auction and whether it is followed now.
    std::function<void(const std::string&, bool)> onFavouriteTap;

private:
    std::optional<MarketsPlaySmartAuctionListCellViewModel> model_;
};

class CORE_EXPORT MarketsPlaySmartAuctionListController : public BaseViewController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionListController";
    explicit MarketsPlaySmartAuctionListController(std::shared_ptr<MarketsPlaySmartAuctionListViewModel> viewModel);
    ~MarketsPlaySmartAuctionListController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    std::optional<std::string> screenName() const override { return "mkt_auc_running"; }

    std::shared_ptr<ui::Label> clockLabel;
    std::shared_ptr<ui::SearchBar> searchBar;
    // The search bar's own field.
    std::shared_ptr<ui::TextField> searchField;
    // Attached to the table only while the market can be reloaded.
    const std::shared_ptr<ui::RefreshControl> refreshControl;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlaySmartAuctionListViewModel> viewModel;

private:
    struct Rows;
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
