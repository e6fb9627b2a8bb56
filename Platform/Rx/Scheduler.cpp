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

} // namespace rx
