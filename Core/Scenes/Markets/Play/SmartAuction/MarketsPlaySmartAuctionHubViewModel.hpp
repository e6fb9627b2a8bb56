#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlaySmartAuctionRepository;

// The smart auction's hub: the user's latest auctions; the first appearance
// finds the item fresh from the markets list, a closed market is never
// reloaded and a failed reload writes the relay's item back.
class CORE_EXPORT MarketsPlaySmartAuctionHubViewModel : public MarketsPlayKindHubViewModel {
public:
    MarketsPlaySmartAuctionHubViewModel(rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay,
                                        std::shared_ptr<MarketsPlaySmartAuctionRepository> repository,
                                        std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                        std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                        std::shared_ptr<MarketsUserRepository> userRepository,
                                        std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                        ui::StrongRouter<MarketsPlaySmartAuctionRoute> router);
    ~MarketsPlaySmartAuctionHubViewModel() override;

    const rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay;
    const std::shared_ptr<MarketsPlaySmartAuctionRepository> repository;
    ui::StrongRouter<MarketsPlaySmartAuctionRoute> router;
};

} // namespace drovo
