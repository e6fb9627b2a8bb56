#pragma once
#include <memory>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRosterRepository;
class MarketsPlayTradesHubUseCases;
class MarketsPlayTradesRepository;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;

class CORE_EXPORT MarketsPlayTradesHubViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    MarketsPlayTradesHubViewModel(rx::BehaviorRelay<MarketsPlayTradesItem> itemRelay,
                                  std::shared_ptr<MarketsPlayTradesRepository> repository,
                                  std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                  std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                  std::shared_ptr<MarketsUserRepository> userRepository,
                                  std::shared_ptr<MarketsPlayTradesHubUseCases> useCases,
                                  std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, Router router);
    ~MarketsPlayTradesHubViewModel();

    // Inputs.
    const rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    const rx::PublishRelay<rx::Void> refreshData;
    // A position within the proposals section; one outside the resolved proposals does nothing.
    const rx::PublishRelay<int> selectedProposalIndex;
    // The sections of every item of the relay; the idiom is the key window's.
    rx::Observable<std::vector<MarketsPlayHubSection>> dataSource() const;
    std::vector<MarketsPlayHubSection> sections(const MarketsPlayTradesItem& item) const;
    MarketsPlayHubSection proposalsSection(const MarketsPlayTradesItem& item) const;

    const rx::BehaviorRelay<MarketsPlayTradesItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    Router router;
    const std::shared_ptr<MarketsPlayTradesRepository> repository;
    const std::shared_ptr<MarketsPlayRosterRepository> rosterRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayTradesHubUseCases> useCases;

private:
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
