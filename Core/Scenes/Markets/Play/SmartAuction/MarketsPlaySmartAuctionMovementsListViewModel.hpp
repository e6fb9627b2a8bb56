/*
 * Extends the shared movements list view model with what the smart-auction market adds: the relay
 * of its item, the paged network repository and the use cases. All three are public and fixed at
 * construction, so users of the list reach the same shared objects.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsListUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class MarketsPlaySmartAuctionMovementsListNetworkRepository;

class CORE_EXPORT MarketsPlaySmartAuctionMovementsListViewModel : public MarketsPlayMovementsListViewModel {
public:
    // The list type is a separate argument from the repository, whose closed-auctions
    // implementation carries a list type of its own; nothing in this signature makes the two
    // agree.
    MarketsPlaySmartAuctionMovementsListViewModel(rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay,
                                                  std::shared_ptr<MarketsPlaySmartAuctionMovementsListNetworkRepository> networkRepository,
                                                  std::shared_ptr<MarketsPlaySmartAuctionMovementsListUseCases> useCases,
                                                  LeagueType leagueType, MarketsPlaySmartAuctionMovementsListType listType);

    // A behavior relay holds the current item and gives it to each new subscriber, so a late
    // subscriber does not have to wait for the next change.
    const rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay;
    const std::shared_ptr<MarketsPlaySmartAuctionMovementsListNetworkRepository> networkRepository;
    const std::shared_ptr<MarketsPlaySmartAuctionMovementsListUseCases> useCases;
};

} // namespace drovo
