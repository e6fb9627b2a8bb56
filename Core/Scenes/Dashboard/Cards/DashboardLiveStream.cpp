/*
 * Uses each server clock tick purely as a signal to read `LiveInfo::current()`, and filters out
 * empty results first so that the final dereference is valid.
 */
#include "Core/Scenes/Dashboard/Cards/DashboardLiveStream.hpp"

#include "Core/Manager/Timer/ServerClockTicker.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

rx::Observable<LiveInfo> dashboardLiveInfo() {
    return serverClockTicker()
        .map([](const fnd::Date&) { return LiveInfo::current(); })
        .filter([](const std::optional<LiveInfo>& live) { return live.has_value(); })
        .map([](const std::optional<LiveInfo>& live) { return *live; });
}

} // namespace drovo
