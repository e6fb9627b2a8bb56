/*
 * Turns actions into cancellable work on the main dispatch queue: detail::cancellable splits each
 * into a block for the queue and a handle for the caller, while inline runs skip both.
 */
#include "Platform/Rx/MainScheduler.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/detail/Cancellable.hpp"

namespace rx {

std::shared_ptr<MainScheduler> MainScheduler::instance() {
    static auto shared = std::make_shared<MainScheduler>(false);
    return shared;
}

std::shared_ptr<MainScheduler> MainScheduler::asyncInstance() {
    static auto shared = std::make_shared<MainScheduler>(true);
    return shared;
}

Disposable MainScheduler::schedule(Action action) {
    if (!alwaysAsync_ && dispatch::Queue::isMainThread()) {
        action();
        return Disposable();
    }
    auto [handle, run] = detail::cancellable(std::move(action));
    dispatch::Queue::main()->async(std::move(run));
    return handle;
}

// Goes through asyncAfter even for a zero delay on the main thread, whichever instance is used.
Disposable MainScheduler::scheduleAfter(Duration delay, Action action) {
    auto [handle, run] = detail::cancellable(std::move(action));
    dispatch::Queue::main()->asyncAfter(delay.count(), std::move(run));
    return handle;
}

} // namespace rx
