#pragma once
// What the bid markets' entry models share (the smart auction's opening and
// raise, the sealed bid's offer): the release picker behind the promise box
// and the rule of the confirm button.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidRules.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// Every tap of `taps` loads the team's releasable players with `load` (a newer
// tap replaces a load still running) and, on the next main-queue turn, hands
// their rows (in the league's role mode, badged up to `underAgeLimit`) to `open`.
CORE_EXPORT void marketsPlayBindReleasePicker(const rx::Observable<rx::Void>& taps,
                                              std::function<rx::Observable<std::vector<MarketsPlayReleasablePlayer>>()> load,
                                              bool isVelandra, std::optional<std::int64_t> underAgeLimit,
                                              std::function<void(std::vector<MarketsPlayReleasablePlayerViewModel>)> open,
                                              rx::DisposeBag& bag);

// The confirm is on while no request runs and neither amount blocks it.
CORE_EXPORT rx::Driver<bool> marketsPlayBidConfirmEnabled(const rx::Observable<MarketsPlayBidError>& bid,
                                                          const rx::Observable<MarketsPlayBidError>& autoBid,
                                                          const rx::Observable<bool>& sending);

} // namespace drovo
