#pragma once
// The free agents tab of a bid market (the smart auction's "Apri", the
// sealed bid's "Crea"): the shared filter bar over the list of purchase rows,
// the team's summary behind the bar's third button, the empty view, the
// loading overlay and the toasts in the tab bar's view. A kind's view model
// gives its rows and outputs through `MarketsPlayBidPurchaseViewModel`; the
// kind's screen names itself and says when it leaves the screen.
#include <memory>

#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPurchaseViewModel.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace ui {
class TableView;
}

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayEmptyView;
class MarketsPlayFreeAgentsFilterButton;
class MarketsPlayFreeAgentsFilterView;
class MarketsPlayFreeAgentsFilterViewModel;
class MarketsPlaySummaryView;

// The bid markets' filter bar: sorted by XEVp (also quotation, average mark, games), the teams, the
// league's roles, age and value range panels, only purchasable players.
CORE_EXPORT std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> makeMarketsPlayBidFreeAgentsFilterViewModel(
    const MarketsLeagueRepository& league);

class CORE_EXPORT MarketsPlayBidPurchaseController : public BaseViewController {
public:
    // `typeName` names the screen and prefixes its outlets' identifiers.
    MarketsPlayBidPurchaseController(const char* typeName, std::shared_ptr<MarketsPlayBidPurchaseViewModel> model,
                                     std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel);
    ~MarketsPlayBidPurchaseController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // On screen and reloaded at every appearance; the phone hides the navigation bar.
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;

    std::shared_ptr<MarketsPlayFreeAgentsFilterView> filterView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlayEmptyView> emptyView;
    const std::shared_ptr<MarketsPlaySummaryView> summaryView;
    // The bar's third button, which shows and hides the summary.
    const std::shared_ptr<MarketsPlayFreeAgentsFilterButton> summaryButton;

protected:
    // The kind's screen calls it when it counts itself off screen.
    void leftScreen();

private:
    struct Rows;
    const char* const typeName_;
    const std::shared_ptr<MarketsPlayBidPurchaseViewModel> model_;
    const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel_;
    std::shared_ptr<Rows> rows_;
};

} // namespace drovo
