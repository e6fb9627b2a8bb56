#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayGenericPurchaseCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPurchaseViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayFreeAgentsFilter;
class MarketsPlayFreeAgentsFilterViewModel;
class MarketsPlaySmartAuctionPurchaseRepository;
class MarketsPlaySmartAuctionPurchaseUseCase;
class MarketsUserRepository;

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

} // namespace drovo
