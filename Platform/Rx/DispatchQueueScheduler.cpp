/*
 * Turns scheduler calls into work on a Dispatch queue. Each action is first split by
 * detail::cancellable into a handle for the caller and a runnable for the queue. The serial and
 * concurrent classes differ only in the queue they pass to the shared base.
 */
#include "Platform/Rx/DispatchQueueScheduler.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/detail/Cancellable.hpp"

namespace rx {

DispatchQueueScheduler::DispatchQueueScheduler(std::shared_ptr<dispatch::Queue> queue) : queue_(std::move(queue)) {}

Disposable DispatchQueueScheduler::schedule(Action action) {
    auto [handle, run] = detail::cancellable(std::move(action));
    queue_->async(std::move(run));
    return handle;
}

Disposable DispatchQueueScheduler::scheduleAfter(Duration delay, Action action) {
    auto [handle, run] = detail::cancellable(std::move(action));
    // Only the bare count is passed on, so the unit of Duration must be the one asyncAfter
    // expects.
    queue_->asyncAfter(delay.count(), std::move(run));
    return handle;
}

SerialDispatchQueueScheduler::SerialDispatchQueueScheduler(std::string label, dispatch::QoS qos)
    : DispatchQueueScheduler(dispatch::Queue::makeSerial(std::move(label), qos)) {}

// The queue's kind is not checked here; the caller must pass a serial one for work to keep its
// order.
SerialDispatchQueueScheduler::SerialDispatchQueueScheduler(std::shared_ptr<dispatch::Queue> queue)
    : DispatchQueueScheduler(std::move(queue)) {}

SchedulerPtr SerialDispatchQueueScheduler::make(dispatch::QoS qos, std::string label) {
    return std::make_shared<SerialDispatchQueueScheduler>(std::move(label), qos);
}

// Uses the global queue for this quality of service, whereas the serial scheduler's label
// constructor makes a queue of its own.
ConcurrentDispatchQueueScheduler::ConcurrentDispatchQueueScheduler(dispatch::QoS qos)
    : DispatchQueueScheduler(dispatch::Queue::global(qos)) {}

ConcurrentDispatchQueueScheduler::ConcurrentDispatchQueueScheduler(std::shared_ptr<dispatch::Queue> queue)
    : DispatchQueueScheduler(std::move(queue)) {}

SchedulerPtr ConcurrentDispatchQueueScheduler::make(dispatch::QoS qos) {
    return std::make_shared<ConcurrentDispatchQueueScheduler>(qos);
}

} // namespace rx
