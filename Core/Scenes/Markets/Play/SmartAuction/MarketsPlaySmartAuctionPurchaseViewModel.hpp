/*
 * Declares the view model behind the free-agent purchase tab. It passes the item, repository, use
 * case, state and create-result types to a shared bid-purchase base and leaves its own behaviour
 * to a nested State. Callers only construct it: data arrives through the repositories and the item
 * relay, and navigation leaves through the router.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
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

// Forward declarations are enough here because these types appear only as template arguments and
// behind shared_ptr; code that calls into them has to include their headers.
class MarketsLeagueRepository;
class MarketsPlayFreeAgentsFilter;
class MarketsPlayFreeAgentsFilterViewModel;
class MarketsPlaySmartAuctionPurchaseRepository;
class MarketsPlaySmartAuctionPurchaseUseCase;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlaySmartAuctionPurchaseViewModel
    : public MarketsPlayBidPurchaseModelOf<MarketsPlaySmartAuctionItem, MarketsPlaySmartAuctionPurchaseRepository,
                                           MarketsPlaySmartAuctionPurchaseUseCase, MarketsPlaySmartAuctionState,
                                           MarketsPlaySmartAuctionCreateResultRelay> {
public:
    // The router ends up in State, which does the navigating; the other arguments go on to the
    // base.
    MarketsPlaySmartAuctionPurchaseViewModel(rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay,
                                             std::shared_ptr<MarketsPlaySmartAuctionPurchaseRepository> repository,
                                             std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                             std::shared_ptr<MarketsUserRepository> userRepository,
                                             std::shared_ptr<MarketsPlaySmartAuctionPurchaseUseCase> useCase,
                                             std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                             std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                             ui::StrongRouter<MarketsPlaySmartAuctionRoute> router);

private:
    // Only declared here, so its requests and routes can change without touching code that
    // includes this header. It can be created only where its definition is visible.
    struct State;
};

} // namespace drovo
