#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySmartAuctionRepository;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;

class CORE_EXPORT MarketsPlaySmartAuctionHubViewModel {
public:
    MarketsPlaySmartAuctionHubViewModel(rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay,
                                        std::shared_ptr<MarketsPlaySmartAuctionRepository> repository,
                                        std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                        std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                        std::shared_ptr<MarketsUserRepository> userRepository,
                                        std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
                                        ui::StrongRouter<MarketsPlaySmartAuctionRoute> router);
    ~MarketsPlaySmartAuctionHubViewModel();
    MarketsPlaySmartAuctionHubViewModel(const MarketsPlaySmartAuctionHubViewModel&) = delete;
    MarketsPlaySmartAuctionHubViewModel& operator=(const MarketsPlaySmartAuctionHubViewModel&) = delete;

    // Inputs.
    const rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    const rx::PublishRelay<rx::Void> refreshData;
    // Output: the sections of every item the relay holds (the idiom is the key window's).
    rx::Observable<std::vector<MarketsPlayHubSection>> dataSource() const;

    const rx::BehaviorRelay<MarketsPlaySmartAuctionItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlaySmartAuctionRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    ui::StrongRouter<MarketsPlaySmartAuctionRoute> router;

private:
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
