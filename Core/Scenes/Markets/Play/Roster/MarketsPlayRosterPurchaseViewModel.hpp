/*
 * Specialises the shared purchase list for the roster market, for one team in one division. The
 * players ticked so far live in a relay rather than a plain list, so that a change of selection
 * can be observed by whoever holds it. Filter, filter view model and router are taken by the
 * constructor, but no field is declared for them here.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRosterPurchaseRepository;
class MarketsUserRepository;

// The division's free players, whatever the market's state: the bar always shows.
class CORE_EXPORT MarketsPlayRosterPurchaseViewModel : public MarketsPlayKindPurchaseViewModel {
public:
    MarketsPlayRosterPurchaseViewModel(std::shared_ptr<MarketsPlayRosterPurchaseRepository> repository,
                                       std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                       std::shared_ptr<const MarketsUserRepository> userRepository,
                                       std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                       std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                       std::string division, std::int64_t teamId,
                                       ui::StrongRouter<MarketsPlayRosterRoute> router);

    // The relay is const, its value is not: ticking replaces the selection inside it.
    const rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selectedPlayers;
    const std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayRosterPurchaseRepository> repository;
    const std::shared_ptr<const MarketsUserRepository> userRepository;
    // Division and team are fixed at construction; another team needs another view model.
    const std::string division;
    const std::int64_t teamId;
};

} // namespace drovo
