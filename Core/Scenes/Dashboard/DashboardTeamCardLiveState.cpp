/*
 * Derives a team card's action colour and timer visibility from its matchday, the current one and
 * the live state. The stream versions compare the days first and give one fixed value where the
 * live state plays no part.
 */
#include "Core/Scenes/Dashboard/DashboardTeamCardLiveState.hpp"

#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {
ui::Color dashboardRGB(int r, int g, int b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }
} // namespace

// The order sets precedence: with liveEnded and isLive both true the result is 82, 178, 119, not
// the brighter live green.
ui::Color DashboardTeamCardLiveState::actionColor(const LiveInfo& live) {
    if (live.liveEnded) return dashboardRGB(82, 178, 119);
    if (live.isLive) return dashboardRGB(76, 229, 131);
    if (live.isWaitingForLive) return dashboardRGB(82, 178, 119);
    return dashboardRGB(0, 170, 229);
}

rx::Observable<ui::Color> DashboardTeamCardLiveState::actionColor(std::int64_t cardSerieADay, std::int64_t currentSerieADay,
                                                                  const rx::Observable<LiveInfo>& liveInfo) {
    // With current day 12, a card of day 11 stays blue, while cards of days 12 and 13 follow the
    // stream.
    if (cardSerieADay < currentSerieADay) return rx::Observable<ui::Color>::just(dashboardRGB(0, 170, 229));
    return liveInfo.map([](const LiveInfo& live) { return actionColor(live); });
}

rx::Observable<bool> DashboardTeamCardLiveState::timerHidden(std::int64_t cardSerieADay, std::int64_t currentSerieADay,
                                                             const rx::Observable<LiveInfo>& liveInfo) {
    if (cardSerieADay != currentSerieADay) return rx::Observable<bool>::just(true);
    return liveInfo.map([](const LiveInfo& live) { return live.isWaitingForLive; });
}

} // namespace drovo
