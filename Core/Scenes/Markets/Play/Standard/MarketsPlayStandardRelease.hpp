#pragma once
// The standard market's release tab and release cart. The tab lists the
// team's players in this market (reloaded at every appearance while the
// market runs; nothing while paused or closed, the search hidden), narrows
// them by a name fragment in any case, and toggles a tapped player in the
// selection by player id; "Svincola" opens the cart over that very
// selection. The cart takes a typed value for every player (0 counts; the
// button waits for every value and for the first roster), shows the roster
// left after the release, and sends them all in one request, confirmed as
// every market cart is: a success reloads the roster and empties the
// selection, a failure keeps rows and values.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterReleasablePlayers.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsPlayStandardReleaseRepository;

struct CORE_EXPORT MarketsPlayStandardReleasablePlayersUseCases {
    std::shared_ptr<MarketsPlayRepository> playersRepository;
    std::shared_ptr<MarketsPlayStandardReleaseRepository> rosterRepository;

    // The team's roster players the device stores, in the roster's order; an
    // empty list when the roster failed.
    rx::Observable<std::vector<MarketsPlayReleasablePlayer>> releasablePlayers(const std::string& division,
                                                                               const std::string& marketId) const;
};

class CORE_EXPORT MarketsPlayStandardReleasablePlayersViewModel : public MarketsPlayKindReleasableTab {
public:
    MarketsPlayStandardReleasablePlayersViewModel(rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay,
                                                  std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                  std::shared_ptr<MarketsUserRepository> userRepository,
                                                  ui::StrongRouter<MarketsPlayStandardRoute> router,
                                                  MarketsPlayStandardReleasablePlayersUseCases useCases);
    ~MarketsPlayStandardReleasablePlayersViewModel() override;

    ui::StrongRouter<MarketsPlayStandardRoute> router;
};

// The button is disabled and the summary empty until the first roster arrives.
class CORE_EXPORT MarketsPlayStandardReleaseCartViewModel
    : public MarketsPlayKindCartModel<MarketsPlayRosterPurchaseCartCellViewModel> {
public:
    MarketsPlayStandardReleaseCartViewModel(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                            rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers,
                                            std::shared_ptr<MarketsPlayStandardReleaseRepository> repository,
                                            std::string division, std::string marketId);
    ~MarketsPlayStandardReleaseCartViewModel();

    // Inputs.
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    const rx::BehaviorRelay<MarketsPlayStandardValues> playersValue;
    const rx::PublishRelay<rx::Void> releaseButtonTapped;
    const rx::PublishRelay<rx::Void> refreshRosterInfo;

    // The team's rosters; the first request goes at the first subscription.
    rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> rosterInfo() const;

    const rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers;

private:
    struct Roster;
    std::shared_ptr<Roster> roster_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
