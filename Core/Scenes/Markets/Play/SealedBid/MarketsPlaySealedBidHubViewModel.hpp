#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class MarketsPlaySealedBidRepository;

// The sealed-bid market's hub: its rounds; the first appearance finds the
// item fresh from the markets list, a closed market is never reloaded and a
// failed reload writes the relay's item back.
class CORE_EXPORT MarketsPlaySealedBidHubViewModel : public MarketsPlayKindHubViewModel {
public:
    MarketsPlaySealedBidHubViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay,
                                     std::shared_ptr<MarketsPlaySealedBidRepository> repository,
                                     std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                     std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                     std::shared_ptr<MarketsUserRepository> userRepository,
                                     std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                     MarketsPlaySealedBidRouter router);
    ~MarketsPlaySealedBidHubViewModel() override;

    const rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay;
    const std::shared_ptr<MarketsPlaySealedBidRepository> repository;
    MarketsPlaySealedBidRouter router;
};

} // namespace drovo
