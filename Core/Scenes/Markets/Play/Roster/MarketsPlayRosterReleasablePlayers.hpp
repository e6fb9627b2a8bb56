#pragma once
// The operations' second tab ("Svincola"): the team's roster (stored players
// only) searched by name and ticked by identifier; the cart button opens the
// release cart over that very selection. Reloaded at every appearance.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButtonViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace drovo {

class MarketsPlayRepository;
class MarketsPlayRosterCartRepository;

struct CORE_EXPORT MarketsPlayRosterReleasablePlayersUseCases {
    std::shared_ptr<const MarketsPlayRepository> playersRepository;
    std::shared_ptr<const MarketsPlayRosterCartRepository> rosterRepository;

    // The team's roster entries with a stored player, in the server's order,
    // each with its release value and cost; empty after a failure.
    rx::Observable<std::vector<MarketsPlayReleasablePlayer>> releasablePlayers(const std::string& division,
                                                                               std::int64_t teamId) const;
};

// The counter of n ticked players on "secondary" (half transparent for none).
CORE_EXPORT MarketsPlayFreeAgentsShoppingCartButtonViewModel marketsPlayRosterReleaseButtonViewModel(std::int64_t count);

} // namespace drovo
