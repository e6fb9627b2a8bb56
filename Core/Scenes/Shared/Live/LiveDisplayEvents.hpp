#pragma once
// The events a fantasy player shows from his live record: before his match
// starts only the switch markers; then the record's events, a clean sheet for
// a goalkeeper who conceded nothing (when the league rewards one), without the
// decisive-goal and involuntary-assist events the league does not use.
#include <optional>
#include <vector>

#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MatchDetailPlayerData;

struct LiveDisplayEventFlags {
    bool drawClinchingGoalActive = false;
    bool victoryClinchingGoalActive = false;
    bool involuntaryAssistActive = false;
    // The clean-sheet bonus is above 0.
    bool cleanSheetBonus = false;
};

// The event types of the record, in order (only the player's roles are read).
CORE_EXPORT std::vector<LiveSerieAPlayerEventType> liveDisplayEvents(const std::optional<LiveSerieAPlayer>& record,
                                                                     const MatchDetailPlayerData& player,
                                                                     const LiveDisplayEventFlags& flags);

} // namespace drovo
