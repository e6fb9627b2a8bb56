#pragma once
// Where and when stream work runs. The concrete schedulers sit on Dispatch
// queues, so the test clock of Dispatch drives every timed operator.
#include <chrono>
#include <functional>
#include <memory>

#include "Platform/Rx/Disposable.hpp"

namespace rx {

// Seconds; accepts std::chrono durations (200ms) directly.
using Duration = std::chrono::duration<double>;

class RX_EXPORT Scheduler {
public:
    using Action = std::function<void()>;
    virtual ~Scheduler();

    // Monotonic seconds of the clock the scheduler's delays are measured on.
    virtual double now() const;
    // Runs the action soon; disposing before it runs cancels it.
    virtual Disposable schedule(Action action) = 0;
    // Runs the action after the delay; disposing before it runs cancels it.
    virtual Disposable scheduleAfter(Duration delay, Action action) = 0;
    // Runs the action every period, the first time one period from now, on a
    // drift-free schedule, until disposed of.
    virtual Disposable schedulePeriodic(Duration period, Action action);
};

using SchedulerPtr = std::shared_ptr<Scheduler>;

} // namespace rx
