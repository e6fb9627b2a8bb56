#pragma once
// Test mode: every queue is a lane drained by the test thread, with one
// virtual clock. All lanes share one submission sequence, so draining runs
// work in submission order across queues.
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "Platform/Dispatch/Dispatch.hpp"

namespace dispatch::detail {

class Lanes {
public:
    static Lanes& shared();

    // Discards every pending item, resets the clock and makes the calling
    // thread the test thread.
    void reset();

    void submit(QueuePtr queue, Work work);
    void submitAt(QueuePtr queue, double deadline, Work work);

    // Runs the oldest ready item whose lane is free; false when there is none.
    bool runOne();
    // Runs `work` now on the calling thread as work of `queue` (sync in test
    // mode); its lane counts as busy meanwhile.
    void runInline(const QueuePtr& queue, Work& work);
    // When the earliest delayed item is due no later than `limit`, moves the
    // clock to its deadline (never backwards) and makes every item due then
    // ready, in submission order; false otherwise.
    bool advanceToNextDeadline(double limit);
    // Moves the clock forward to `uptime` (never backwards).
    void moveClockTo(double uptime);

    double uptime();
    double wallClock();
    void setWallClock(double secondsSince1970);
    bool isTestThread() const;
    std::size_t pendingCount();
    // The uptime at which the earliest delayed item falls due; none without one.
    std::optional<double> nextDeadline();

private:
    Lanes() = default;

    struct Item {
        QueuePtr queue;
        Work work;
    };
    // Marks a lane free again when its work item returns.
    struct LaneRelease {
        Lanes& lanes;
        Queue& queue;
        ~LaneRelease();
    };

    std::mutex mutex_;
    std::deque<Item> ready_;
    std::map<std::pair<double, std::uint64_t>, Item> delayed_;
    std::uint64_t nextSequence_ = 0;
    double uptime_ = TestMode::startUptime;
    double wallOffset_ = TestMode::startWallClock - TestMode::startUptime;
    std::atomic<std::thread::id> testThread_{};
};

} // namespace dispatch::detail
