/*
 * Derives two streams from one auction relay: the seconds left, and ticks that tell when to
 * refresh. Each detail the relay emits is reduced to an end date and a period, and only a changed
 * value replaces the running ticker or timer. The period is worked out when a detail arrives, not
 * as time passes, so it shortens only if details keep coming.
 */
#include "Core/Scenes/Markets/Play/Utils/MarketsPlaySmartTimer.hpp"

#include <cmath>

#include "Core/Manager/Timer/ServerClockTicker.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Platform/Rx/MainScheduler.hpp"

namespace drovo {

fnd::DurationFormatter MarketsPlayCountdownHelper::makeFormatter() {
    fnd::DurationFormatter formatter;
    using U = fnd::DurationFormatter::Unit;
    formatter.allowedUnits = U::days | U::hours | U::minutes | U::seconds;
    formatter.maximumUnitCount = 2;
    return formatter;
}

std::int64_t MarketsPlaySmartTimer::refreshInterval(double secondsLeft) {
    const auto seconds = static_cast<std::int64_t>(std::trunc(secondsLeft));
    if (seconds >= 60 || seconds <= -60) return 30;
    if (seconds >= 30) return 10;
    if (seconds >= 6) return 5;
    if (seconds >= 1) return 1;
    // Reached from -59 to 0 whole seconds: 0.9 left is cut to 0 and lands here, while -60 is back
    // at 30.
    return 10000;
}

std::int64_t MarketsPlaySmartTimer::refreshInterval(fnd::Date until) {
    const auto now = TimerManager::shared().serverNow().value_or(fnd::Date::now());
    return refreshInterval(until - now);
}

MarketsPlaySmartTimer::MarketsPlaySmartTimer(const rx::BehaviorRelay<MarketsPlaySmartAuctionDetail>& auctionRelay) {
    auto endDates =
        auctionRelay.asObservable().map([](const MarketsPlaySmartAuctionDetail& detail) { return detail.endDate; }).share(1);
    timer = endDates.distinctUntilChanged()
                .flatMapLatest([](fnd::Date end) { return serverClockTicker().map([end](fnd::Date now) { return end - now; }); })
                .share();
    auto intervals = auctionRelay.asObservable()
                         .map([](const MarketsPlaySmartAuctionDetail& detail) { return refreshInterval(detail.endDate); })
                         .share(1);
    // Equal periods must not restart the timer: its first tick is immediate, so if each tick
    // brings a new detail, restarting every time would refresh without pause.
    refreshTimer = intervals.distinctUntilChanged()
                       .flatMapLatest([](std::int64_t period) {
                           return rx::Observable<long>::timer(rx::Duration(0), rx::Duration(static_cast<double>(period)),
                                                              rx::MainScheduler::asyncInstance())
                               .map([](long) { return rx::Void{}; });
                       })
                       .share();
}

} // namespace drovo
