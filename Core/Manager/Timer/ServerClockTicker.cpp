#include "Core/Manager/Timer/ServerClockTicker.hpp"

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

rx::Observable<fnd::Date> serverClockTicker() {
    auto scheduler = rx::ConcurrentDispatchQueueScheduler::make(dispatch::QoS::utility);
    // The timer's first tick comes at once as well, so a subscriber gets two.
    return rx::Observable<long>::timer(rx::Duration(0), rx::Duration(1), scheduler)
        .startWith(0L)
        // The timer's periodic schedule knows its scheduler by address only:
        // the subscription keeps it here, so a ticker nobody else holds
        // outlives its first tick.
        .compactMap([scheduler](long) { return TimerManager::shared().serverNow(); })
        .observeOn(rx::MainScheduler::instance())
        .share();
}

} // namespace drovo
