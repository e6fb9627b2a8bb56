/*
 * Fits the shared movement detail to this market by converting a page already fetched and
 * installing the action behind a row. Opening a row requests the ended auction by division, market
 * id and movement id, then routes to its detail.
 */
#pragma once
// The shared detail, whose rows (cancelled ones too) open the ended auction's detail.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOpeningDetail.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementDetailViewModel : public MarketsPlayKindOpeningDetailViewModel {
public:
    // The item is read only during construction, for its division and id, so a later change of the
    // market item doesn't reach the row action. The router is weak, so the screen doesn't keep its
    // coordinator alive.
    MarketsPlaySmartAuctionMovementDetailViewModel(const MarketsPlaySmartAuctionMovementsResponse& response,
                                                   MarketsPlayMovementDetailType type,
                                                   std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository,
                                                   std::shared_ptr<MarketsUserRepository> userRepository,
                                                   MarketsPlayMovementDetailUseCases useCases,
                                                   const MarketsPlaySmartAuctionItem& item,
                                                   ui::WeakRouter<MarketsPlaySmartAuctionRoute> router);
    ~MarketsPlaySmartAuctionMovementDetailViewModel() override;
};

} // namespace drovo
