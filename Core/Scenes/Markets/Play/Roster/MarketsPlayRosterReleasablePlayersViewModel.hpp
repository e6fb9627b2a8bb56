/*
 * Declares the state behind the releasable-players list. Relays take in taps, search text, refresh
 * requests and ticks, while observables give out the rows, the cart button, the empty view and the
 * toasts. The ticked players live in a relay of the type the router's release route carries, so
 * list and cart can work on one set.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButtonViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayers.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;

class CORE_EXPORT MarketsPlayRosterReleasablePlayersViewModel {
public:
    using Rows = std::vector<MarketsPlayRosterReleasablePlayersCellViewModel>;
    MarketsPlayRosterReleasablePlayersViewModel(MarketsPlayRosterReleasablePlayersUseCases useCases,
                                                std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                                ui::StrongRouter<MarketsPlayRosterRoute> router, std::string division,
                                                std::int64_t teamId);
    ~MarketsPlayRosterReleasablePlayersViewModel();

    // Outputs (main thread, latest value replayed).
    rx::Observable<MarketsPlayFreeAgentsShoppingCartButtonViewModel> cartButtonViewModel() const;
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> isButtonEnabled() const;
    rx::Observable<bool> isSearchBarHidden() const;
    rx::Observable<bool> showActivityIndicator() const;
    rx::Observable<MarketsPlayRosterCartToast> toastMessage() const;

    // Inputs.
    const rx::PublishRelay<rx::Void> buttonTapped;
    const rx::PublishRelay<rx::Void> confirmButtonTapped;
    const rx::PublishRelay<rx::Void> refreshData;
    // A behaviour relay, so a late subscriber gets the current text at once; nullopt stays
    // distinct from an empty text.
    const rx::BehaviorRelay<std::optional<std::string>> searchedText;
    // Carries an identifier only, whereas the selection below holds whole players, so an
    // identifier must first be matched to a loaded player.
    const rx::PublishRelay<std::int64_t> selectedPlayerId;
    // Being a set, it holds a player at most once, however often an equal one is inserted.
    const rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selectedPlayers;

    // Dependencies.
    const std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    ui::StrongRouter<MarketsPlayRosterRoute> router;
    const MarketsPlayRosterReleasablePlayersUseCases useCases;
    const std::string division;
    const std::int64_t teamId;

private:
    struct Outputs;
    std::shared_ptr<Outputs> outputs_;
    // Declared last and so destroyed first: its subscriptions end before the outputs and relays
    // above go away.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
