#pragma once
// When the smart auction's running auctions are fetched again.
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// When the running auctions are fetched again: on request from outside, and
// on its own sooner the closer the next end is (every 30 seconds while it is a
// minute or more away, down to every second at the end). It owns no network
// code: the list's view model fetches for each `refreshData` and feeds every
// result into `data`. At most one fetch at a time, one signal per 500 ms, and
// nothing before the first `isPurchaseEnabled` nor while it is false. All of
// it runs on the main thread; it lives as long as its holder.
class CORE_EXPORT MarketsPlaySmartAuctionListRefresher {
public:
    MarketsPlaySmartAuctionListRefresher();

    // The server clock: its now at once, then every second, while it is known.
    const rx::Observable<fnd::Date> clock;
    const rx::PublishRelay<fnd::Result<std::vector<MarketsPlaySmartAuction>>> data;
    const rx::PublishRelay<rx::Void> externalRefresh;
    const rx::PublishRelay<bool> isPurchaseEnabled;
    const rx::BehaviorRelay<bool> isRefreshing{false};
    // The clock's time when the last result arrived.
    const rx::BehaviorRelay<std::optional<fnd::Date>> lastRefreshDate{std::nullopt};
    const rx::PublishRelay<rx::Void> timeRefresh;
    const rx::PublishRelay<rx::Void> refreshData;
    rx::DisposeBag disposeBag;

    // The earliest end not before `now` (an auction ending now counts); the
    // distant future for a failure or when none is left.
    static fnd::Date nextEnd(const fnd::Result<std::vector<MarketsPlaySmartAuction>>& result, fnd::Date now);
    // Seconds left rounded half away from zero: 60 or more 30 s, 30 to 59
    // 10 s, 6 to 29 5 s, else 1 s.
    static std::int64_t refreshInterval(double secondsLeft);
};

} // namespace drovo
