#pragma once
// The one pool of worker threads behind the global, concurrent and serial queues.
//
// Work of a higher quality of service is taken first; equal quality of service
// in submission order. The pool grows when work waits and no worker is idle
// (so work that blocks on other work cannot starve the pool) and idle workers
// above the base count retire after a while. A worker that runs out of work
// first polls for more for a fraction of a millisecond (one such worker at a
// time): work that comes in a steady stream of small items, such as replies
// each answered with a new request, then starts without a thread wake-up.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "Platform/Dispatch/Dispatch.hpp"

namespace dispatch::detail {

class ThreadPool {
public:
    static ThreadPool& shared();
    void submit(QoS qos, Work work);

private:
    ThreadPool();
    void workerLoop();

    static constexpr int qosCount = 5;
    static constexpr int maxThreads = 64;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::array<std::deque<Work>, qosCount> queued_;
    std::size_t queuedCount_ = 0;
    // queuedCount_ > 0, for the spinning worker to read without the lock.
    std::atomic<bool> hasWork_{false};
    // One idle worker polls for new work a short while before it sleeps.
    bool spinning_ = false;
    // When the polling worker last looked (steady clock, nanoseconds): one
    // kept off its core by a busy machine is not waited for.
    std::atomic<std::int64_t> spinnerSeen_{0};
    int threads_ = 0;
    // Workers waiting for work, the spinning one included.
    int idle_ = 0;
    int baseThreads_ = 4;
};

} // namespace dispatch::detail
