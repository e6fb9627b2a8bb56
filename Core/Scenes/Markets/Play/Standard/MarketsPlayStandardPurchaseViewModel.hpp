#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayStandardRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlayStandardPurchaseViewModel : public MarketsPlayKindPurchaseViewModel {
public:
    MarketsPlayStandardPurchaseViewModel(rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay,
                                         std::shared_ptr<MarketsPlayStandardRepository> repository,
                                         std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                         std::shared_ptr<MarketsUserRepository> userRepository,
                                         std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                         std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                         ui::StrongRouter<MarketsPlayStandardRoute> router);

    const rx::BehaviorRelay<MarketsPlayStandardSelection> selectedPlayers;
    const rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayStandardRepository> repository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
};

} // namespace drovo
