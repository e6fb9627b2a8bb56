#pragma once
// The main queue as a scheduler. instance() runs work inline when already on
// the main thread, asyncInstance() always goes through the queue. Operators
// that queue events (observeOn) keep their own order, so running inline never
// lets a later event overtake one still queued for the same subscription.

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
};

} // namespace rx
