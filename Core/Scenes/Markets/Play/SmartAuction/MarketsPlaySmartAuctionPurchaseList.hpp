#pragma once
// The "Apri" tab: the free players on whom the user's team may open an
// auction now (a role called by a round still open), filtered, sorted and
// searched with the shared filter bar, the team's summary behind the bar's
// third button, an empty view for every state, and the road to the create
// screen: a tap asks the player's round (the newest tap wins), then opens
// the bid flow; a created auction shows its popup and reloads the list.
// Loads only while the market runs and the tab is on screen.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPurchaseController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace ui {
class TableView;
}

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class MarketsPlayEmptyView;
class MarketsPlayFreeAgentsFilter;
class MarketsPlayFreeAgentsFilterView;
class MarketsPlayFreeAgentsFilterViewModel;
class MarketsPlaySmartAuctionPurchaseRepository;
class MarketsPlaySmartAuctionPurchaseUseCase;
class MarketsPlaySummaryView;
class MarketsPlayFreeAgentsFilterButton;

using MarketsPlaySmartAuctionToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

// The empty view of a state: why nothing can be opened, no results, or hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlaySmartAuctionPurchaseEmptyViewModel(MarketsPlaySmartAuctionState state,
                                                                                    bool isOtherDivision, bool isListEmpty);

class CORE_EXPORT MarketsPlaySmartAuctionPurchaseViewModel : public MarketsPlayBidPurchaseViewModel {
public:
    MarketsPlaySmartAuctionPurchaseViewModel(rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay,
                                             std::shared_ptr<MarketsPlaySmartAuctionPurchaseRepository> repository,
                                             std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                             std::shared_ptr<MarketsUserRepository> userRepository,
                                             std::shared_ptr<MarketsPlaySmartAuctionPurchaseUseCase> useCase,
                                             std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                             std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                             ui::StrongRouter<MarketsPlaySmartAuctionRoute> router);
    ~MarketsPlaySmartAuctionPurchaseViewModel();
    MarketsPlaySmartAuctionPurchaseViewModel(const MarketsPlaySmartAuctionPurchaseViewModel&) = delete;
    MarketsPlaySmartAuctionPurchaseViewModel& operator=(const MarketsPlaySmartAuctionPurchaseViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<bool>& isOnScreen() const override;
    rx::PublishRelay<rx::Void>& refreshData() const override;
    rx::PublishRelay<MarketsPlayGenericPurchaseCellViewModel>& selectedCell() const override;

    // Outputs (main thread, the latest value replayed).
    rx::Observable<bool> areFiltersHidden() const override;
    const MarketsPlaySmartAuctionCreateResultRelay& createResultRelay() const;
    rx::Observable<std::vector<MarketsPlayGenericPurchaseCellViewModel>> dataSource() const override;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const override;
    rx::Observable<std::optional<MarketsPlayRosterInfo>> rosterInfo() const;
    rx::Observable<bool> showActivityIndicator() const override;
    rx::Observable<MarketsPlaySmartAuctionState> state() const;
    rx::Observable<MarketsPlaySummaryViewModel> summaryViewModel() const override;
    rx::Observable<MarketsPlaySmartAuctionToast> toastMessage() const override;

    const rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay;
    const std::shared_ptr<MarketsPlaySmartAuctionPurchaseRepository> repository;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlaySmartAuctionPurchaseUseCase> useCase;
    const std::shared_ptr<MarketsPlayFreeAgentsFilter> filter;
    const std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel;

private:
    struct State;
    std::shared_ptr<State> state_;
};

class CORE_EXPORT MarketsPlaySmartAuctionPurchaseController : public MarketsPlayBidPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionPurchaseController";
    explicit MarketsPlaySmartAuctionPurchaseController(std::shared_ptr<MarketsPlaySmartAuctionPurchaseViewModel> viewModel);
    void viewDidDisappear(bool animated) override;
    std::optional<std::string> screenName() const override { return "mkt_auc_freeagency"; }

    const std::shared_ptr<MarketsPlaySmartAuctionPurchaseViewModel> viewModel;
};

} // namespace drovo
