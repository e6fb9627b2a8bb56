/*
 * Holds the state and inputs of the purchase cart for one team in one division. The selection
 * comes in as a relay and the amounts are kept beside it in a second one, so players and costs can
 * change independently. Row actions, refresh requests and the purchase tap arrive on relays of
 * their own, and the repositories and the team refresh use case are kept for the work behind them.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRefreshFantaTeamsUseCase;
class MarketsPlayRosterCartRepository;

class CORE_EXPORT MarketsPlayRosterPurchaseCartViewModel : public MarketsPlayRosterCartViewModel {
public:
    // Costs start at the current quotation when the league lets teams share
    // players, else empty.
    MarketsPlayRosterPurchaseCartViewModel(std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                           rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selectedPlayers,
                                           std::shared_ptr<const MarketsPlayRosterCartRepository> repository,
                                           std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase,
                                           std::string division, std::int64_t teamId);
    ~MarketsPlayRosterPurchaseCartViewModel() override;

    // Inputs.
    const rx::PublishRelay<rx::Void> refreshRosterInfo;
    // A shared pointer because the row view models take the relay in that form; removals and
    // edited amounts arrive here together, told apart by their kind.
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    // Const fixes the relay, not its content: new amounts can still be accepted into it.
    const rx::BehaviorRelay<MarketsPlayRosterCartValues> playersValue;
    const rx::PublishRelay<rx::Void> purchaseButtonTapped;

    const std::string division;
    const std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<const MarketsPlayRosterCartRepository> repository;
    const std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase;
    const rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selectedPlayers;
    const std::int64_t teamId;

private:
    // Declared last and so destroyed first: the subscriptions end before the relays and
    // repositories above go away.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
