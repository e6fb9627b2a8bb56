#pragma once
// The operations' first tab ("Aggiungi"): the division's free players
// through the shared filter bar, loaded at every appearance; a tap toggles
// the player in the selection (any number), and the bar's cart button opens
// the purchase cart for the team over that very selection.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayRosterPurchaseRepository;

// An error: its markets text over "markets_placeholder_error"; no rows: no
// results over "markets_placeholder_search"; otherwise hidden.
CORE_EXPORT MarketsPlayEmptyViewModel marketsPlayRosterPurchaseEmptyViewModel(const std::optional<fnd::Error>& error,
                                                                              bool noRows);

// The division's free players, whatever the market's state: the bar always shows.
class CORE_EXPORT MarketsPlayRosterPurchaseViewModel : public MarketsPlayKindPurchaseViewModel {
public:
    MarketsPlayRosterPurchaseViewModel(std::shared_ptr<MarketsPlayRosterPurchaseRepository> repository,
                                       std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                       std::shared_ptr<MarketsPlayFreeAgentsFilter> filter,
                                       std::shared_ptr<MarketsPlayFreeAgentsFilterViewModel> filterViewModel,
                                       std::string division, std::int64_t teamId,
                                       ui::StrongRouter<MarketsPlayRosterRoute> router);

    const rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selectedPlayers;
};

} // namespace drovo
