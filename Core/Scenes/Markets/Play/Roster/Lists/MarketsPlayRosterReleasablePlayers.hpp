#pragma once
// The operations' second tab ("Svincola"): the team's roster (stored players
// only) searched by name and ticked by identifier; the cart button opens the
// release cart over that very selection. Reloaded at every appearance.
// And its row, which the standard market's release list shows too.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTickList.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayRosterCartRepository;

// The operations' row: a roster player without a value, on the ticked-list row.
using MarketsPlayRosterReleasablePlayersCellViewModel = MarketsPlayKindTickRow;

// Built in code (identifiers "<Class>.<outlet>"), dequeued under its class name.
class CORE_EXPORT MarketsPlayRosterReleasablePlayersCell : public MarketsPlayKindTickCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleasablePlayersCell";
    MarketsPlayRosterReleasablePlayersCell();
    std::string className() const override { return typeName; }
};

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

class CORE_EXPORT MarketsPlayRosterReleasablePlayersViewModel : public MarketsPlayKindReleasableTab {
public:
    MarketsPlayRosterReleasablePlayersViewModel(MarketsPlayRosterReleasablePlayersUseCases useCases,
                                                std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                                ui::StrongRouter<MarketsPlayRosterRoute> router, std::string division,
                                                std::int64_t teamId);
    ~MarketsPlayRosterReleasablePlayersViewModel() override;

    // Outputs (main thread, latest value replayed).
    rx::Observable<MarketsPlayFreeAgentsShoppingCartButtonViewModel> cartButtonViewModel() const;
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> showActivityIndicator() const;
};

} // namespace drovo
