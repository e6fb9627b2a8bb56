#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayTradesHubUseCases;
class MarketsPlayTradesRepository;

// The trades market's hub: the proposals the item lists ("Nessuna proposta in
// arrivo" when none resolves), a tapped one opening its detail; a failed
// reload writes the relay's current item again.
class CORE_EXPORT MarketsPlayTradesHubViewModel : public MarketsPlayKindHubViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayTradesRoute>;
    MarketsPlayTradesHubViewModel(rx::BehaviorRelay<MarketsPlayTradesItem> itemRelay,
                                  std::shared_ptr<MarketsPlayTradesRepository> repository,
                                  std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                  std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                  std::shared_ptr<MarketsUserRepository> userRepository,
                                  std::shared_ptr<MarketsPlayTradesHubUseCases> useCases,
                                  std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, Router router);
    ~MarketsPlayTradesHubViewModel() override;

    // A position within the proposals section; one outside the resolved proposals does nothing.
    const rx::PublishRelay<int> selectedProposalIndex;
    MarketsPlayHubSection proposalsSection(const MarketsPlayTradesItem& item) const;

    const rx::BehaviorRelay<MarketsPlayTradesItem> itemRelay;
    Router router;
    const std::shared_ptr<MarketsPlayTradesRepository> repository;
    const std::shared_ptr<MarketsPlayTradesHubUseCases> useCases;
};

} // namespace drovo
