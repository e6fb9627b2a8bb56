#pragma once
// The standard market's release tab and release cart. The tab lists the
// team's players in this market (reloaded at every appearance while the
// market runs; nothing while paused or closed, the search hidden), narrows
// them by a name fragment in any case, and toggles a tapped player in the
// selection by player id; "Svincola" opens the cart over that very
// selection. The cart takes a typed value for every player (0 counts; the
// button waits for every value and for the first roster), shows the roster
// left after the release, and sends them all in one request (taps while it
// runs are ignored). A success reloads the roster, empties the selection and
// shows a toast (the cart pops when it goes, where it was pushed); a failure
// shows the markets error and keeps rows and values.
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayRepository;
class MarketsPlayStandardReleaseRepository;

// The selection with the player toggled by id: out when a record of his id is in, else in.
CORE_EXPORT MarketsPlayStandardReleaseSelection marketsPlayStandardReleaseToggle(MarketsPlayStandardReleaseSelection selection,
                                                                                const MarketsPlayReleasablePlayer& player);

class CORE_EXPORT MarketsPlayStandardReleasablePlayersUseCases : public std::enable_shared_from_this<MarketsPlayStandardReleasablePlayersUseCases> {
public:
    MarketsPlayStandardReleasablePlayersUseCases(std::shared_ptr<MarketsPlayRepository> playersRepository,
                                                 std::shared_ptr<MarketsPlayStandardReleaseRepository> rosterRepository);
    // The team's roster players the device stores, in the roster's order; an
    // empty list when the roster failed or the use cases are gone meanwhile.
    rx::Observable<std::vector<MarketsPlayReleasablePlayer>> releasablePlayers(const std::string& division,
                                                                              const std::string& marketId) const;

    const std::shared_ptr<MarketsPlayRepository> playersRepository;
    const std::shared_ptr<MarketsPlayStandardReleaseRepository> rosterRepository;
};

} // namespace drovo
