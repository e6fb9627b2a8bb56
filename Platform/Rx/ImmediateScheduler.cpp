/*
 * Each action has finished by the time its schedule call returns, so callers get an empty
 * disposable with nothing to cancel.
 */
#include "Platform/Rx/ImmediateScheduler.hpp"

namespace rx {

SchedulerPtr ImmediateScheduler::instance() {
    static SchedulerPtr shared = std::make_shared<ImmediateScheduler>();
    return shared;
}

Disposable ImmediateScheduler::schedule(Action action) {
    action();
    return Disposable();
}

Disposable ImmediateScheduler::scheduleAfter(Duration, Action action) {
    action();
    return Disposable();
}

} // namespace rx
