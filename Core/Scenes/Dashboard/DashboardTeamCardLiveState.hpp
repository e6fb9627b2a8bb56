#pragma once
// Two values of the dashboard's team cards that follow the live phase: the
// colour of the card's action and whether its timer is hidden.
#include <cstdint>

#include "Core/Scenes/Shared/Live/LiveInfo.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

class CORE_EXPORT DashboardTeamCardLiveState {
public:
    DashboardTeamCardLiveState() = delete;

    // Before the current matchday: blue once; otherwise by live phase: ended
    // or waiting green, live bright green, none blue.
    static rx::Observable<ui::Color> actionColor(std::int64_t cardSerieADay, std::int64_t currentSerieADay,
                                                 const rx::Observable<LiveInfo>& liveInfo);
    static ui::Color actionColor(const LiveInfo& live);
    // The current matchday's card hides its timer while waiting for the live
    // phase; any other matchday's always.
    static rx::Observable<bool> timerHidden(std::int64_t cardSerieADay, std::int64_t currentSerieADay,
                                            const rx::Observable<LiveInfo>& liveInfo);
};

} // namespace drovo
