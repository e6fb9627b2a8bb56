/*
 * Declares the model behind the list of releasable players, with relays for input and observables
 * for output. The screen pushes taps, refreshes and search text in, and reads rows, the empty
 * message and the button, search bar and activity flags back. The selection is itself a relay, so
 * it can be handed on as a live value.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRelease.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlayStandardReleasablePlayersViewModel {
public:
    using Rows = std::vector<MarketsPlayRosterReleasablePlayersCellViewModel>;
    MarketsPlayStandardReleasablePlayersViewModel(rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay,
                                                  std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                  std::shared_ptr<MarketsUserRepository> userRepository,
                                                  ui::StrongRouter<MarketsPlayStandardRoute> router,
                                                  std::shared_ptr<MarketsPlayStandardReleasablePlayersUseCases> useCases);
    ~MarketsPlayStandardReleasablePlayersViewModel();

    // Inputs.
    const rx::PublishRelay<rx::Void> buttonTapped;
    const rx::PublishRelay<rx::Void> refreshData;
    // Holds the latest text, so a late subscriber still receives it; events of the publish relays
    // above are lost when nobody listens.
    const rx::BehaviorRelay<std::optional<std::string>> searchedText;
    const rx::PublishRelay<std::int64_t> selectedPlayerId;
    // Const fixes the relay, not its content: accept still replaces the selection, and whoever
    // holds this relay sees the change.
    const rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers;

    // Outputs (replaying their latest value).
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    rx::Observable<bool> isButtonEnabled() const;
    rx::Observable<bool> isSearchBarHidden() const;
    rx::Observable<bool> showActivityIndicator() const;
    rx::Observable<MarketsPlayGenericState> state() const;

    // Kept as a relay instead of a plain item, because the market's state can change while the
    // list is open and has to be read at the moment of use.
    const rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    ui::StrongRouter<MarketsPlayStandardRoute> router;
    const std::shared_ptr<MarketsPlayStandardReleasablePlayersUseCases> useCases;
    const std::shared_ptr<MarketsUserRepository> userRepository;

private:
    struct Outputs;
    std::shared_ptr<Outputs> outputs_;
    // Declared last and so destroyed first: the subscriptions end before the members above them
    // go.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
