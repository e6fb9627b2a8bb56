#pragma once
// The live phase of a matchday as the dashboard's team cards follow it, with
// the countdown shown beside it.
#include <optional>

#include "Core/Manager/Timer/MatchdayPhase.hpp"
#include "Core/Manager/Timer/TimerDate.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT LiveInfo {
    // The line-up deadline has passed.
    bool isLive = false;
    // The deadline less the league's closing minutes has passed.
    bool isWaitingForLive = false;
    // The matchday's end has passed.
    bool liveEnded = false;
    TimerDate timerInfo{};
    bool operator==(const LiveInfo&) const = default;

    static LiveInfo make(const MatchdayPhase& phase, TimerDate timer) {
        return {phase.deployEnded, phase.deployClosed, phase.liveEnded, std::move(timer)};
    }
    // The server clock's flags now with the countdown to the line-up
    // deadline; none while the clock has no countdown (no server time or
    // no stored timer).
    static std::optional<LiveInfo> current();
};

} // namespace drovo
