#pragma once
// The main queue as a scheduler. instance() runs work inline when already on
// the main thread with nothing of its own still queued (so order holds);
// asyncInstance() always goes through the queue.
#include <atomic>

#include "Platform/Rx/Scheduler.hpp"

namespace rx {

class RX_EXPORT MainScheduler final : public Scheduler {
public:
    static std::shared_ptr<MainScheduler> instance();
    static std::shared_ptr<MainScheduler> asyncInstance();

    Disposable schedule(Action action) override;
    Disposable scheduleAfter(Duration delay, Action action) override;

    explicit MainScheduler(bool alwaysAsync) : alwaysAsync_(alwaysAsync) {}

private:
    bool alwaysAsync_;
    std::atomic<long> queued_{0};
};

} // namespace rx
