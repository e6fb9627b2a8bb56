#pragma once
// Private state of a queue and the internal submission entry points.
#include <deque>
#include <mutex>
#include <string>

#include "Platform/Dispatch/Dispatch.hpp"

namespace dispatch {

struct Queue::Impl {
    Impl(std::string label, Kind kind, QoS qos) : label(std::move(label)), kind(kind), qos(qos) {}

    const std::string label;
    const Kind kind;
    const QoS qos;

    // Serial queues (real threads): pending items and whether a drain task is
    // scheduled on the pool. At most one drain task exists, which gives mutual
    // exclusion and FIFO order.
    std::mutex mutex;
    std::deque<Work> pending;
    bool draining = false;

    // Test mode: how many of this lane's items are running on the test
    // thread's stack (guarded by the lanes' lock).
    int laneDepth = 0;
};

namespace detail {

// Queues `work` on `queue` for real threads, now.
void enqueueNow(const QueuePtr& queue, Work work);
// Queues `work` on `queue` to run at the given uptime (virtual in test mode).
void submitAt(const QueuePtr& queue, double deadline, Work work);

} // namespace detail
} // namespace dispatch
