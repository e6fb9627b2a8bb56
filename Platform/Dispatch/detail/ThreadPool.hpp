#pragma once
// The one pool of worker threads behind the global, concurrent and serial queues.
//
// Work of a higher quality of service is taken first; equal quality of service
// in submission order. The pool grows when work waits and no worker is idle
// (so work that blocks on other work cannot starve the pool) and idle workers
// above the base count retire after a while.
#include <array>
#include <condition_variable>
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
    int threads_ = 0;
    int idle_ = 0;
    int baseThreads_ = 4;
};

} // namespace dispatch::detail
