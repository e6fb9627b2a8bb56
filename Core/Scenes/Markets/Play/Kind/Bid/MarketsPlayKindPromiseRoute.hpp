#pragma once
// The bid kinds' route case that opens the release-promise picker over a bid
// screen (the smart auction's opening and raise, the sealed bid's offer): the
// rows to choose from and the bid screen's own relay, which the picker writes
// its choice into.
#include <optional>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// The player a bid promises to release, shared by the bid screen and its picker.
using MarketsPlaySelectedReleaseRelay = rx::BehaviorRelay<std::optional<MarketsPlayReleasablePlayer>>;

// `Route` has a `Kind` naming `addReleasePlayer`.
template <class Route>
struct MarketsPlayKindPromiseRouteCase {
    std::vector<MarketsPlayReleasablePlayerViewModel> releasablePlayers;
    std::optional<MarketsPlaySelectedReleaseRelay> selectedPlayerToRelease;

    static Route addReleasePlayer(std::vector<MarketsPlayReleasablePlayerViewModel> players,
                                  MarketsPlaySelectedReleaseRelay selected) {
        Route route;
        route.kind = Route::Kind::addReleasePlayer;
        route.releasablePlayers = std::move(players);
        route.selectedPlayerToRelease = std::move(selected);
        return route;
    }
};

// The picker of these rows over the bid screen's relay, pushed on a phone and in a stack of its own on a
// tablet; nothing without the relay.
CORE_EXPORT ui::Transition marketsPlayKindPromisePicker(std::vector<MarketsPlayReleasablePlayerViewModel> players,
                                                        const std::optional<MarketsPlaySelectedReleaseRelay>& selected,
                                                        bool isVelandra, MarketsType type);

} // namespace drovo
