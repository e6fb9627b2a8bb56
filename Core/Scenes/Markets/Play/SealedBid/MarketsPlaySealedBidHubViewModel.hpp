#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySealedBidRepository;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;

class CORE_EXPORT MarketsPlaySealedBidHubViewModel {
public:
    MarketsPlaySealedBidHubViewModel(rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay,
                                     std::shared_ptr<MarketsPlaySealedBidRepository> repository,
                                     std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                     std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                     std::shared_ptr<MarketsUserRepository> userRepository,
                                     std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                     MarketsPlaySealedBidRouter router);
    ~MarketsPlaySealedBidHubViewModel();
    MarketsPlaySealedBidHubViewModel(const MarketsPlaySealedBidHubViewModel&) = delete;
    MarketsPlaySealedBidHubViewModel& operator=(const MarketsPlaySealedBidHubViewModel&) = delete;

    // Inputs.
    const rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    const rx::PublishRelay<rx::Void> refreshData;
    // Output: the sections of every item the relay holds (the idiom is the key window's).
    rx::Observable<std::vector<MarketsPlayHubSection>> dataSource() const;

    const rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlaySealedBidRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    MarketsPlaySealedBidRouter router;

private:
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
