#include "Platform/Rx/Scheduler.hpp"

#include <algorithm>
#include <atomic>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/SerialDisposable.hpp"

namespace rx {

Scheduler::~Scheduler() = default;

double Scheduler::now() const { return dispatch::Clock::uptime(); }

namespace {
// One tick of a periodic schedule: runs the action, then books the next tick
// against the original start so delays do not accumulate.
struct Periodic : std::enable_shared_from_this<Periodic> {
    Scheduler* scheduler = nullptr;
    std::weak_ptr<Scheduler> keep;
    Scheduler::Action action;
    double start = 0;
    double period = 0;
    long ticks = 0;
    SerialDisposable slot;

    void book() {
        ++ticks;
        double delay = std::max(0.0, start + double(ticks) * period - scheduler->now());
        std::weak_ptr<Periodic> weak = weak_from_this();
        slot.set(scheduler->scheduleAfter(Duration(delay), [weak] {
            auto self = weak.lock();
            if (!self || self->slot.isDisposed()) return;
            self->action();
            if (!self->slot.isDisposed()) self->book();
        }));
    }
};
} // namespace

Disposable Scheduler::schedulePeriodic(Duration period, Action action) {
    auto p = std::make_shared<Periodic>();
    p->scheduler = this;
    p->action = std::move(action);
    p->start = now();
    p->period = period.count();
    p->book();
    // The returned disposable owns the schedule; the queued work holds it weakly.
    return Disposable::create([p] { p->slot.dispose(); });
}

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

namespace {
// Work wrapped so that disposing of its handle stops it from running.
std::pair<Disposable, Scheduler::Action> cancellable(Scheduler::Action action) {
    auto flag = Disposable::boolean();
    auto run = [flag, action = std::move(action)] {
        if (!flag.isDisposed()) action();
    };
    return {flag, std::move(run)};
}
} // namespace

std::shared_ptr<MainScheduler> MainScheduler::instance() {
    static auto shared = std::make_shared<MainScheduler>(false);
    return shared;
}

std::shared_ptr<MainScheduler> MainScheduler::asyncInstance() {
    static auto shared = std::make_shared<MainScheduler>(true);
    return shared;
}

Disposable MainScheduler::schedule(Action action) {
    if (!alwaysAsync_ && dispatch::Queue::isMainThread() && queued_.load(std::memory_order_acquire) == 0) {
        action();
        return Disposable();
    }
    auto [handle, run] = cancellable(std::move(action));
    queued_.fetch_add(1, std::memory_order_acq_rel);
    dispatch::Queue::main()->async([this, run = std::move(run)] {
        queued_.fetch_sub(1, std::memory_order_acq_rel);
        run();
    });
    return handle;
}

Disposable MainScheduler::scheduleAfter(Duration delay, Action action) {
    auto [handle, run] = cancellable(std::move(action));
    dispatch::Queue::main()->asyncAfter(delay.count(), std::move(run));
    return handle;
}

DispatchQueueScheduler::DispatchQueueScheduler(std::shared_ptr<dispatch::Queue> queue) : queue_(std::move(queue)) {}

Disposable DispatchQueueScheduler::schedule(Action action) {
    auto [handle, run] = cancellable(std::move(action));
    queue_->async(std::move(run));
    return handle;
}

Disposable DispatchQueueScheduler::scheduleAfter(Duration delay, Action action) {
    auto [handle, run] = cancellable(std::move(action));
    queue_->asyncAfter(delay.count(), std::move(run));
    return handle;
}

SerialDispatchQueueScheduler::SerialDispatchQueueScheduler(std::string label, dispatch::QoS qos)
    : DispatchQueueScheduler(dispatch::Queue::makeSerial(std::move(label), qos)) {}

SerialDispatchQueueScheduler::SerialDispatchQueueScheduler(std::shared_ptr<dispatch::Queue> queue)
    : DispatchQueueScheduler(std::move(queue)) {}

SchedulerPtr SerialDispatchQueueScheduler::make(dispatch::QoS qos, std::string label) {
    return std::make_shared<SerialDispatchQueueScheduler>(std::move(label), qos);
}

ConcurrentDispatchQueueScheduler::ConcurrentDispatchQueueScheduler(dispatch::QoS qos)
    : DispatchQueueScheduler(dispatch::Queue::global(qos)) {}

ConcurrentDispatchQueueScheduler::ConcurrentDispatchQueueScheduler(std::shared_ptr<dispatch::Queue> queue)
    : DispatchQueueScheduler(std::move(queue)) {}

SchedulerPtr ConcurrentDispatchQueueScheduler::make(dispatch::QoS qos) {
    return std::make_shared<ConcurrentDispatchQueueScheduler>(qos);
}

} // namespace rx
