/*
 * Counts outstanding work under a mutex and, when the count returns to zero, wakes blocked waiters
 * and submits the stored notifications to their queues. The count lives in a shared State, which
 * items submitted through async hold as well. Waiting blocks on a condition variable, except on
 * the test thread in test mode, where the waiter runs the lanes itself.
 */
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/detail/Lanes.hpp"

namespace dispatch {

struct Group::State {
    std::mutex mutex;
    std::condition_variable empty;
    long outstanding = 0;
    std::vector<std::pair<QueuePtr, Work>> notifications;
};

Group::Group() : state_(std::make_shared<State>()) {}

Group::~Group() = default;

void Group::enter() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    ++state_->outstanding;
}

void Group::leave() { leaveState(*state_); }

void Group::leaveState(State& state) {
    std::vector<std::pair<QueuePtr, Work>> due;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.outstanding == 0) {
            std::fprintf(stderr, "dispatch: Group::leave without a matching enter (ignored)\n");
            return;
        }
        if (--state.outstanding > 0) return;
        // Taking the list under the lock means each notification is submitted once. The
        // submissions follow after the lock is released, so queue code never runs under the
        // group's mutex.
        due.swap(state.notifications);
        state.empty.notify_all();
    }
    for (auto& [queue, work] : due) queue->async(std::move(work));
}

void Group::notify(const QueuePtr& queue, Work work) {
    if (!queue || !work) return;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (state_->outstanding > 0) {
            state_->notifications.emplace_back(queue, std::move(work));
            return;
        }
    }
    queue->async(std::move(work));
}

void Group::async(const QueuePtr& queue, Work work) {
    if (!queue || !work) return;
    // Entering before the submission keeps a wait or notify that follows from finding the group
    // empty while the item is still queued.
    enter();
    // The item holds the group's state, so the group may be released before it runs.
    queue->async([state = state_, work = std::move(work)] {
        work();
        leaveState(*state);
    });
}

bool Group::wait(double timeoutSeconds) {
    // NaN and negative time-outs become zero, which makes the call a plain check.
    double timeout = std::isnan(timeoutSeconds) || timeoutSeconds < 0 ? 0 : timeoutSeconds;
    auto isDone = [this] {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->outstanding == 0;
    };

    if (TestMode::isEnabled() && detail::Lanes::shared().isTestThread()) {
        auto& lanes = detail::Lanes::shared();
        // With virtual uptime at 1000, a time-out of 2.5 gives a limit of 1002.5.
        double limit = lanes.uptime() + timeout; // infinite for `forever`
        for (;;) {
            if (isDone()) return true;
            // Ready work goes first, and the count is checked again after each item, so the clock
            // moves only when nothing is ready.
            if (lanes.runOne()) continue;
            if (lanes.advanceToNextDeadline(limit)) continue;
            // Nothing can make progress within the time-out.
            if (std::isfinite(limit)) lanes.moveClockTo(limit);
            return isDone();
        }
    }

    std::unique_lock<std::mutex> lock(state_->mutex);
    auto done = [this] { return state_->outstanding == 0; };
    // Very long time-outs wait without a limit, since converting them to clock ticks could
    // overflow; 1e9 seconds is over 31 years.
    if (!std::isfinite(timeout) || timeout > 1e9) {
        state_->empty.wait(lock, done);
        return true;
    }
    return state_->empty.wait_for(lock, std::chrono::duration<double>(timeout), done);
}

} // namespace dispatch
