#pragma once
// Which bench players may come in for the starter chosen to go out in the
// line-up's pre-declared switch, asked of the switch engine synchronously
// with the line-up as it stands. In a Velandra league, with
// `isChangeTacticEnabled`, the answer also gives the formations each player
// allows.
#include "CoreExport.hpp"

namespace drovo {

class SetLineupFieldBenchDataModel;
class SetLineupSwitchAvailablePlayersState;
class SetLineupSwitchEngine;

// Nobody without a starter chosen or a formation code ("-"), without a full
// pitch in a Velandra league (no starters), or when the line-up cannot cross
// to the engine (identifiers beyond 32 bits: such a bench player is left out,
// such a starter means nobody). Otherwise the engine's players, or nobody
// with the reason: the pitch incomplete by the engine's answer, or, in a
// Velandra league, a starter already out of position (no line-up without
// malus).
CORE_EXPORT SetLineupSwitchAvailablePlayersState availableSwitchPlayers(const SetLineupFieldBenchDataModel& model,
                                                                        bool isChangeTacticEnabled);
CORE_EXPORT SetLineupSwitchAvailablePlayersState availableSwitchPlayers(const SetLineupFieldBenchDataModel& model,
                                                                        bool isChangeTacticEnabled,
                                                                        const SetLineupSwitchEngine& engine);

} // namespace drovo
