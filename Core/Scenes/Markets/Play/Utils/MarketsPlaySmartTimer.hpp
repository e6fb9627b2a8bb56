#pragma once
// The clock of one running auction, on the server's time: a countdown of
// the seconds left (fractional, negative past the end) and refresh ticks
// whose period shortens as the end approaches. Both start when first
// subscribed, are shared by the subscribers present and stop with the last.
// And the countdown text of the timed market screens.
#include <cstdint>

#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/DurationFormatter.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartTimer {
public:
    // Follows the relay the screen keeps up to date with the reloaded auction.
    explicit MarketsPlaySmartTimer(const rx::BehaviorRelay<MarketsPlaySmartAuctionDetail>& auctionRelay);

    // A new end date starts a fresh server ticker (a value at once, then one
    // a second); an equal one keeps the running countdown.
    rx::Observable<double> timer;
    // A new period (chosen at every detail) restarts the ticks, the first at once.
    rx::Observable<rx::Void> refreshTimer;

    // Seconds: 30 while an hour or a minute is left (or has passed), else 10
    // for 30 to 59 seconds, 5 for 6 to 29, 1 for 1 to 5, and 10,000 once the
    // end is reached within the last minute. Against the server clock (the
    // device's without one), whole seconds cut toward zero.
    static std::int64_t refreshInterval(fnd::Date until);
    // The same rule for a number of seconds left.
    static std::int64_t refreshInterval(double secondsLeft);
};

// Days, hours, minutes and seconds abbreviated ("1g 1h"), leading zero units
// dropped, two units at most.
class CORE_EXPORT MarketsPlayCountdownHelper {
public:
    MarketsPlayCountdownHelper() = delete;
    // A new formatter at each call; callers handle a negative remaining time.
    static fnd::DurationFormatter makeFormatter();
};

} // namespace drovo
