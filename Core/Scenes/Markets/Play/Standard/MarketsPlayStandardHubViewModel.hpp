/*
 * Declares the standard market's hub view model, which differs from the shared one in what its
 * constructor feeds the base. That policy fetches the item and builds its sections, while the
 * relay, repository and router are also kept here with their concrete types.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayStandardRepository;

// The standard market's hub: the top players with their quotations; a failed
// reload writes nothing (the item on screen stays, and nobody redraws).
class CORE_EXPORT MarketsPlayStandardHubViewModel : public MarketsPlayKindHubViewModel {
public:
    using Router = ui::StrongRouter<MarketsPlayStandardRoute>;
    MarketsPlayStandardHubViewModel(rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay,
                                    std::shared_ptr<MarketsPlayStandardRepository> repository,
                                    std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                    std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                    std::shared_ptr<MarketsUserRepository> userRepository,
                                    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, Router router);
    ~MarketsPlayStandardHubViewModel() override;

    const rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay;
    const std::shared_ptr<MarketsPlayStandardRepository> repository;
    // Its address is given to the hub policy during construction, so the view model has to stay
    // where it was built: a copied or moved one could be left with the old object's router.
    Router router;
};

} // namespace drovo
