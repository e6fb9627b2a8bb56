#pragma once
#include "Platform/Rx/Scheduler.hpp"

namespace rx {

// Runs everything inline on the calling thread; delays are not supported and
// run at once. For operators that need a scheduler but no time.
class RX_EXPORT ImmediateScheduler final : public Scheduler {
public:
    static SchedulerPtr instance();
    Disposable schedule(Action action) override;
    Disposable scheduleAfter(Duration delay, Action action) override;
};

} // namespace rx
