/*
 * Turns refresh requests and clock ticks into fetch signals for the running auctions, more often
 * as the next auction end comes closer. Requests from outside and from the timer share one gate
 * before they reach refreshData; the answer comes back through data, which opens the gate again,
 * stamps the time and fixes the next end. A tick then weighs the time since that stamp against an
 * interval derived from that end. The first fetch has to be requested through externalRefresh,
 * since ticks do nothing before a result has arrived.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListRefresher.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Core/Manager/ServerClockTicker.hpp"
#include "Core/Manager/TimerManager.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/MainScheduler.hpp"

namespace drovo {

namespace {

// The distant future of the platform: year 4001.
constexpr double marketsPlaySmartAuctionDistantFuture = 63113904000.0;

} // namespace

// Auctions that ended before now are skipped; one ending exactly now still counts. A failure, an
// empty list or a list of ended auctions gives the distant future, which refreshInterval turns
// into its slowest pace of 30 seconds.
fnd::Date MarketsPlaySmartAuctionListRefresher::nextEnd(const fnd::Result<std::vector<MarketsPlaySmartAuction>>& result,
                                                        fnd::Date now) {
    const auto distant = fnd::Date::fromTimeIntervalSinceReferenceDate(marketsPlaySmartAuctionDistantFuture);
    if (result.isFailure()) return distant;
    std::optional<fnd::Date> earliest;
    for (const auto& auction : result.value())
        if (!(auction.endingDate < now) && (!earliest || auction.endingDate < *earliest)) earliest = auction.endingDate;
    return earliest.value_or(distant);
}

// Rounding comes first, so 59.5 seconds left count as 60 and give 30, while 59.4 give 10. An end
// already passed makes secondsLeft negative and falls through to 1.
std::int64_t MarketsPlaySmartAuctionListRefresher::refreshInterval(double secondsLeft) {
    const double rounded = std::round(secondsLeft);
    if (rounded >= 60) return 30;
    if (rounded >= 30) return 10;
    if (rounded >= 6) return 5;
    return 1;
}

MarketsPlaySmartAuctionListRefresher::MarketsPlaySmartAuctionListRefresher() : clock(serverClockTicker()) {
    // 1. The gate: purchase enabled, no fetch running, one signal per 500 ms.
    auto refreshing = isRefreshing;
    rx::merge(externalRefresh.asObservable(), timeRefresh.asObservable())
        .withLatestFrom(isPurchaseEnabled.asObservable())
        .filter([](bool enabled) { return enabled; })
        .filter([refreshing](bool) { return !refreshing.value(); })
        .map([](bool) { return rx::Void{}; })
        .throttle(rx::Duration(0.5), rx::MainScheduler::instance(), true)
        .bind(refreshData)
        .disposed(disposeBag);

    // 2. Refreshing from the signal to the result.
    refreshData.asObservable().map([](const rx::Void&) { return true; }).bind(isRefreshing).disposed(disposeBag);
    // A failure counts as a result here and in the next step, so a failed fetch also opens the
    // gate and restarts the waiting time.
    data.asObservable()
        .map([](const fnd::Result<std::vector<MarketsPlaySmartAuction>>&) { return false; })
        .bind(isRefreshing)
        .disposed(disposeBag);

    // 3. The clock's time of each result.
    data.asObservable()
        .withLatestFrom(clock)
        .map([](fnd::Date date) { return std::optional<fnd::Date>(date); })
        .bind(lastRefreshDate)
        .disposed(disposeBag);

    // 4. and 5. The next end of each result, and the interval at every tick.
    auto nextEnds = data.asObservable()
                        .map([](const fnd::Result<std::vector<MarketsPlaySmartAuction>>& result) {
                            return nextEnd(result, TimerManager::shared().serverNow().value_or(fnd::Date::now()));
                        })
                        .share(1);
    auto intervals = clock
                         .withLatestFrom(nextEnds,
                                         [](fnd::Date tick, fnd::Date end) { return refreshInterval(end - tick); })
                         .share(1);

    // 6. A timed refresh once the interval is shorter than the time since the last result.
    auto last = lastRefreshDate;
    // The comparison is strict: with an interval of 5, a tick exactly 5 seconds after the last
    // result passes nothing on, one at 6 seconds does.
    clock.withLatestFrom(intervals, [](fnd::Date tick, std::int64_t interval) { return std::make_pair(tick, interval); })
        .filter([last](const std::pair<fnd::Date, std::int64_t>& tick) {
            const auto refreshed = last.value();
            return refreshed && static_cast<double>(tick.second) < tick.first - *refreshed;
        })
        .map([](const std::pair<fnd::Date, std::int64_t>&) { return rx::Void{}; })
        .bind(timeRefresh)
        .disposed(disposeBag);
}

} // namespace drovo
