#pragma once
// The shared detail, whose rows (cancelled ones too) open the ended auction's detail.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsListUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementDetailViewModel : public MarketsPlayMovementDetailViewModel {
public:
    MarketsPlaySmartAuctionMovementDetailViewModel(const MarketsPlaySmartAuctionMovementsResponse& response,
                                                   MarketsPlayMovementDetailType type,
                                                   std::shared_ptr<MarketsPlayMovementDetailNetworkRepository> networkRepository,
                                                   std::shared_ptr<MarketsUserRepository> userRepository,
                                                   MarketsPlayMovementDetailUseCases useCases,
                                                   const MarketsPlaySmartAuctionItem& item,
                                                   ui::WeakRouter<MarketsPlaySmartAuctionRoute> router);
    ~MarketsPlaySmartAuctionMovementDetailViewModel() override;

    // Input: the tapped row's auction.
    rx::PublishRelay<std::string>& selectedAuctionId() const;
    // Outputs.
    rx::Observable<bool> showFullScreenActivityIndicator() const;
    rx::Observable<MarketsPlayMovementsToast> toastMessage() const;

private:
    struct Opening;
    std::shared_ptr<Opening> opening_;
};

} // namespace drovo
